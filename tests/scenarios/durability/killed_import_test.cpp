// A large import is killed from outside at moments spread over its length, as a user's machine might lose it, and the
// books are opened again with no Data Medic.

#include <signal.h>

#include <chrono>
#include <thread>

#include "app/maintenance/rules/import/import.h"
#include "app/res/texts/books_in_use.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "scenarios/faults/processes.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using namespace support;
using Clock = std::chrono::steady_clock;

// Enough lines that the import takes a while. A file of 30,000 lines, too slow for the suite, fares the same.
constexpr int kLines = 3000;
// The kills fall at 1/21, 2/21 and so on up to 20/21 of the measured time, so none falls at the
// very start or the very end.
constexpr int kKills = 20;

// Odd lines are invoices of 100 with 20 of tax, even ones payments of 50. One line makes one
// posting, so the length of the audit trail tells how much of the file went in.
std::string importFile() {
    std::string lines;
    for (int line = 1; line <= kLines; ++line) {
        const std::string number = std::to_string(line);
        lines += line % 2 ? "SI,ACME,4000,0,011226,I" + number + ",Goods,100,T1,20\n"
                          : "SA,ACME,,0,021226,P" + number + ",Cheque,50,T9,0\n";
    }
    return lines;
}

// Imports in a process of its own, which the test kills after `delay`; or, with no delay, lets it finish.
bool importKilledAfter(Books& books, const std::string& path, std::optional<Clock::duration> delay) {
    // The child posts through its own copy of `books`. The parent's copy learns nothing of it, so
    // callers must open the books again before they look at them.
    const pid_t child = fork();
    if (child == 0) {
        const importing::ImportResult result = importing::IMPORT(books, importing::ImportKind::Transactions, path);
        // Leaving by _exit keeps the child from running on into the rest of the test and from
        // running exit handlers inherited from the parent.
        _exit(result.report && result.complaint.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (delay) {
        std::this_thread::sleep_for(*delay);
        // A child that has already ended keeps its process number until waitpid, so a late kill
        // can't strike another process.
        kill(child, SIGKILL);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // False means only that the signal did not end the import. Whether it succeeded has to be seen
    // from the books.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(KilledImport, EveryTimeTheBooksOpenWithTheWholeFileOrNoneOfIt) {
    TempCompany books;
    books.addCustomer("ACME");
    const std::string path = books.home().path("lines.csv");
    ASSERT_TRUE(platform::replaceFile(path, importFile()));
    const std::string data = platform::joinPath(books.folder(), kDataFolder);
    const FolderContents before = contentsOf(data);

    // The time includes the fork and the wait, as it does in the runs that are killed.
    const Clock::time_point start = Clock::now();
    ASSERT_FALSE(importKilledAfter(books, path, std::nullopt));
    const Clock::duration whole = Clock::now() - start;
    const FolderContents after = contentsOf(data);
    ASSERT_TRUE(books.open(std::string(books.folder())));
    // This shows that the uninterrupted import really posted the file, which makes `after` a true
    // picture of the finished job.
    ASSERT_EQ(books.auditTrail().size(), std::size_t{kLines});

    int cutOff = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        SCOPED_TRACE("killed at " + std::to_string(kill) + "/" + std::to_string(kKills + 1) + " of its time");
        restoreContents(data, before);
        ASSERT_TRUE(books.open(std::string(books.folder())));
        // If the whole took 210 ms, the first kill comes after 10 ms and the last after 200 ms.
        // Runs that were really cut off add one.
        cutOff += importKilledAfter(books, path, whole * kill / (kKills + 1));

        ASSERT_TRUE(books.open(std::string(books.folder())));
        const std::size_t postings = books.auditTrail().size();
        EXPECT_TRUE(postings == 0 || postings == std::size_t{kLines}) << postings << " postings";
        EXPECT_TRUE(booksAreSound(books));
        // The folder is compared after the books have been opened, since opening may have to clear
        // up what the kill left.
        EXPECT_TRUE(hasContents(data, postings == 0 ? before : after));
    }
    // Timings vary, and a fast run may finish before its kill. At least 6 of the 20 must be cut
    // off for the test to mean anything.
    EXPECT_GT(cutOff, kKills / 4);
}

TEST(KilledImport, ASecondCopyIsToldThatTheBooksAreBusyAndPostsNothing) {
    TempCompany books;
    books.addCustomer("ACME");
    const std::string path = books.home().path("lines.csv");
    ASSERT_TRUE(platform::replaceFile(path, "SI,ACME,4000,0,011226,I1,Goods,100,T1,20\n"));
    const FolderContents before = contentsOf(platform::joinPath(books.folder(), kDataFolder));

    // The other copy holds the books until it is told to let go.
    int holding[2], release[2];
    ASSERT_EQ(pipe(holding), 0);
    ASSERT_EQ(pipe(release), 0);
    // The pipes set the order: the child writes once it has the books, then blocks on `release`,
    // so the import below meets books that are surely held.
    const Process other([&] {
        Books copy;
        const bool opened = copy.open(std::string(books.folder()));
        const BooksAction busy(copy);
        // An 'n' is sent if the books could not be opened or held, so the parent gets an answer
        // and is not left waiting.
        char signal = opened && busy ? 'y' : 'n';
        return write(holding[1], &signal, 1) == 1 && read(release[0], &signal, 1) == 1;
    });
    char held = 0;
    ASSERT_EQ(read(holding[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    const importing::ImportResult result = importing::IMPORT(books, importing::ImportKind::Transactions, path);
    EXPECT_TRUE(result.report);
    EXPECT_EQ(result.complaint, msg::BooksBusy.text);
    EXPECT_TRUE(hasContents(platform::joinPath(books.folder(), kDataFolder), before));
    ASSERT_EQ(write(release[1], &held, 1), 1);
    // The child must have ended, and its hold with it, before the import is tried again.
    EXPECT_EQ(other.wait(), Process::End::Succeeded);

    for (const int end : {holding[0], holding[1], release[0], release[1]}) close(end);

    // The same file now goes in, so nothing but the other copy stood in its way.
    EXPECT_EQ(importing::IMPORT(books, importing::ImportKind::Transactions, path).complaint, "");
    EXPECT_EQ(books.auditTrail().size(), 1U);
}

}  // namespace
}  // namespace app
