// The program is killed at each write of a job in turn, and then started again.

#include "app/ledgers/rules/batch.h"
#include "app/maintenance/patient.h"
#include "app/maintenance/rules/backup/backup.h"
#include "app/maintenance/rules/backup/restore.h"
#include "app/maintenance/rules/backup/staged_files.h"
#include "app/period/rules/audit_clear.h"
#include "scenarios/faults/processes.h"
#include "support/file_faults.h"

using namespace records;

namespace app {
namespace {

using namespace support;
using enum TransactionType;
using medic::Lines;

// Runs a job in child processes that die one change later each time, and looks at the books from
// this process after every restart. The tests supply the job and what must hold after it was cut
// off.
class Killed : public testing::Test {
protected:
    Killed() { books.trade(); }

    // Ends with the job done.
    void atEachWriteOf(const std::function<bool()>& job, const std::function<void()>& afterRestart) {
        // Taken before the first run, this is the state that every later run starts from as well.
        const FolderContents before = contentsOf(books.folder());
        int write = 1;
        // The failure check comes first, so one bad round ends the loop at once. The round in
        // which the job completes is not undone, so the disk then holds its result.
        for (; !HasFailure() && killedAtChange(write, job); ++write) {
            SCOPED_TRACE("killed at write " + std::to_string(write));
            restart();
            afterRestart();
            restoreContents(books.folder(), before);
            // The next child inherits these books, so they must match the folder just put back.
            restart();
        }
        EXPECT_GT(write, 2);
        // Loads what the completed job wrote. Callers may then compare the books with the finished
        // result.
        restart();
    }

    void restart() { ASSERT_TRUE(books.open(std::string(books.folder()))); }

    // Does as Data Medic says until it is content. Damage that it does not report is not repaired.
    void consultDataMedic() {
        constexpr int kMostVisits = 4;
        // The check is repeated before each fix, so sound books are left untouched. After four
        // visits the loop gives up, and the expectation below reports what is still wrong.
        for (int visit = 0; visit < kMostVisits && !books.check().empty(); ++visit) books.fix();
        EXPECT_EQ(books.check(), Lines{});
        EXPECT_TRUE(booksAreSound(books));
    }

    // A customer's turnover, and what the trial balance and the financial statements are made from.
    Lines figures() {
        Lines all{std::to_string(pence(books.account(LedgerSide::Customer, "ACME")->turnoverYear))};
        const auto accounts = recfile::readAll<NominalRecord>(books[DataFile::Nominal]).value();
        for (const NominalRecord& account : accounts) {
            std::string line;
            for (const double period : account.periods) line += ' ' + std::to_string(pence(period));
            // Each period is written with a space before it, so an account that never moved reads
            // " 0 0 0". It is left out unless it has a balance.
            if (line.find_first_not_of(" 0") != line.npos || pence(account.balance) != 0)
                all.push_back(account.code.str() + ' ' + std::to_string(pence(account.balance)) + " =" + line);
        }
        return all;
    }

    medic::Patient books;
    Progress progress;
};

TEST_F(Killed, InARestoreItIsEnoughToRestoreAgain) {
    backup::VolumeSource drive;
    const std::string volume = books.home().path("SAFE.001");
    // The target of the restore is recorded before LATER is added, so a restore that did nothing
    // could not pass.
    const FolderContents backedUp = contentsOf(books.folder());
    books.addCustomer("LATER");
    books.enter({SI, "LATER", "4000", 500});

    // The time taken grows with the square of the number of files, so the backup holds only those that have changed.
    const std::string changed = books.home().path("changed");
    // Only files that differ now are copied to `changed`. One that no longer exists compares as
    // empty and is copied too, unless it was empty itself.
    FolderContents files = contentsOf(books.folder());
    ASSERT_TRUE(platform::makeFolders(platform::joinPath(changed, kDataFolder)));
    for (const auto& [name, bytes] : backedUp)
        ASSERT_TRUE(files[name] == bytes || platform::replaceFile(platform::joinPath(changed, name), bytes));
    // The backup is made from the old files in `changed`, for the company's own folder has already
    // moved on.
    ASSERT_TRUE(backup::backUp({changed, volume}, drive));

    const auto restore = [&] { return bool(backup::restore(volume, books.folder(), drive)); };
    atEachWriteOf(restore, [&] {
        // The second restore runs in this process with no kill, and must succeed whatever the
        // first one left behind.
        EXPECT_TRUE(restore());
        FolderContents restored = contentsOf(books.folder());
        // Staged files left over from the killed run are the one difference allowed.
        std::erase_if(restored, [](const auto& file) { return file.first.ends_with(backup::kStagedExtension); });
        EXPECT_TRUE(restored == backedUp);
    });
}

TEST_F(Killed, InAnInvoiceEachLineIsPostedOrNotAndNothingEarlierIsLost) {
    Batch invoice{.type = SI, .account = "ACME", .date = day("26/12/26")};
    // Maps an audit trail to the figures that belong with it: for none, one and two of the
    // invoice's lines posted.
    std::map<Lines, Lines> figuresByTrail{{books.auditTrail(), figures()}};
    const FolderContents before = contentsOf(books.folder());
    for (const char* nominal : {"4000", "4002"}) {
        invoice.lines.push_back({.nominal = nominal, .net = 100, .tax = 20, .taxCode = 1});
        // The lines are entered singly here to get the figures for the half-posted invoice.
        books.enter({SI, "ACME", nominal, 100, 20});
        figuresByTrail[books.auditTrail()] = figures();
    }
    restoreContents(books.folder(), before);
    // The reference postings are taken away again, so that the job starts from books without the
    // invoice.
    restart();

    atEachWriteOf([&] { return bool(postBatch(books, invoice, progress).outcome); },
                  [&] {
                      consultDataMedic();
                      ASSERT_TRUE(figuresByTrail.contains(books.auditTrail()));
                      // Trail and figures must agree. A posting whose amount never reached the
                      // accounts would find the right trail but the wrong figures.
                      EXPECT_EQ(figures(), figuresByTrail[books.auditTrail()]);
                      // The mended books must also take a new posting and stay sound.
                      books.enter({SI, "BOLT", "4001", 5});
                      EXPECT_TRUE(booksAreSound(books));
                  });
}

// Opening balances take the place of what is cleared, so the trail can come out longer as well as shorter.
class KilledInAClear : public Killed, public testing::WithParamInterface<int> {};

TEST_P(KilledInAClear, TheAuditTrailIsTheOldOneOrTheNew) {
    books.enter({SI, "BOLT", "4002", 70, 0, "01/03/26"});
    // A journal adds two postings that cancel out, so it lengthens the trail to be cleared without
    // altering the sum of the balances.
    for (int journal = 0; journal < GetParam(); ++journal) books.journal("7100", "2109", 10, "02/03/26");
    books.enter({SI, "BOLT", "4002", 1});
    const auto clear = [&] {
        period::Remarks remarks;
        return bool(period::ClearAuditTrail(books, day("01/06/26"), progress, remarks));
    };

    // Clearing takes postings away but must leave balances and period figures as they are, killed
    // or not.
    const Lines balances = figures();
    std::set<Lines> trails;
    const Lines old = books.auditTrail();
    atEachWriteOf(clear, [&] {
        consultDataMedic();
        EXPECT_EQ(figures(), balances);
        trails.insert(books.auditTrail());
    });
    // With no journals the new trail is longer than the old; with five it isn't. Both directions
    // are thus covered.
    EXPECT_EQ(books.auditTrail().size() > old.size(), GetParam() == 0);
    // By now the books hold the finished clear. The set must contain both trails and no third, so
    // kills must have fallen on either side of the point where the new trail takes over.
    EXPECT_EQ(trails, (std::set{old, books.auditTrail()}));
}

INSTANTIATE_TEST_SUITE_P(JournalsCleared, KilledInAClear, testing::Values(0, 5));

}  // namespace
}  // namespace app
