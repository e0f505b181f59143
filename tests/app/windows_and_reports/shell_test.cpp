// The shell's questions and checks as the user meets them.
#include "app/shell/rules/rights.h"
#include "app/shell/rules/users.h"
#include "platform/window/window.h"
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

using support::Journey;

using Shell = Journey;

TEST_F(Shell, ExitOffersTheBackupEvenToAUserWhoMayNotTakeOne) {
    User ann{"ANN", "", everyRight()};
    // She may do everything but use the Data menu. Named users are switched on and the list is
    // saved before the program starts, so logging in as ann brings this limit into force.
    setAccess(ann.rights, RightsModule::DataMenu, AccessLevel::None);
    company.company.namedUsers = true;
    ASSERT_TRUE(company.saveCompany() && SaveUserList(company, {ann}));

    // The offer comes before the right is looked at: Yes is met by the refusal, and the program
    // still ends.
    start().type("ann\n").menu("File", "Exit").answer("Do you wish to Backup your Data", "Yes");
    user.answer("Your access rights do not include this option");
    EXPECT_FALSE(user.running());
}

TEST_F(Shell, ACategoryMayBeLeftWhenItsFieldsCountAsEmptyOrAreWhole) {
    // Name and highest code decide whether the fields count as empty: 7100 alone as the lowest may
    // be left, 7199 alone as the highest may not. A named category needs both codes in order, so
    // 7200 to 7199 is refused.
    const struct {
        const char* name;
        const char* lowest;
        const char* highest;
        bool mayBeLeft;
    } edits[] = {
        {"Rent", "7100", "7199", true}, {"Rent", "7200", "7199", false}, {"", "", "", true},
        {"", "7100", "", true},         {"Rent", "7100", "", false},     {"", "", "7199", false},
    };
    start().press("Financials").press("Layout").tick("Overheads");
    for (const auto& [name, lowest, highest, mayBeLeft] : edits) {
        SCOPED_TRACE(std::string(name) + "/" + lowest + "/" + highest);
        user.open("Rent and Rates").fill("Name", name).fill("Lowest Code", lowest).fill("Highest Code", highest);
        EXPECT_EQ(platform::IsWindowEnabled(user.control("OK")), mayBeLeft);
        user.press("Cancel").answer("Are you sure you wish to Exit", "Yes");  // what was typed is unsaved
    }
    // Pressing OK on fields that count as empty must leave the row in the layout.
    user.open("Rent and Rates").fill("Name", "").fill("Lowest Code", "7100").fill("Highest Code", "").press("OK");
    EXPECT_TRUE(user.hasRow("Rent and Rates"));
}

}  // namespace
}  // namespace app
