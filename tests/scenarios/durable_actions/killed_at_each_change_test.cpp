// Import, relink and the posting of recurring entries, each killed at every change to the disk in turn: opened again
// with no Data Medic, the books are byte for byte as they were before the action or as it leaves them.

#include "app/ledgers/rules/monthly/recurring.h"
#include "app/maintenance/patient.h"
#include "app/maintenance/rules/import/import.h"
#include "scenarios/faults/processes.h"
#include "support/file_faults.h"

namespace app {
namespace {

using namespace support;
using enum TransactionType;
using medic::Lines;

// One job to be put through the test. `prepare` runs once, before the starting state is recorded.
// `act` runs once in the test's own process and then in a child for each kill, and must return
// true when it completes, for a false counts as a failure. `afterRestart` may be left out.
struct KilledAction {
    const char* name;
    std::function<void(medic::Patient&)> prepare;
    std::function<bool(medic::Patient&)> act;
    std::function<void(medic::Patient&)> afterRestart = [](medic::Patient&) {};
};

// Only a BP entry names a bank account; the journals leave it blank. All fall due on 1 December,
// before the day on which postDue posts.
RecurringEntryRecord recurring(TransactionType type, const char* nominal) {
    return {.type = type,
            .nominal = Code(nominal),
            .bank = Code(type == BP ? "1200" : ""),
            .net = 100,
            .nextDate = static_cast<std::int16_t>(day("01/12/26"))};
}

// An empty answer counts as success. That must hold also when nothing is due any more, because
// afterRestart calls this again on books where the entries may already be posted.
bool postDue(Books& books) {
    return PostDueRecurringEntries(books, day("10/12/26")).empty();
}

const KilledAction kActions[] = {
    {"import",
     [](medic::Patient& books) {
         ASSERT_TRUE(platform::replaceFile(books.home().path("lines.csv"),
                                           "SI,ACME,4000,0,011226,I1,Goods,100,T1,20\nBP,,7100,0,021226,R1,Rent,50\n"
                                           "SA,ACME,,0,031226,P1,Cheque,30,T9,0\n"));
     },
     [](medic::Patient& books) {
         const auto result =
             importing::IMPORT(books, importing::ImportKind::Transactions, books.home().path("lines.csv"));
         return result.report && result.complaint.empty();
     }},
    {"relink given a last posting number that is too low",
     [](medic::Patient& books) {
         // The company has 13 postings after trade(), so a last number of 10 is three too low, and
         // relink has to bring it back to 13.
         books.change<ControlRecord>(DataFile::Control, 1, [](ControlRecord& control) { control.lastPosting = 10; });
         ASSERT_TRUE(books.loadControl());
     },
     [](medic::Patient& books) {
         // If no problem were found here, the relink would have nothing to mend and the kills
         // would prove little.
         EXPECT_FALSE(books.check().empty());
         books.fix();
         return books.control.lastPosting == 13;
     }},
    // After the restart the user posts again, and each entry is posted once in all.
    {"recurring entries",
     [](medic::Patient& books) {
         // The two journals are of 100 each, a debit and a credit, so together they balance.
         ASSERT_TRUE(WriteRecurringFile(books, {recurring(BP, "7100"), recurring(JD, "7200"), recurring(JC, "2109")}));
     },
     postDue,
     [](medic::Patient& books) {
         const std::size_t before = books.auditTrail().size();
         EXPECT_TRUE(postDue(books));
         // The 13 postings from trade() and 3 entries make 16. If the killed run was undone, this
         // second posting adds all three; if it was completed, it adds none.
         EXPECT_EQ(books.auditTrail().size(), 16U) << before << " postings before posting again";
     }},
};

class KilledAtEachChange : public testing::TestWithParam<KilledAction> {
protected:
    // Trading comes first, because relink's preparation alters the control record of books that
    // already have postings.
    void SetUp() override {
        books.trade();
        GetParam().prepare(books);
    }

    // The actions are killed in child processes, so this process must read the disk again to see
    // what they did.
    void reopen() { ASSERT_TRUE(books.open(std::string(books.folder()))); }

    std::string dataFolder() { return platform::joinPath(books.folder(), kDataFolder); }
    FolderContents data() { return contentsOf(dataFolder()); }

    medic::Patient books;
};

TEST_P(KilledAtEachChange, LeavesTheBooksAsBeforeOrAsAfter) {
    // The whole folder is kept for putting things back, but only the data folder is compared, so
    // files outside it may differ after a kill.
    const FolderContents start = contentsOf(books.folder());
    const FolderContents before = data();
    // The action is first done here without a kill, to learn what its finished result looks like.
    ASSERT_TRUE(GetParam().act(books));
    const FolderContents after = data();
    const Lines problemsAfter = books.check();
    EXPECT_TRUE(booksAreSound(books));

    int nth = 1;
    // If the action makes 7 changes, rounds 1 to 7 are killed and round 8 runs to its end, which
    // stops the loop with nth at 8.
    for (;; ++nth) {
        // The folder is put back before the books are opened, so that the next child starts with
        // memory and disk in agreement.
        restoreContents(books.folder(), start);
        reopen();
        if (HasFailure() || !killedAtChange(nth, [&] { return GetParam().act(books); })) break;

        SCOPED_TRACE("killed at change " + std::to_string(nth));
        reopen();
        const bool undone = hasContents(dataFolder(), before);
        EXPECT_TRUE(undone || hasContents(dataFolder(), after));
        // Relink starts from books that Data Medic finds fault with, so only what an action leaves must be sound.
        if (!undone) {
            EXPECT_TRUE(booksAreSound(books));
            // A completed action must leave just the problems, if any, that the uninterrupted one
            // left.
            EXPECT_EQ(books.check(), problemsAfter);
        }
        GetParam().afterRestart(books);
    }
    // At least two kills must have happened. An action that changed nothing would stop at 1.
    EXPECT_GT(nth, 2);
}

// GoogleTest takes only letters, digits and underscores in these names, so "recurring entries"
// becomes "recurringentries".
INSTANTIATE_TEST_SUITE_P(Actions, KilledAtEachChange, testing::ValuesIn(kActions), [](const auto& action) {
    std::string name;
    for (const char letter : std::string_view(action.param.name))
        if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
    return name;
});

}  // namespace
}  // namespace app
