#include <gtest/gtest.h>

#include <map>
#include <random>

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
    Found save(std::string_view key, std::string_view name = "", SaveMode mode = SaveMode::Update) {
        CustomerSupplierRecord record{.reference = Code(key), .name = Name(name)};
        return SAVERECORD(books.files, LedgerType::Customers, key, record, mode);
    }
    bool remove(std::string_view key) { return DELETERECORD(books.files, LedgerType::Customers, key) != 0; }

    std::string keysInOrder() {
        std::string all;
        for (Found found = SEARCHKEY(keys, ""); found; found = NEXTKEY(keys)) all += found.key;
        return all;
    }

    support::TempCompany books;
    FileControlBlock& keys = books[DataFile::SalesIndex];
    FileControlBlock& postings = books[DataFile::Postings];
};

TEST_F(RecordFiles, AWritePastTheEndAppendsAndAReadThereChangesNothing) {
    PostingRecord posting{.net = 1};
    ASSERT_TRUE(WRITEREC(postings, 5, posting));
    EXPECT_EQ(RECCOUNT(postings), 1);
    for (const RecordNo number : {-1, 0, 2}) EXPECT_FALSE(READREC(postings, number, posting));
    EXPECT_EQ(posting.net, 1);
    EXPECT_FALSE(FILEOPENCHECK(postings));
}

TEST_F(RecordFiles, ADeletedRecordsNumberGoesToTheNextNewOne) {
    for (const char* key : {"CCC", "AAA", "BBB"}) ASSERT_TRUE(save(key));
    ASSERT_TRUE(remove("AAA"));
    EXPECT_FALSE(FINDKEY(keys, "zzzzzz"));
    for (const char* key : {"", "      ", "zzzzzz", "TOOLONG"}) EXPECT_FALSE(save(key)) << key;

    EXPECT_EQ(save("DDD").record, 2);
    EXPECT_EQ(keysInOrder(), "BBB   CCC   DDD   ");
    EXPECT_EQ(platform::readFile(keys.path)->size(), 33U);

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
    EXPECT_EQ(SEARCHKEY(keys, "AA").position, 2);
    EXPECT_TRUE(FINDKEY(keys, "A"));
    FILECLOSE(keys);
    EXPECT_EQ(NEXTKEY(keys).position, 3);
    EXPECT_EQ(PREVKEY(keys).position, 2);
}

TEST_F(RecordFiles, SavingAStaleCopyKeepsWhatPostingsDid) {
    ASSERT_TRUE(save("ACME"));
    books.enter({TransactionType::SI, "ACME", "4000", 100});
    ASSERT_TRUE(save("ACME", "Renamed"));
    EXPECT_EQ(books.customerPence("ACME"), 10000);
    EXPECT_EQ(books.account(LedgerSide::Customer, "ACME")->updateCounter, 1U);
    EXPECT_FALSE(save("ACME", "Again", SaveMode::UpdateIfFresh));
}

TEST_F(RecordFiles, RecordsAreAddedChangedAndDeletedWholeOrNotAtAll) {
    for (const char* key : {"A", "M", "Z"}) ASSERT_TRUE(save(key));
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), [&] { return bool(save("B")); }));
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), [&] { return bool(save("B", "Changed")); }));
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), [&] { return remove("B"); }));
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), [&] { return bool(save("C")); }));
}

TEST_F(RecordFiles, AnActionUndoesWritesAroundAReplacementAndWhatItsSavepointsKept) {
    books.journal("7100", "1200", 10);
    const auto work = [&] {
        Action action(books.files);
        const PostingRecord rent = support::Entry{TransactionType::BP, "1200", "7100", 5}.record();
        if (!action || !books.PostInYear(rent) || !replaceAll(postings, std::vector<PostingRecord>(3)) ||
            !books.PostInYear(rent) || !FILETRUNCATE(books[DataFile::Categories]) ||
            !FILEDELETE(books[DataFile::Queue]) || !FILETRUNCATE(books[DataFile::Queue]))
            return false;
        return action.commit();
    };
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), work));
}

TEST_F(RecordFiles, AFileStaysLockedUntilItsChangesStandOrFall) {
    const auto otherCanWrite = [&] { return bool(platform::File(postings.path, platform::Access::Update)); };
    {
        const Action action(books.files);
        books.journal("7100", "1200", 10);
        EXPECT_FALSE(otherCanWrite());
    }
    EXPECT_TRUE(otherCanWrite());
    EXPECT_EQ(books.control.lastPosting, 0);
}

TEST_F(RecordFiles, AChainWalkEndsWhateverTheLinksSay) {
    const auto walk = [&](std::vector<RecordNo> links) {
        std::vector<PostingRecord> all;
        for (const RecordNo link : links) all.push_back({.nextOfAccount = link});
        EXPECT_TRUE(replaceAll(postings, all));
        int visited = 0;
        const WalkEnd end = walkChain(postings, 1, &PostingRecord::nextOfAccount, [&](auto...) { ++visited; });
        return std::pair(end, visited);
    };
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
        if (number != kCutAt / 2) return;
        PostingRecord cut = all[kCutAt - 1];
        cut.nextOfAccount = 0;
        Action action(books.files);
        ASSERT_TRUE(WRITEREC(postings, kCutAt, cut) && action.commit());
    });
    EXPECT_EQ(end, WalkEnd::Complete);
    EXPECT_EQ(visited, (std::vector<RecordNo>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(total, 21);

    visited.clear();
    EXPECT_EQ(walkChain(postings, 7, &PostingRecord::nextOfAccount,
                        [&](RecordNo number, auto&) { visited.push_back(number); }),
              WalkEnd::Complete);
    EXPECT_EQ(visited.size(), std::size_t{kLength - kCutAt});
    EXPECT_EQ(visited.back(), kLength);
}

}  // namespace
}  // namespace recfile
