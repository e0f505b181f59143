/*
 * Damages the files of a small company in many ways and tests that checking and repairing bring
 * the books back, or leave the files alone where repair is refused. Each test starts from a new
 * company filled by trade() and stockUp(), and the expected balances and counts follow from those
 * entries. A test spoils records, bytes or whole files, then calls check() before fix(), because
 * the repairs work from the findings of the check. heal() repeats that pair, and snapshots of the
 * folder serve to undo damage or to show that nothing was written.
 */
#include <random>

#include "app/maintenance/patient.h"
#include "support/file_faults.h"

using namespace records;

namespace app::medic {
namespace {

using enum recfile::DataFileNumber;
using Account = CustomerSupplierRecord;
using support::contentsOf;

class Repairs : public testing::Test {
protected:
    Repairs() {
        books.trade();
        books.stockUp();
    }

    // Checks and fixes until nothing more is offered, as the user is told to. Gives what is then left.
    Lines heal() {
        Lines problems = books.check();
        // Several rounds are allowed because one repair can leave work that only the next check
        // finds. The limit of four ends the loop when the flags don't clear. Each round closes
        // with a check, so the lines returned describe the files as they now are.
        for (int round = 0; round < 4 && books.findings.flags.any(); ++round) {
            books.fix();
            problems = books.check();
        }
        return problems;
    }

    void putBack(const support::FolderContents& contents) {
        // The files come first, then the reloading; otherwise the company and control record in
        // memory would still be those of the damage before.
        support::restoreContents(books.folder(), contents);
        books.setFolder(std::string(books.folder()));
        (void)books.loadCompany();
        (void)books.loadControl();
    }

    // Lists the account code behind each control slot. A slot without an account adds only its
    // space, so a lost account changes the text. Codes are compared because record numbers can
    // move when a ledger is rebuilt or compressed.
    std::string controlCodes() {
        std::string codes;
        for (int slot = 0; slot < kControlSlotCount; ++slot)
            codes += books.controlAccount(static_cast<ControlSlot>(slot)).value_or(NominalRecord{}).code.str() + ' ';
        return codes;
    }

    Patient books;
};

TEST_F(Repairs, BringBackEveryAccountAndFigureThatTheOtherFilesStillHold) {
    const auto bytes = [&](DataFile file, std::function<void(std::string&)> edit) {
        // Captures by copy, since the edit runs long after bytes() has returned and its parameters
        // are gone.
        return [=, this] { books.changeBytes(file, edit); };
    };
    // Each damage runs alone on restored files. Sales record 3 is ACME, and stock movement 1 is
    // the delivery of 8, of which 9 then count as used. Sales order item 3 opens the second order
    // but is made to lead to item 2, the end of the first.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"customer keys lost", [&] { books.lose(SalesIndex); }},
        {"customers lost", [&] { books.lose(Sales); }},
        {"both lost", [&] { books.lose(Sales), books.lose(SalesIndex); }},
        {"nominal keys lost", [&] { books.lose(NominalIndex); }},
        {"bank keys lost", [&] { books.lose(BankIndex); }},
        {"control record lost", [&] { books.lose(Control); }},
        {"control record cut", bytes(Control, [](std::string& all) { all.resize(100); })},
        {"a key spoilt", bytes(SalesIndex, [](std::string& all) { all[1] = '#'; })},
        {"keys cut", bytes(NominalIndex, [](std::string& all) { all.resize(500); })},
        {"keys out of order",
         bytes(NominalIndex, [](std::string& all) { all = all.substr(220) + all.substr(0, 220); })},
        {"ledger grown", bytes(Purchase, [](std::string& all) { all.resize(2000); })},
        {"chain cut", [&] { books.change<Account>(Sales, 3, [](auto& account) { account.firstPosting = 0; }); }},
        {"chain looped", [&] { books.change<PostingRecord>(Postings, 2, [](auto& p) { p.nextOfNominal = 1; }); }},
        {"last number negative", [&] { books.change<ControlRecord>(Control, 1, [](auto& c) { c.lastPosting = -1; }); }},
        {"tax balance",
         [&] { books.change<NominalRecord>(Nominal, 26, [](auto& vat) { vat.balance = std::nan(""); }); }},
        {"product keys lost", [&] { books.lose(StockIndex); }},
        {"overused",
         [&] { books.change<StockMovementRecord>(StockMovements, 1, [](auto& m) { m.quantityUsed = 9; }); }},
        {"on order", [&] { books.change<ProductRecord>(Stock, 1, [](auto& product) { product.onOrder = 4; }); }},
        {"invoice keys lost", [&] { books.lose(InvoiceIndex); }},
        {"invoice key twice", bytes(InvoiceIndex, [](std::string& all) { all += all.substr(12); })},
        {"items looped",
         [&] { books.change<DocumentItemRecord>(SalesOrderItems, 3, [](auto& item) { item.next = 2; }); }},
        {"currencies grown", bytes(Currencies, [](std::string& all) { all += "more"; })},
    };
    const auto sound = contentsOf(books.folder());
    const std::string controls = controlCodes();
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        putBack(sound);
        damage();
        // Damage that the check did not notice would make the healing below prove nothing.
        ASSERT_NE(books.check(), Lines{});

        Lines left = heal();
        // This complaint may remain after a repair; any other line fails the test.
        std::erase_if(left, [](const std::string& line) { return line.ends_with("has no default Nominal code"); });
        EXPECT_EQ(left, Lines{});
        EXPECT_TRUE(support::booksAreSound(books));
        EXPECT_EQ(controlCodes(), controls);
        // 120 invoiced, less 30 received and 12 credited, leaves 78.00.
        EXPECT_EQ(books.customerPence("ACME"), 7800);
        EXPECT_EQ(books.customerPence("_CASH"), 6000);
        EXPECT_EQ(books.control.lastPosting, 13);
        EXPECT_EQ(RECCOUNT(books[Invoices]), 2);
    }
}

TEST_F(Repairs, NeverCrashHangOrLoseAPostingWhateverAFileHolds) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(1);
    // Starts at a random place below the step, then overwrites one byte per step: 1 spoils the
    // whole file, 37 only specks of it. An empty file stays empty.
    const auto noise = [&](std::string& all, std::size_t every) {
        for (std::size_t i = random() % every; i < all.size(); i += every) all[i] = static_cast<char>(random());
    };
    const std::function<void(std::string&)> damages[] = {
        [](std::string& all) { all.resize(all.size() / 2); }, [](std::string& all) { all += all + "x"; },
        [&](std::string& all) { noise(all, 1); }, [&](std::string& all) { noise(all, 37); }, nullptr};
    // Damages are told apart by their address in the array, as std::function objects can't be
    // compared with each other. These indexes must follow any change in its order.
    const auto* const grown = &damages[1];
    const auto* const specks = &damages[3];

    const auto sound = contentsOf(books.folder());
    for (int number = 0; number < recfile::kStandardFileCount; ++number) {
        const auto file = static_cast<DataFile>(number);
        if (file >= Recurring && file <= Assets) continue;  // not checked
        for (const auto& damage : damages) {
            SCOPED_TRACE(std::string(dataFileName(file)) + " damage " + std::to_string(&damage - damages));
            putBack(sound);
            // The null entry stands for losing the file altogether.
            damage ? books.changeBytes(file, damage) : books.lose(file);
            // Records added past the last number in use may go unreported, and so may specks that
            // land where nothing is checked. Every other damage must give at least one problem.
            const bool unusedTail = &damage == grown && (file == Postings || file == StockMovements);
            EXPECT_TRUE(!books.check().empty() || unusedTail || &damage == specks);

            heal();
            // Damage to a file other than the postings or the control record must not cost any of
            // the 13 postings.
            EXPECT_TRUE(file == Postings || books.auditTrail().size() == 13 || file == Control);
        }
    }
}

TEST_F(Repairs, RebuildTheNominalLedgerFromItsKeysAndThePostings) {
    books.lose(Nominal);
    books.lose(Bank);
    const Lines left = heal();

    // The keys hold the code but not the name, so the account comes back under a stock name.
    EXPECT_EQ(books.nominal("4000")->name, "Missing Nominal Account");
    EXPECT_EQ(books.nominalPence("4000"), -15000);
    EXPECT_EQ(books.nominal("1220")->kind, NominalRecord::Bank);
    EXPECT_EQ(books.controlAccount(ControlSlot::DebtorsControl)->code, "000001");
    // The 78.00 owed by ACME and the 60.00 by _CASH.
    EXPECT_EQ(books.nominalPence("000001"), 13800);
    EXPECT_EQ(left.size(), 8U);
    EXPECT_TRUE(mentions(left, "Null pointer for Suspense Account"));
}

TEST_F(Repairs, StartAFreshAuditTrailAtOne) {
    books.lose(Postings);
    EXPECT_EQ(heal(), Lines{});
    EXPECT_EQ(books.enter({TransactionType::SI, "ACME", "4000", 5}), 1);
}

TEST_F(Repairs, KeepTheLastPostingNumberPastAPostingThatMakesNoSense) {
    books.change<PostingRecord>(Postings, 2, [](auto& posting) { posting.account = "NOBODY"; });
    books.lose(Control);
    books.check();
    // Without a control record the check assumes the highest number possible; the repair then
    // brings it down to the last posting found, and posting 2 must not end that search early.
    EXPECT_EQ(books.control.lastPosting, kMostPostings);
    EXPECT_TRUE(mentions(books.fix().boxes, "check their rates"));
    EXPECT_EQ(books.control.lastPosting, 13);
    EXPECT_EQ(books.control.taxCode(1).rate, 17.5);
}

TEST_F(Repairs, RelinkKeepsTheSoundPostingsAboveALastNumberThatIsTooLow) {
    books.change<ControlRecord>(Control, 1, [](auto& control) { control.lastPosting = 10; });
    ASSERT_TRUE(books.loadControl());
    ASSERT_NE(books.check(), Lines{});
    EXPECT_TRUE(mentions(books.fix().boxes,
                         "found up to 13.\nThey have been kept, and the last transaction number is now 13."));
    EXPECT_EQ(books.control.lastPosting, 13);
    EXPECT_EQ(books.check(), Lines{});
    EXPECT_EQ(books.customerPence("ACME"), 7800);
    // Numbering goes on after the kept postings; 11 would have been given out twice.
    EXPECT_EQ(books.enter({TransactionType::SI, "ACME", "4000", 5}), 14);
    EXPECT_EQ(books.auditTrail().size(), 14U);
}

TEST_F(Repairs, SetInvalidCodesToNothing) {
    books.change<CompanyRecord>(DataFile::Setup, 1, [](auto& company) { company.stockDefaults.category = 99; });
    books.change<BankRecord>(Bank, 1, [](auto& bank) { bank.currency = 200; });
    books.change<PostingRecord>(Postings, 1, [](auto& posting) { posting.taxCode = 120, posting.department = 101; });
    // 100 is the highest department that this test expects to be kept, next to the 101 above that
    // is cleared.
    books.change<PostingRecord>(Postings, 2, [](auto& posting) { posting.department = 100; });
    books.change<DocumentItemRecord>(InvoiceItems, 3, [](auto& item) { item.taxCode = -1; });
    books.check();
    // The two tax codes are the 120 in posting 1 and the -1 in invoice item 3.
    EXPECT_EQ(books.fix().results, (Lines{"2 tax codes corrected", "1 department code corrected",
                                          "1 currency code corrected", "1 stock category code corrected"}));
    EXPECT_EQ(books.check(), Lines{});
    EXPECT_EQ(books.posting(2)->department, 100);
}

TEST_F(Repairs, AreNotMadeOnFoundationsThatAreUnsound) {
    books.change<Account>(Sales, 3, [](auto& account) { account.firstPosting = 0; });
    const auto damaged = contentsOf(books.folder());
    books.check();
    WillingUser declinesAll;
    declinesAll.declined = "";
    const Lines boxes = books.fix(declinesAll).boxes;
    EXPECT_FALSE(mentions(boxes, "Run the DATA MEDIC program again"));
    EXPECT_TRUE(support::hasContents(books.folder(), damaged));

    // An unknown type in a posting rules out repair: even a user who agrees to everything gets a
    // single notice, and no file changes.
    books.change<PostingRecord>(Postings, 2, [](auto& posting) { posting.type = TransactionType{99}; });
    const auto corrupt = contentsOf(books.folder());
    books.check();
    EXPECT_EQ(books.fix().boxes, Lines{"You must restore backup data"});
    EXPECT_TRUE(support::hasContents(books.folder(), corrupt));
}

TEST_F(Repairs, RewriteFilesWholeOrNotAtAll) {
    books.changeBytes(NominalIndex, [](std::string& all) { all.resize(1400); });
    books.changeBytes(SalesIndex, [](std::string& all) { all[1] = '#'; });
    books.check();
    // The flag is set by hand so that only the ledger rebuild runs, with no questions asked.
    ProblemFlags rebuild;
    rebuild.set(Flag::LedgerFilesDamaged);
    const auto repaired = [&] {
        // A new user for each call, so that an error from one run doesn't count against the next.
        WillingUser user;
        RunRepairs(books, rebuild, user);
        return user.errors.empty();
    };
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), repaired, [&] { ASSERT_TRUE(books.open(books.folder())); }));
}

TEST_F(Repairs, CompressionDropsDeletedAccountsAndKeepsTheControlAccounts) {
    const std::string controls = controlCodes();
    ASSERT_NE(DELETERECORD(books.files, LedgerType::Nominal, "0010"), 0);
    books.change<PostingRecord>(Postings, 1, [](auto& posting) { posting.details = Name(); });
    Progress progress;
    ASSERT_TRUE(CompressDataFiles(books, progress));

    EXPECT_EQ(RECCOUNT(books[Sales]), 3);
    EXPECT_EQ(RECCOUNT(books[Nominal]), 136);
    // Dropping 0010 can move later accounts to other record numbers, but each control slot must
    // still lead to the same code.
    EXPECT_EQ(controlCodes(), controls);
    EXPECT_EQ(books.nominal("1100")->kind, NominalRecord::Control);
    EXPECT_EQ(books.check(), Lines{});

    books.changeBytes(SalesIndex, [](std::string& all) { all[1] = '#'; });
    const auto damaged = contentsOf(books.folder());
    // Compression refuses files with a spoilt key and leaves every byte as it was.
    EXPECT_FALSE(CompressDataFiles(books, progress));
    EXPECT_TRUE(support::hasContents(books.folder(), damaged));
}

}  // namespace
}  // namespace app::medic
