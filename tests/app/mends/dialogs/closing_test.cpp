// Unsaved work is never closed without a question, whichever way the window is closed and whatever was changed.
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

using Closing = support::Journey;

// Close All and Exit ask of a window with typed lines as its close box does, and No keeps the window and its lines.
TEST_F(Closing, EveryWayOfClosingAsksOfUnsavedLines) {
    company.addCustomer("ACME");
    struct Way {
        const char* popup;
        const char* item;
    };
    for (const Way way : {Way{"Window", "Close All"}, Way{"File", "Exit"}}) {
        SCOPED_TRACE(way.item);
        start().menu("Options", "Customers").select("ACME").press("Invoice").gridLine({"4000", "", "100"});
        const platform::HWND invoices = user.front();
        user.menu(way.popup, way.item).answer("Are you sure you wish to Exit", "No");
        EXPECT_EQ(user.front(), invoices);
        EXPECT_EQ(user.cell(0, "Net"), "100.00");

        user.menu(way.popup, way.item).answer("Are you sure you wish to Exit", "Yes");
        if (std::string_view(way.item) == "Exit") {
            user.answer("Do you wish to Backup your Data", "No");
            EXPECT_FALSE(user.running());
        } else {
            EXPECT_FALSE(user.window("Customers"));
            exit();
        }
        EXPECT_EQ(reload().auditTrail(), std::vector<std::string>{});
    }
}

// A change made only to a drop-down list or a radio button is a change like any other.
TEST_F(Closing, AChoiceOrARadioButtonCountsAsAChange) {
    company.addCustomer("ACME");
    start().menu("Options", "Customers").select("ACME").press("Record").choose("Tax Code", "T0");
    user.press("Close").answer("Are you sure you wish to Exit", "No");
    user.press("Close").answer("Are you sure you wish to Exit", "Yes");

    user.menu("Window", "Close All")
        .menu("Data", "Import")
        .tick("&Transactions")
        .press("Close")
        .answer("Are you sure you wish to Exit", "Yes");
    exit();
}

}  // namespace
}  // namespace app
