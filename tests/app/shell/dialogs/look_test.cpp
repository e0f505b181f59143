/*
 * Walks through the shell's main dialogs in one session and saves a picture of each under
 * /tmp/shell-shots. No picture is compared with another. The steps depend on each other, as each
 * dialog is closed before the next menu choice.
 */
#include "support/journey/journey.h"
using Look = support::Journey;
TEST_F(Look, All) {
    auto shot=[&](const char* n){ user.screenshot(std::string("/tmp/shell-shots/")+n+".png"); };
    start(); shot("frame");
    user.menu("Defaults","Company Preferences"); shot("prefs"); user.press("Defaults"); shot("defaults");
    // Access Rights is turned on and saved here because the steps further down open that dialog
    // from the Defaults menu.
    user.tick("Access Rights").press("OK").press("Save");
    for (auto n : {"Customer Defaults","Supplier Defaults","Tax Codes","Currency","Departments","Control Accounts","Update Defaults"}) { user.menu("Defaults",n); shot(n); user.press("Cancel"); }
    user.menu("File","New Company"); shot("new"); user.press("Cancel");
    user.menu("File","Open Company").answer("No other"); shot("open"); user.press("Cancel");
    user.menu("Help","About"); shot("about"); user.press("OK");
    user.menu("Defaults","Access Rights").press("New").fill("Logon Name","ANN").fill("Password","pw"); shot("newuser"); user.press("Save").press("Close");
    user.press("Modules"); user.select("Cash").tick("No Access"); shot("modules"); user.press("OK");
    // Pressing Screens with nothing chosen brings a message first. The double click then goes to a
    // fixed point in control 236, so a change to its layout or font can make it miss.
    user.press("Screens").answer("select a module"); user.doubleClick(user.control(236),{80,35}); shot("tree"); user.press("Screens"); shot("screens"); user.press("Cancel").press("Close");
    user.menu("Options","Financials"); shot("fin"); user.press("Layout"); shot("cat"); user.press("Edit"); shot("catedit"); user.press("Cancel").press("Close").press("Close");
    user.menu("Features","Log Off"); shot("logon"); user.press("Cancel");
}
