/*
 * Exercises the record files beneath the ledgers: reading and writing by number, the key index,
 * actions that commit or undo, and walks along linked postings. The RecordFiles fixture gives each
 * test fresh books with short names for the customer index and the audit trail, and
 * ChainsInTurnTest adds a file of interlaced chains. Actions are tested for what reaches the disk,
 * when locks are given up and what a later action sees. Chain walks are compared with links laid
 * out by hand or with a walk of the same chain alone.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <map>
#include <random>

#include "kit/recfile/chains_in_turn.h"
#include "kit/recfile/replacement.h"
#include "kit/recfile/rollback.h"
#include "kit/recfile/walks.h"
#include "platform/base/text.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

namespace recfile {
namespace {

using namespace records;
using app::DataFile;

class RecordFiles : public testing::Test {
protected:
    // Builds a new record from the key and name alone, so saving over an existing customer offers
    // a copy with none of its balances or counters. The test of stale copies relies on this.
    Found save(std::string_view key, std::string_view name = "", SaveMode mode = SaveMode::Update) {
        CustomerSupplierRecord record{.reference = Code(key), .name = Name(name)};
        return SAVERECORD(books.files, LedgerType::Customers, key, record, mode);
    }
    bool remove(std::string_view key) { return DELETERECORD(books.files, LedgerType::Customers, key) != 0; }

    // Keys come back padded to six characters, so the joined string shows both their order and
    // where each one ends.
    std::string keysInOrder() {
        std::string all;
        for (Found found = SEARCHKEY(keys, ""); found; found = NEXTKEY(keys)) all += found.key;
        return all;
    }

    support::TempCompany books;
    // These refer into books, so books must be declared first: members are initialised in the
    // order of their declaration.
    FileControlBlock& keys = books[DataFile::SalesIndex];
    FileControlBlock& postings = books[DataFile::Postings];
};

TEST_F(RecordFiles, AWritePastTheEndAppendsAndAReadThereChangesNothing) {
    PostingRecord posting{.net = 1};
    // Record 5 of an empty file becomes record 1, leaving no gap.
    ASSERT_TRUE(WRITEREC(postings, 5, posting));
    EXPECT_EQ(RECCOUNT(postings), 1);
    // A failed read must leave the caller's record alone, which the net of 1 shows afterwards.
    for (const RecordNo number : {-1, 0, 2}) EXPECT_FALSE(READREC(postings, number, posting));
    EXPECT_EQ(posting.net, 1);
    // A single read or write outside any action closes the file again behind it.
    EXPECT_FALSE(FILEOPENCHECK(postings));
}

TEST_F(RecordFiles, ADeletedRecordsNumberGoesToTheNextNewOne) {
    // CCC, AAA and BBB take records 1, 2 and 3 in the order they are saved, whatever their order
    // in the index.
    for (const char* key : {"CCC", "AAA", "BBB"}) ASSERT_TRUE(save(key));
    ASSERT_TRUE(remove("AAA"));
    EXPECT_FALSE(FINDKEY(keys, "zzzzzz"));
    // Refused as keys: nothing, blanks alone, the highest key "zzzzzz" and anything longer than
    // six characters.
    for (const char* key : {"", "      ", "zzzzzz", "TOOLONG"}) EXPECT_FALSE(save(key)) << key;

    // AAA had record 2, so DDD takes it over and the index still holds three entries of 11 bytes,
    // 33 in all.
    EXPECT_EQ(save("DDD").record, 2);
    EXPECT_EQ(keysInOrder(), "BBB   CCC   DDD   ");
    EXPECT_EQ(platform::readFile(keys.path)->size(), 33U);

    // Frees record 3 and then record 1, so EEE gets 1 and FFF gets 3.
    ASSERT_TRUE(remove("BBB") && remove("CCC"));
    EXPECT_EQ(save("EEE").record, 1) << "the number freed last goes first";
    EXPECT_EQ(save("FFF").record, 3);
    EXPECT_EQ(platform::readFile(keys.path)->size(), 33U);
}

TEST_F(RecordFiles, KeysAgreeWithAMapThroughRandomChanges) {
    std::mt19937 random(1);
    std::map<std::string, RecordNo> model;
    const auto held = books.holdLedgers();
    for (int step = 0; step < 3000; ++step) {
        // Keys of a fixed six digits sort alike in the map and in the index. With 900 of them over
        // 3000 steps, many are saved again or deleted and put back.
        const std::string key = platform::format("%06d", static_cast<int>(random() % 900));
        if (random() % 4 == 0)
            ASSERT_EQ(remove(key), model.erase(key) == 1);
        else
            model.emplace(key, save(key).record);
    }
    std::string expected;
    for (const auto& [key, record] : model) {
        expected += key;
        EXPECT_EQ(FINDKEY(keys, key).record, record);
        EXPECT_EQ(books.account(LedgerSide::Customer, key)->reference.str(), key);
    }
    EXPECT_EQ(keysInOrder(), expected);
}

TEST_F(RecordFiles, AWalkKeepsItsPlaceThroughOtherUseOfTheFile) {
    for (const char* key : {"A", "B", "C"}) ASSERT_TRUE(save(key));
    ASSERT_TRUE(FILEOPEN(keys, OpenMode::Read));
    // There is no key AA, so the search lands on the next one, B, at position 2.
    EXPECT_EQ(SEARCHKEY(keys, "AA").position, 2);
    EXPECT_TRUE(FINDKEY(keys, "A"));
    FILECLOSE(keys);
    // Neither finding A nor closing the file may move the walk from B, so the next key is C at 3
    // and the one before that is B again.
    EXPECT_EQ(NEXTKEY(keys).position, 3);
    EXPECT_EQ(PREVKEY(keys).position, 2);
}

TEST_F(RecordFiles, SavingAStaleCopyKeepsWhatPostingsDid) {
    ASSERT_TRUE(save("ACME"));
    books.enter({TransactionType::SI, "ACME", "4000", 100});
    // The record offered here knows nothing of the 100.00 posted above, yet the balance must
    // survive while the name changes.
    ASSERT_TRUE(save("ACME", "Renamed"));
    EXPECT_EQ(books.customerPence("ACME"), 10000);
    EXPECT_EQ(books.account(LedgerSide::Customer, "ACME")->updateCounter, 1U);
    // The stored counter has moved on to 1 and the record offered does not carry that value, so
    // this mode refuses where plain Update would save.
    EXPECT_FALSE(save("ACME", "Again", SaveMode::UpdateIfFresh));
}

TEST_F(RecordFiles, RecordsAreAddedChangedAndDeletedWholeOrNotAtAll) {
    for (const char* key : {"A", "M", "Z"}) ASSERT_TRUE(save(key));
    // Each step builds on the one before, which must be in place when its check returns: B is
    // added between A and M, then changed, then deleted, and C is added once B's record is free.
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), [&] { return bool(save("B")); }));
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), [&] { return bool(save("B", "Changed")); }));
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), [&] { return remove("B"); }));
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), [&] { return bool(save("C")); }));
}

TEST_F(RecordFiles, AnActionUndoesWritesAroundAReplacementAndWhatItsSavepointsKept) {
    // Gives the audit trail two postings, so that undoing has earlier contents to bring back.
    books.journal("7100", "1200", 10);
    const auto work = [&] {
        Action action(books.files);
        const PostingRecord rent = support::Entry{TransactionType::BP, "1200", "7100", 5}.record();
        // The three blank records match the two postings of the journal and the first rent, so the
        // count still suits the numbering when the second rent is posted. The queue file is
        // deleted and then truncated, to cover a file that goes away and comes back within one
        // action.
        if (!action || !books.PostInYear(rent) || !replaceAll(postings, std::vector<PostingRecord>(3)) ||
            !books.PostInYear(rent) || !FILETRUNCATE(books[DataFile::Categories]) ||
            !FILEDELETE(books[DataFile::Queue]) || !FILETRUNCATE(books[DataFile::Queue]))
            return false;
        return action.commit();
    };
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), work));
}

// A write after its action's commit would be held back for a commit that never comes, and lost without a word.
TEST_F(RecordFiles, AWriteAfterItsActionIsOverStopsTheProgram) {
#if !TOLBANE_CHECK_INVARIANTS
    GTEST_SKIP() << "built with TOLBANE_CHECK_INVARIANTS=OFF";
#endif
    // Runs the statement in a fresh start of the test program instead of straight after a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const PostingRecord posting{.net = 1};
    const auto writeAfterCommit = [&] {
        Action action(books.files);
        // Returning early leaves the program alive, so a failure in these first steps fails the
        // death test and cannot pass for the expected stop.
        if (!action || !WRITEREC(postings, 1, posting) || !action.commit()) return;
        (void)WRITEREC(postings, 2, posting);
    };
    EXPECT_DEATH(writeAfterCommit(), "undo_log.cpp:[0-9]+: invariant broken: isOpen\\(\\)");
}

// A long action holds its writes back and puts them in place a megabyte or so at a time, each batch after one flush
// of the journal, not a record at a time once the first batch has gone.
TEST_F(RecordFiles, ALongActionPutsItsWritesInPlaceInBatches) {
    constexpr int kRecords = 30'000;  // some 3.7 MB
    int writes = 0;
    Action action(books.files);
    ASSERT_TRUE(action);
    // Set once the action has begun, so the count covers the record writes and the commit. The
    // watch only counts and lets each call go ahead.
    platform::setFileCallWatch([&](const platform::FileCallDetail& call) {
        writes += call.call == platform::FileCall::Write;
        return true;
    });
    bool written = true;
    for (int number = 1; number <= kRecords && written; ++number)
        written = WRITEREC(postings, number, PostingRecord{.net = double(number)});
    const bool committed = written && action.commit();
    // Removed before the assertion, which may leave the function at once while the watch still
    // refers to the local counter.
    platform::setFileCallWatch(nullptr);
    ASSERT_TRUE(committed);
    // One write for each record would come to 30,000 or more.
    EXPECT_LT(writes, 100);
    EXPECT_EQ(RECCOUNT(postings), kRecords);
}

TEST_F(RecordFiles, WritesPutInPlaceAsOneLeaveWhatLiesBetweenThemAsItIs) {
    for (const double amount : {1, 2, 3, 4}) books.journal("7100", "1200", amount);
    // Changes one flag of an existing posting and writes the rest back as it was read.
    const auto mark = [&](RecordNo number) {
        PostingRecord posting;
        if (!READREC(postings, number, posting)) return false;
        posting.bankReconciled = true;
        return WRITEREC(postings, number, posting);
    };
    // Records 1 and 4 reach the disk at the replacement, and 3 and 6 at the commit. The later two
    // lie on either side of 4, so joining them into one write must not put back the old contents
    // of 4, nor disturb 5.
    const auto work = [&] {
        Action action(books.files);
        // A replacement puts what is held back in place, so that the later writes lie around one already on the disk.
        return action && mark(1) && mark(4) &&
               replaceAll(books[DataFile::Categories], std::vector<CategoryRecord>(2)) && mark(3) && mark(6) &&
               action.commit();
    };
    std::string expected = platform::readFile(postings.path).value();
    // Whatever comes before the records is found by taking their total length from the file's, so
    // record 3 begins two record lengths after this point.
    const std::size_t firstRecord = expected.size() - RECCOUNT(postings) * sizeof(PostingRecord);
    for (const std::size_t number : {1, 3, 4, 6}) {
        char* const record = expected.data() + firstRecord + (number - 1) * sizeof(PostingRecord);
        PostingRecord posting;
        // Copied out and back because the bytes in a string need not be aligned for a record.
        std::memcpy(&posting, record, sizeof posting);
        posting.bankReconciled = true;
        std::memcpy(record, &posting, sizeof posting);
    }
    ASSERT_TRUE(support::isWholeOrNothing(books.folder(), work));
    // Compares the whole file, so a change to postings 2, 5, 7 or 8 would show as well.
    EXPECT_EQ(platform::readFile(postings.path).value(), expected);
}

TEST_F(RecordFiles, AFileStaysLockedUntilItsChangesStandOrFall) {
    // Opens the file anew each time and closes it at once, so asking leaves no hold behind.
    const auto otherCanWrite = [&] { return bool(platform::File(postings.path, platform::Access::Update)); };
    {
        // Nothing commits this action, so the end of the block undoes the journal and gives up the
        // lock. The control record in memory must go back as well, to a last posting of 0.
        const Action action(books.files);
        books.journal("7100", "1200", 10);
        EXPECT_FALSE(otherCanWrite());
    }
    EXPECT_TRUE(otherCanWrite());
    EXPECT_EQ(books.control.lastPosting, 0);
}

// What an action put in place and then undid is read afresh by the next action, not as the undone one saw it.
TEST_F(RecordFiles, TheActionAfterOneUndoneSeesTheBooksAsBeforeIt) {
    books.journal("7100", "1200", 10);
    {
        const Action action(books.files);
        books.journal("7100", "1200", 5);
        // A replacement puts in place what the action holds back.
        ASSERT_TRUE(FILETRUNCATE(books[DataFile::Categories]));
    }
    books.journal("7100", "1200", 1);
    // Only the journals of 10.00 and 1.00 remain, with two postings each. A balance carried over
    // from the undone action would give 16.00.
    EXPECT_EQ(books.nominalPence("7100"), 11'00);
    EXPECT_EQ(RECCOUNT(postings), 4);
}

// A file stays open from one action to the next, given up to other writers meanwhile.
TEST_F(RecordFiles, TheNextActionWritesToTheFileThatIsAtThePathByThen) {
    const auto post = [&] {
        Action action(books.files);
        books.journal("7100", "1200", 10);
        return action.commit();
    };
    const RecordNo before = RECCOUNT(postings);
    ASSERT_TRUE(post());
    {
        // Takes a hold and a record lock that end with this block. Another writer must then be
        // able to open the file and lock it.
        const FileHandle held = holdForWriting(postings);
        ASSERT_TRUE(LOCKREC(postings, 1));
    }
    platform::File other(postings.path, platform::Access::Update);
    ASSERT_TRUE(other);
    EXPECT_EQ(other.lock(0, 0), 0);
    // Closes the other writer's file, which would otherwise keep the next action out.
    other = platform::File();

    // As another copy compacting the books puts a new file in place of the old.
    const std::string compacted = postings.path + ".new";
    ASSERT_TRUE(platform::copyFile(postings.path, compacted));
    // The file left open by the first action is now the old one, no longer at the path. Writing
    // through it would succeed and yet leave the second journal out of the books.
    ASSERT_TRUE(platform::renameFile(compacted, postings.path));
    ASSERT_TRUE(post());
    EXPECT_EQ(RECCOUNT(postings), before + 4);
    EXPECT_EQ(books.nominalPence("7100"), 2 * 1000);
}

// A copy made by fork() shares the files its parent left open, and with them their locks: it opens its own.
TEST_F(RecordFiles, ACopyMadeByForkIsAnotherWriterOfTheFilesLeftOpen) {
    books.journal("7100", "1200", 10);
    // Makes the child wait until the parent has its hold. Without it the child might try first and
    // get the file.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        char held = 0;
        const bool told = read(ready[0], &held, 1) == 1;
        // Exits with 0 only if it was told to go ahead and its own attempt was then refused.
        _exit(told && !holdForWriting(postings) ? 0 : 1);
    }
    const FileHandle held = holdForWriting(postings);
    ASSERT_TRUE(held);
    ASSERT_EQ(write(ready[1], "!", 1), 1);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    close(ready[0]);
    close(ready[1]);
}

TEST_F(RecordFiles, AChainWalkEndsWhateverTheLinksSay) {
    // Each number in links is the nextOfAccount of the posting at that place, counting from 1, and
    // the walk starts at posting 1. It returns how the walk ended and how many postings were
    // visited.
    const auto walk = [&](std::vector<RecordNo> links) {
        std::vector<PostingRecord> all;
        for (const RecordNo link : links) all.push_back({.nextOfAccount = link});
        EXPECT_TRUE(replaceAll(postings, all));
        int visited = 0;
        const WalkEnd end = walkChain(postings, 1, &PostingRecord::nextOfAccount, [&](auto...) { ++visited; });
        return std::pair(end, visited);
    };
    // Followed from posting 1, these go 1, 3, 2, end; then 1, 3, 2 and 2 again; 1, 2 and back to
    // 1; 1, 2 and a missing 9; and 1 and a negative number. No posting is visited twice.
    EXPECT_EQ(walk({3, 0, 2}), std::pair(WalkEnd::Complete, 3));
    EXPECT_EQ(walk({3, 2, 2}), std::pair(WalkEnd::Looped, 3));
    EXPECT_EQ(walk({2, 1}), std::pair(WalkEnd::Looped, 2));
    EXPECT_EQ(walk({2, 9}), std::pair(WalkEnd::Unreadable, 2));
    EXPECT_EQ(walk({-1}), std::pair(WalkEnd::Unreadable, 1));
}

// A chain whose links lead one record on is read a page at a time; what the walk changes on the way still counts.
TEST_F(RecordFiles, AChainWalkSeesWhatItChangesFurtherOn) {
    constexpr RecordNo kLength = 100, kCutAt = 6;
    std::vector<PostingRecord> all;
    for (RecordNo number = 1; number <= kLength; ++number)
        all.push_back({.net = static_cast<double>(number), .nextOfAccount = number < kLength ? number + 1 : 0});
    ASSERT_TRUE(replaceAll(postings, all));

    std::vector<RecordNo> visited;
    double total = 0;
    const WalkEnd end = walkChain(postings, 1, &PostingRecord::nextOfAccount, [&](RecordNo number, auto& posting) {
        visited.push_back(number);
        total += posting.net;
        // While posting 3 is visited, posting 6 is rewritten to end the chain. If the walk kept to
        // the page it had already read, it would go on to 100.
        if (number != kCutAt / 2) return;
        PostingRecord cut = all[kCutAt - 1];
        cut.nextOfAccount = 0;
        Action action(books.files);
        ASSERT_TRUE(WRITEREC(postings, kCutAt, cut) && action.commit());
    });
    EXPECT_EQ(end, WalkEnd::Complete);
    EXPECT_EQ(visited, (std::vector<RecordNo>{1, 2, 3, 4, 5, 6}));
    // 1 + 2 + 3 + 4 + 5 + 6.
    EXPECT_EQ(total, 21);

    visited.clear();
    EXPECT_EQ(walkChain(postings, 7, &PostingRecord::nextOfAccount,
                        [&](RecordNo number, auto&) { visited.push_back(number); }),
              WalkEnd::Complete);
    // Postings 7 to 100 still form a chain of 94, now reached only by starting at 7.
    EXPECT_EQ(visited.size(), std::size_t{kLength - kCutAt});
    EXPECT_EQ(visited.back(), kLength);
}

// Chains of postings laid through one another, as customers' postings lie in the audit trail, and some damaged.
class ChainsInTurnTest : public RecordFiles {
protected:
    static constexpr RecordNo kPostings = 2000;  // a few of the stretches that are read at once
    static constexpr int kSoundChains = 12;

    // What a walk saw: its end, the postings in order and the sum of their nets. Comparing all
    // three catches a posting visited in the right place but with old contents.
    struct Walked {
        WalkEnd end;
        std::vector<RecordNo> visited;
        double total = 0;
        bool operator==(const Walked&) const = default;
    };

    ChainsInTurnTest() {
        std::mt19937 random(7);
        std::vector<std::vector<RecordNo>> chains(kSoundChains);
        // Dealing the numbers out in rising order makes each chain run forwards through the file
        // with gaps left for the others.
        for (RecordNo number = 1; number <= kPostings; ++number) chains[random() % kSoundChains].push_back(number);
        all.resize(kPostings);
        for (const std::vector<RecordNo>& chain : chains) {
            firsts.push_back(chain.front());
            for (std::size_t at = 0; at < chain.size(); ++at) {
                PostingRecord& posting = at_(chain[at]);
                // The net equals the number, so the total of a walk depends on which postings were
                // read.
                posting.net = chain[at];
                posting.nextOfAccount = at + 1 < chain.size() ? chain[at + 1] : 0;
            }
        }
        // Cut in two, so that each part may be damaged on its own.
        const auto split = [&](int chain) {
            std::vector<RecordNo>& whole = chains[chain];
            const RecordNo middle = whole[whole.size() / 2];
            at_(whole[whole.size() / 2 - 1]).nextOfAccount = 0;
            firsts.push_back(middle);
            return std::vector<RecordNo>(whole.begin() + std::ssize(whole) / 2, whole.end());
        };
        const std::vector<RecordNo> looped = split(0), merged = split(1), beyond = split(2);
        at_(looped.back()).nextOfAccount = looped.front();
        at_(merged.back()).nextOfAccount = chains[3].front();  // back into another chain, which it then follows
        at_(beyond.back()).nextOfAccount = kPostings + 5;
        // firsts now holds the 12 sound starts at 0 to 11, the looped, merged and beyond halves at
        // 12 to 14, and at 15 and 16 two starts that are no posting at all.
        firsts.push_back(0);
        firsts.push_back(-3);
        EXPECT_TRUE(replaceAll(postings, all));
    }

    // Record numbers begin at 1 and the vector at 0. This reaches the copy in memory, so a change
    // made through it must also be written to the file.
    PostingRecord& at_(RecordNo number) { return all[static_cast<std::size_t>(number - 1)]; }

    // The walker asks for the start of a turn through the callback, so firsts must not change
    // while it is in use.
    ChainsInTurn<PostingRecord> inTurn(std::size_t mostHeld = ChainsInTurn<PostingRecord>::kMostHeld) {
        return {postings, &PostingRecord::nextOfAccount, firsts.size(),
                [this](std::size_t turn) { return firsts[turn]; }, mostHeld};
    }

    // Stops after `most` records.
    static auto collector(Walked& walked, std::size_t most = kPostings) {
        return [&walked, most](RecordNo number, PostingRecord& posting) {
            walked.visited.push_back(number);
            walked.total += posting.net;
            // Returning false ends the walk, which lets a test stop partway along a chain.
            return walked.visited.size() < most;
        };
    }

    // The plain walk that serves as the standard for walking the chains in turn.
    Walked alone(RecordNo first, std::size_t most = kPostings) {
        Walked walked;
        walked.end = walkChain(postings, first, &PostingRecord::nextOfAccount, collector(walked, most));
        return walked;
    }

    std::vector<PostingRecord> all;
    std::vector<RecordNo> firsts;
};

TEST_F(ChainsInTurnTest, EachChainIsWalkedAsItWouldBeAloneHoweverLittleIsHeld) {
    // From hardly anything held, through an amount too small for all the postings, to the usual
    // limit: the results must not depend on it.
    for (const std::size_t mostHeld : {std::size_t{1}, std::size_t{150}, ChainsInTurn<PostingRecord>::kMostHeld}) {
        ChainsInTurn<PostingRecord> chains = inTurn(mostHeld);
        for (std::size_t turn = 0; turn < firsts.size(); ++turn) {
            // Turn 4 stops after three postings, and what was gathered for the rest of it must not
            // upset the turns that follow.
            const std::size_t most = turn == 4 ? 3 : kPostings;
            Walked walked;
            walked.end = chains.walk(turn, firsts[turn], collector(walked, most));
            EXPECT_EQ(walked, alone(firsts[turn], most)) << "turn " << turn << ", holding " << mostHeld;
        }
        Walked other;  // a chain that begins elsewhere than it was thought to
        // Turn 1 was announced as starting at firsts[1], so what was gathered for it does not
        // apply and the walk must follow the start it is given.
        other.end = chains.walk(1, firsts[2], collector(other));
        EXPECT_EQ(other, alone(firsts[2]));
    }
    EXPECT_EQ(alone(firsts[kSoundChains]).end, WalkEnd::Looped);
    // The merged half runs into chain 3 and ends where that does, so it counts as complete.
    EXPECT_EQ(alone(firsts[kSoundChains + 1]).end, WalkEnd::Complete);
    EXPECT_EQ(alone(firsts[kSoundChains + 2]).end, WalkEnd::Unreadable);
}

// The first chain is changed further on while it is walked; another program posts to the second after both were
// gathered; and this one changes the third before its turn.
TEST_F(ChainsInTurnTest, AChainIsWalkedAsTheFileIsWhenItsTurnComes) {
    // Changes the copy in memory and the file together, so that later writes of the same posting
    // keep the new net.
    const auto change = [&](FileControlBlock& file, RecordNo number, double net) {
        at_(number).net = net;
        ASSERT_TRUE(WRITEREC(file, number, at_(number)));
    };
    // Walks the earlier chains to their ends first, so that the chain under test has had the
    // chance to be read ahead before visit changes it.
    const auto walkInTurn = [&](std::size_t turn, auto&& visit) {
        ChainsInTurn<PostingRecord> chains = inTurn();
        for (std::size_t before = 0; before < turn; ++before) {
            Walked ignored;
            EXPECT_EQ(chains.walk(before, firsts[before], collector(ignored)), WalkEnd::Complete);
        }
        visit(chains);
    };

    Walked first;
    // The third posting of the chain, which is changed while the first is being visited.
    const RecordNo further = at_(at_(firsts[0]).nextOfAccount).nextOfAccount;
    walkInTurn(0, [&](ChainsInTurn<PostingRecord>& chains) {
        first.end = chains.walk(0, firsts[0], [&](RecordNo number, PostingRecord& posting) {
            if (number == firsts[0]) change(postings, further, 0.5);
            return collector(first)(number, posting);
        });
    });
    EXPECT_EQ(first, alone(firsts[0]));

    Walked second;
    walkInTurn(1, [&](ChainsInTurn<PostingRecord>& chains) {
        RecordNo last = firsts[1];
        while (at_(last).nextOfAccount != 0) last = at_(last).nextOfAccount;
        // A control block of its own for the same path, so the writes do not pass through the one
        // that the walker uses.
        FileControlBlock otherProgram = recordFile(postings.path, sizeof(PostingRecord));
        // The new posting is written before the link to it, so the chain does not at any moment
        // lead to a missing record.
        ASSERT_TRUE(WRITEREC(otherProgram, kPostings + 1, PostingRecord{.net = 1000}));
        at_(last).nextOfAccount = kPostings + 1;
        ASSERT_TRUE(WRITEREC(otherProgram, last, at_(last)));
        second.end = chains.walk(1, firsts[1], collector(second));
    });
    EXPECT_EQ(second.visited.back(), kPostings + 1);
    EXPECT_EQ(second, alone(firsts[1]));

    Walked third;
    walkInTurn(2, [&](ChainsInTurn<PostingRecord>& chains) {
        change(postings, firsts[2], 0.25);
        third.end = chains.walk(2, firsts[2], collector(third));
    });
    EXPECT_EQ(third, alone(firsts[2]));
    // The other nets in this chain are whole numbers, so a fraction of 0.25 shows that the changed
    // posting was read from the file as it now is.
    EXPECT_EQ(third.total - std::floor(third.total), 0.25);
}

}  // namespace
}  // namespace recfile
