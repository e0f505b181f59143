// The repair questions follow the user's answers: a repair declined puts nothing off.
#include "app/maintenance/patient.h"

using namespace records;

namespace app::medic {
namespace {

using enum Flag;

constexpr std::string_view kRelink = "Rebuild all the audit trail and ledger file links";
constexpr std::string_view kNewPostings = "Create a new";
constexpr std::string_view kBalances = "Correct all account balances";
constexpr std::string_view kPutOff = "Run the DATA MEDIC program again after the\naudit trail links";

// One run through the questions: the damage found, the answers, and the boxes expected in this
// order. The user declines a question that contains the given words, so "nothing" accepts them
// all, "links" declines the relinking, and the empty text is found in each question.
struct Interview {
    const char* answers;  // what the user declines ("" declines every question)
    std::vector<Flag> raised;
    Lines boxes;  // each begins with one of these
    bool checkAgain;
    bool balancesCorrected;
};

// Balances can only be corrected once the chain of postings is whole. In the first case the
// relinking is accepted, so the user is told to run the program again instead of being asked about
// balances. In the second it is declined, so the balances question follows at once.
TEST(RepairQuestions, PutTheBalancesOffOnlyForAChainRepairTheUserAccepted) {
    const Interview interviews[] = {
        {"nothing", {PostingLinksDamaged, BalancesWrong}, {std::string(kRelink), std::string(kPutOff)}, true, false},
        {"links", {PostingLinksDamaged, BalancesWrong}, {std::string(kRelink), std::string(kBalances)}, false, true},
        {"", {PostingLinksDamaged, BalancesWrong}, {std::string(kRelink), std::string(kBalances)}, false, false},
        {"nothing",
         {PostingFileMissing, BalancesWrong},
         {std::string(kNewPostings), std::string(kPutOff)},
         true,
         false},
        {"Create",
         {PostingFileMissing, BalancesWrong},
         {std::string(kNewPostings), std::string(kBalances)},
         false,
         true},
    };
    support::TempCompany books;
    for (const Interview& interview : interviews) {
        SCOPED_TRACE(std::string(interview.answers) + " declined, " + interview.boxes.front());
        // Findings and user are new in each round, because the questions change the flags and the
        // user collects the boxes.
        Findings findings;
        for (const Flag flag : interview.raised) findings.flags.set(flag);
        WillingUser user;
        user.declined = interview.answers;
        // The result is true only where a chain repair was accepted and the balances therefore
        // have to wait for another check.
        EXPECT_EQ(AskRepairQuestions(books, findings, user), interview.checkAgain);
        ASSERT_EQ(user.boxes.size(), interview.boxes.size());
        for (std::size_t box = 0; box < user.boxes.size(); ++box)
            EXPECT_TRUE(user.boxes[box].starts_with(interview.boxes[box])) << user.boxes[box];
        // The flag doubles as the order to correct: it stays set when the user agrees, and is
        // cleared both when the correction is declined and when it is put off.
        EXPECT_EQ(findings.flags[BalancesWrong], interview.balancesCorrected);
    }
}

}  // namespace
}  // namespace app::medic
