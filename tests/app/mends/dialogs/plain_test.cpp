// Keys and commands do what the help says they do.
#include "app/shell/dialogs/programs.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/seam.h"
#include "platform/window/input.h"
#include "support/journey/journey.h"

using namespace platform;

using namespace records;

namespace app {
namespace {

using Plain = support::Journey;

// F2 brings forward the calculator that is open, and starts one only when there is none.
TEST_F(Plain, F2BringsTheOpenCalculatorForward) {
    std::vector<std::string> started, raised;
    bool open = false;
    platform::desktopSeam().run = [&](const std::vector<std::string>& command) {
        started.push_back(command.front());
        open = true;
        return platform::kExecStarted;
    };
    platform::desktopSeam().raise = [&](std::string_view title) {
        raised.emplace_back(title);
        return open;
    };
    start().key(platform::VK_F2).key(platform::VK_F2).key(platform::VK_F2);
    platform::desktopSeam() = {};
    EXPECT_EQ(started, std::vector<std::string>{"CALC.EXE"});
    EXPECT_EQ(raised, std::vector<std::string>(3, "Calculator"));
}

// Shift held as File > Exit is chosen keeps the open windows for the next start, as it does with the close box.
TEST_F(Plain, ShiftWithExitKeepsTheWindowsForTheNextStart) {
    start().press("Customers").key('F', support::kAlt).key('X', support::kShift);
    EXPECT_TRUE(user.running());
    exit();
    start();
    EXPECT_TRUE(user.window("Customers"));
    exit();
}

// The programs and the port start as this desktop's own, and a program that cannot be started names its setting.
TEST_F(Plain, ProgramsAreTheDesktopsOwnAndAFailureNamesItsSetting) {
    setenv("VISUAL", "my-editor --wait", 1);
    EXPECT_EQ(kEditorSetting.value(), "my-editor --wait");
    unsetenv("VISUAL");
    EXPECT_NE(kF11Setting.value(), "CONTROL.EXE");
    EXPECT_TRUE(kModemSetting.value().starts_with("/dev/tty")) << kModemSetting.value();

    company.addCustomer("ACME");
    setenv("EDITOR", "missing-editor", 1);
    platform::desktopSeam().run = [](const std::vector<std::string>&) { return platform::kExecFileNotFound; };
    start().menu("Options", "Customers").select("ACME").press("Record").press("Memo");
    user.answer("Choose another program for Editor under Defaults > Company Preferences");
    unsetenv("EDITOR");
    platform::desktopSeam() = {};
}

}  // namespace
}  // namespace app
