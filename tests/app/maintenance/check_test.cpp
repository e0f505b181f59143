/*
 * Damages sound books in one way after another and compares, word for word and in order, what the
 * data check then reports. The table-driven tests hand expectFindings a list of cases, and each
 * case gets books of its own, so no damage carries over to the next. An expected line begins with
 * a letter for the kind of finding, then gives the file and the message; a case may also name a
 * flag that the check has to raise. Three tests do without the table: one makes a file read fail,
 * one calls the order status rules directly, and one runs the check with its reports and its
 * progress.
 */
#include "app/maintenance/patient.h"
#include "app/maintenance/rules/check/order_status.h"
#include "support/report_text.h"

using namespace records;

namespace app::medic {
namespace {

using enum recfile::DataFileNumber;
using Account = CustomerSupplierRecord;

// The record number ACME has in the sales ledger once trade() has run.
constexpr RecordNo kAcme = 3;

// One row of a table: a way to damage the books and what the check must then say. Leaving out the
// flag is a claim too, since with Flag::None the check may raise no flag at all.
struct Case {
    std::function<void(Patient&)> damage;
    Lines expected;
    Flag flag = Flag::None;
};

// Gives the damage back as a function to be run later, so file, number and how are captured by
// copy; references to them would be dead by then. Record has to be named at the call, because it
// cannot be deduced from a lambda that is passed as a std::function.
template <class Record>
auto edit(DataFile file, RecordNo number, std::function<void(Record&)> how) {
    return [=](Patient& books) { books.change<Record>(file, number, how); };
}

// Checks the books twice in each case, before and after the damage, so that the findings can be
// laid to the damage alone.
void expectFindings(const std::vector<Case>& cases) {
    for (const Case& one : cases) {
        Patient books;
        books.trade();
        books.stockUp();
        // A failure here leaves the whole function, so the cases after it are not run.
        ASSERT_EQ(books.check(), Lines{});

        one.damage(books);
        EXPECT_EQ(books.check(), one.expected);
        // The flags are filled in by check(), so they are read after it. A named flag must be set,
        // but others raised beside it go unnoticed. The message uses the first expected line, so a
        // case needs at least one.
        EXPECT_TRUE(one.flag == Flag::None ? !books.findings.flags.any() : books.findings.flags[one.flag])
            << one.expected.front();
    }
}

TEST(DataCheck, ReportsFaultsInTheControlFiles) {
    expectFindings({
        {[](Patient& books) { books.changeBytes(DataFile::Setup, [](std::string& bytes) { bytes.resize(6300); }); },
         {"W SETUP.DTA: File is 6300 bytes long (should be 6294 bytes)"},
         Flag::SetupFileTooLong},
        {edit<CompanyRecord>(DataFile::Setup, 1,
                             [](auto& company) {
                                 company.address[1] = Name();
                                 // Codes are padded to six characters, which is why the message
                                 // shows two blanks after 0001.
                                 company.supplierDefaults.nominal = "0001";
                                 company.supplierDefaults.currency = 99;
                                 // Years count from 1900, so 125 is 2025.
                                 company.startYear = 125;
                             }),
         {"C SETUP.DTA: Company address line 2 field is null",
          "W SETUP.DTA: Invalid Nominal code '0001  ' for Purchase Ledger default",
          "C SETUP.DTA: Invalid currency for Purchase Ledger default",
          "C SETUP.DTA: Financial Year start is January 2025"},
         Flag::CurrenciesInvalid},
        {edit<ControlRecord>(Control, 1,
                             [](auto& control) {
                                 control.taxCodes[20].rate = 5;
                                 // The findings come in the order of the check, not of these
                                 // edits: the null Accruals slot is reported before the two slots
                                 // that share an account. The case names no flag, so none may be
                                 // raised.
                                 control.slot(ControlSlot::Suspense) = control.slot(ControlSlot::DebtorsControl);
                                 control.slot(ControlSlot::Accruals) = 0;
                             }),
         {"C ACCOUNT.DTA: Tax Code T20 has a rate but marked as not in use",
          "E ACCOUNT.DTA: Null pointer for Accruals Account",
          "E ACCOUNT.DTA: Debtors Control and Suspense Accounts are the same"}},
        {edit<CategoryRecord>(Categories, 1, [](auto& category) { category.highest = "3999"; }),
         {"C CATEGORY.DTA: Invalid account range for 'Product Sales'"}},
    });
}

TEST(DataCheck, ReportsFaultsInTheLedgersAndPostings) {
    // In the first case ACME's balance goes from 78.00 to 88, so the same 10.00 shows up against
    // the account's history and again in the Debtors Control.
    expectFindings({
        {edit<Account>(Sales, kAcme, [](auto& account) { account.balance = 88; }),
         {"C SALES.DTA: Account 'ACME  ' DR and CR since reconfiguring disagree with bal. by 10.00",
          "W SALES.DTA: Account 'ACME  ' balance out by 10.00",
          "W NOMINAL.DTA: Debtors Control balance disagrees by 10.00"},
         Flag::BalancesWrong},
        {edit<PostingRecord>(Postings, 1,
                             [](auto& posting) {
                                 // Details of 5 characters in a field of 30 give the [5][30] of
                                 // the message. The department of 100 set below brings no line of
                                 // its own.
                                 posting.details.setUnpadded("short");
                                 posting.taxCode = 120;
                                 posting.department = 100;
                                 posting.date = 0;
                                 // Nothing has been paid off this transaction, so its full 120.00
                                 // is still outstanding and contradicts the mark.
                                 posting.paid = true;
                             }),
         {"W POSTING.DTA: Transaction 1 date field is blank",
          "C POSTING.DTA: Transaction 1 details field is the wrong length [5][30]",
          "E POSTING.DTA: Transaction 1 has an illegal tax code",
          "W POSTING.DTA: Transaction 1 marked as paid with 120.00 still outstanding"},
         Flag::TaxCodesInvalid},
        {edit<PostingRecord>(Postings, 4, [](auto& posting) { posting.nextOfAccount = 1; }),
         {"E POSTING.DTA: Account 'ACME  ' transaction 4 is self referencing"},
         Flag::PostingLinksDamaged},
        {[](Patient& books) {
             // Transaction 1 is ACME's and 2 is not, so the walk along ACME's chain strays into 2
             // and ends there. It adds 120.00 and 60.00 to 180.00 against a balance of 78.00,
             // which is 102.00 out. Transactions 3 and 4, which used to come after 1, are no
             // longer reached from any customer.
             books.change<PostingRecord>(Postings, 1, [](auto& posting) { posting.nextOfAccount = 2; });
             // Two chains now lead to transaction 2, yet its blank date is reported once.
             books.change<PostingRecord>(Postings, 2, [](auto& posting) { posting.date = 0; });
         },
         // Transaction 2 is checked where a walk first comes to it: on ACME's chain, before its own account's.
         {"W POSTING.DTA: Transaction 2 date field is blank",
          "E SALES.DTA: Account 'ACME  ' has a transaction mismatch at 2",
          "E SALES.DTA: Account 'ACME  ' has last transaction mismatch",
          "C SALES.DTA: Account 'ACME  ' DR and CR since reconfiguring disagree with bal. by 102.00",
          "W SALES.DTA: Account 'ACME  ' balance out by 102.00", "W NOMINAL.DTA: Debtors Control balance out by 102.00",
          "W NOMINAL.DTA: Sales Tax balance out by 12.00", "W NOMINAL.DTA: Bank Current Account balance out by 30.00",
          "E POSTING.DTA: No account references to transaction 3",
          "E POSTING.DTA: No Customer/Supplier reference to transaction 4"},
         Flag::PostingLinksDamaged},
        {edit<PostingRecord>(Postings, 2, [](auto& posting) { posting.nextOfNominal = 999; }),
         {"E NOMINAL.DTA: Account '4000  ' transaction 999 greater than the maximum"},
         Flag::PostingLinksDamaged},
        {edit<PostingRecord>(Postings, 1, [](auto& posting) { posting.nextOfNominal = 0; }),
         {"E NOMINAL.DTA: Account '4000  ' has last transaction mismatch",
          "W NOMINAL.DTA: Account '4000  ' balance out by 50.00",
          "E POSTING.DTA: No Nominal reference to transaction 2"},
         Flag::PostingLinksDamaged},
        {edit<PostingRecord>(Postings, 3, [](auto& posting) { posting.nominal = "7100"; }),
         {"E POSTING.DTA: Transaction 3 has invalid bank account '7100  '",
          "W NOMINAL.DTA: Bank Current Account balance out by 30.00"},
         Flag::BalancesWrong},
        {[](Patient& books) {
             // A key takes 11 bytes here, so this copies the second key over the third. Record 2
             // then has two keys and record 3 none, and 1220 is missing from the index.
             books.changeBytes(BankIndex, [](std::string& keys) { keys.replace(22, 11, keys.substr(11, 11)); });
         },
         {"E BNKINDEX.DTA: Account '1210  ' is duplicated", "E BANK.DTA: Record 2 is referenced 2 times in the index.",
          "E BANK.DTA: Record 3 is not attatched to any index record.",
          "E BNKINDEX.DTA: Account '1220  ' not present in Bank Account cFiles"},
         Flag::LedgerFilesDamaged},
    });
}

// The check reads the postings' links first, then the postings themselves; here the second read fails.
TEST(DataCheck, APostingThatCannotBeReadEndsTheWalksThatComeToIt) {
    Patient books;
    books.trade();
    // The check reads all postings in one call from offset 0, so a read of exactly this length is
    // how the watch below recognises it.
    const auto everyPosting = static_cast<std::int64_t>(books.control.lastPosting * sizeof(PostingRecord));
    int reads = 0;
    platform::setFileCallWatch([&](const platform::FileCallDetail& call) {
        // Returning false makes the call fail. The count stands last in the condition, so it goes
        // up for reads of all the postings and for no others: the first passes, the second is
        // refused.
        return call.call != platform::FileCall::Read || call.offset != 0 || call.length != everyPosting || ++reads != 2;
    });
    const Lines found = books.check();
    // The watch refers to locals of this test, so it has to be taken out before they are gone.
    platform::setFileCallWatch({});
    // No posting can be added up, so each balance is out by its full amount: 60.00 for _CASH,
    // 78.00 for ACME, and their sum of 138.00 in the Debtors Control.
    EXPECT_EQ(found, (Lines{"E SALES.DTA: Account '_CASH ' has a bad transaction pointer",
                            "C SALES.DTA: Account '_CASH ' DR and CR since reconfiguring disagree with bal. by 60.00",
                            "W SALES.DTA: Account '_CASH ' balance out by 60.00",
                            "E SALES.DTA: Account 'ACME  ' has a bad transaction pointer",
                            "C SALES.DTA: Account 'ACME  ' DR and CR since reconfiguring disagree with bal. by 78.00",
                            "W SALES.DTA: Account 'ACME  ' balance out by 78.00",
                            "W NOMINAL.DTA: Debtors Control balance out by 138.00",
                            "W NOMINAL.DTA: Sales Tax balance out by 28.00",
                            "W NOMINAL.DTA: Bank Current Account balance out by 30.00",
                            "E POSTING.DTA: No Customer/Supplier reference to transaction 1",
                            "E POSTING.DTA: No Customer/Supplier reference to transaction 2",
                            "E POSTING.DTA: No account references to transaction 3",
                            "E POSTING.DTA: No Customer/Supplier reference to transaction 4"}));
    EXPECT_TRUE(books.findings.flags[Flag::PostingLinksDamaged]);
}

TEST(DataCheck, ReportsFaultsInTheStockAndDocuments) {
    // Stock of 9 is one away from what the movements add up to. Pointing invoice 2 at item 3,
    // which another invoice uses, is found as a cross link and leaves items 4 and 5 without an
    // owner. The invoice of kind 5 brings findings about its items as well, but no flag.
    expectFindings({
        {edit<ProductRecord>(Stock, 1, [](auto& product) { product.inStock = 9, product.allocated = 2; }),
         {"E STKTRANS.DTA: Stock code 'WIDGET        ' quantity in stock disagrees with history by 1.00",
          "E SAOITEM.DTA: Sales Order total allocated is 2.00 less than total allocated in stock files"},
         Flag::StockAllocationWrong},
        {edit<StockMovementRecord>(StockMovements, 3, [](auto& movement) { movement.next = 1; }),
         {"E STKTRANS.DTA: Stock code 'WIDGET        ' transaction 3 is backwards referencing"},
         Flag::StockFilesDamaged},
        {edit<DocumentRecord>(Invoices, 2, [](auto& invoice) { invoice.firstItem = 3, invoice.net = 10; }),
         {"E INVITEM.DTA: Invoice 2 item 1 record cross linked with another invoice",
          "W INVITEM.DTA: Record 4 not attached to any linked list",
          "W INVITEM.DTA: Record 5 not attached to any linked list"},
         Flag::DocumentFilesDamaged},
        {edit<DocumentRecord>(Invoices, 1, [](auto& invoice) { invoice.kind = InvoiceKind{5}; }),
         {"E INVOICE.DTA: Number 1 is not an Invoice or a Credit Note",
          "E INVITEM.DTA: Number 1 item 1 is not a stock item or a free text item",
          "E INVITEM.DTA: Number 1 item 2 is not a stock item or a free text item"}},
        {edit<DocumentItemRecord>(PurchaseOrderItems, 2, [](auto& item) { item.delivered = 6; }),
         {"W PUOITEM.DTA: Purchase Order 1 item 1 quantity delivered is greater than quantity",
          "W PUOITEM.DTA: Purchase Order 1 status is inconsistent with item allocated/delivered amounts"}},
    });
}

TEST(DataCheck, WorksOutTheStatusOfAnOrderFromItsLines) {
    using enum OrderStatus;
    // The quantity is fixed at 10, so the two amounts read as tenths of the line.
    const auto line = [](double allocated, double delivered) {
        return DocumentItemRecord{.quantity = 10, .allocated = allocated, .delivered = delivered};
    };
    // The first argument is the status that the earlier lines have given, with {} for no line yet;
    // 4 of 10 allocated is a part, 10 of 10 is the whole.
    EXPECT_EQ(afterSalesLine({}, line(4, 0)), PartAllocated);
    EXPECT_EQ(afterSalesLine({}, line(10, 0)), Allocated);
    EXPECT_EQ(afterSalesLine({}, line(0, 10)), Complete);
    // The status so far has to count: a complete line followed by one that is allocated but not
    // delivered leaves the order part delivered.
    EXPECT_EQ(afterSalesLine(Complete, line(10, 0)), PartDeliveredAllocated);
    // This line is fully covered, 6 allocated and 4 delivered, but the Open before it holds the
    // order at part allocated.
    EXPECT_EQ(afterSalesLine(Open, line(6, 4)), PartDeliveredPartAllocated);
    // With true as the last argument a purchase line counts as allocated even though its allocated
    // amount is 0.
    EXPECT_EQ(afterPurchaseLine({}, line(0, 0), true), Allocated);
    EXPECT_EQ(afterPurchaseLine(Allocated, line(0, 10), true), PartDeliveredAllocated);
    // Two statuses can match without being equal: Cancelled is accepted beside Open, while Open is
    // not accepted beside the status of no lines.
    EXPECT_TRUE(matches(Cancelled, Open));
    EXPECT_FALSE(matches(Open, {}));
}

TEST(DataCheck, WritesEachProblemIntoTheReportOfItsKindAndCanBeCancelled) {
    Patient books;
    CheckProgress unattended;
    // The empty folder has to go first, so that a plain file can take its name. No report can then
    // be created below that name, and the check has to say so instead of running.
    platform::removeEmptyFolder(books.folder() + "/REPORTS");
    ASSERT_TRUE(platform::replaceFile(books.folder() + "/REPORTS", "a file where the folder should be"));
    EXPECT_STREQ(RunDataCheck(books, unattended, books.findings).message.text, "Can't create error file");

    ASSERT_TRUE(platform::removeFile(books.folder() + "/REPORTS"));
    books.lose(Departments);
    // Finding a problem does not make the run a failure: the result is good, and the missing file
    // stands in the error report while the warnings stay empty.
    ASSERT_TRUE(RunDataCheck(books, unattended, books.findings));
    EXPECT_EQ(support::readReport(checkReportPath(books, Severity::Error)).lines,
              Lines{"Error on " + books[Departments].path + " :|File does not exist"});
    EXPECT_EQ(support::readReport(checkReportPath(books, Severity::Warning)).lines, Lines{});

    // Lets 19 steps pass and refuses the 20th, at which point steps has come down to 0.
    struct Impatient : CheckProgress {
        int steps = 20;
        bool step(std::int64_t, std::int64_t) override { return --steps > 0; }
    } impatient;
    EXPECT_EQ(RunDataCheck(books, impatient, books.findings).kind, Outcome::Kind::Cancelled);
    // One more call after the refusal would take steps to -1, so 0 shows that the check stopped at
    // once.
    EXPECT_EQ(impatient.steps, 0);
}

}  // namespace
}  // namespace app::medic
