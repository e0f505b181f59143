/*
 * Takes the program through starting, logging on, receiving commands and ending. Most tests use
 * the journey's start(), but two call the entry points themselves: STARTUP for a program with its
 * own frame, and STARTAPP with ENDAPP for one inside a host's window. Commands are also posted
 * straight to a window, past the menus, and then need settle() before their effect can be checked.
 */
#include "app/main/start_up.h"

#include "app/main/frame.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/commands.h"
#include "app/shell/rules/passwords.h"
#include "dentry/core/tables.h"
#include "dentry/messages.h"
#include "platform/base/files.h"
#include "platform/base/modules.h"
#include "platform/base/settings.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/seam.h"
#include "support/journey/journey.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using StartUp = support::Journey;

TEST_F(StartUp, GreetsAndThenShowsTheFrameByItself) {
    company.company.name = "Acme Ltd";
    ASSERT_TRUE(company.saveCompany());
    user.run([this] { STARTUP(company.folder() + "/", SW_SHOWNORMAL); });
    // The greeting comes first and goes away without a key press, so the test waits for the title
    // instead of checking it at once.
    EXPECT_TRUE(user.waitUntil([this] { return user.title() == "Tolbane - Acme Ltd"; }));
    EXPECT_FALSE(user.menuEnabled("Features", "Log Off"));

    user.menu("Defaults", "Toolbar");
    // The default asked for is 1, so a 0 can only come from a setting that the menu command has
    // written.
    EXPECT_EQ(GetPrivateProfileInt(kSettingsSection, "Toolbar", 1), 0);
    user.closeWindow().answer("Do you wish to Backup your Data", "Cancel");
    exit();
}

TEST_F(StartUp, SaysWhatIsWrongWithTheFolder) {
    start(company.home().path("nowhere")).answer("Specified data path is invalid");
    EXPECT_FALSE(user.running());
    // A wrong path must only be reported; the program may not create the folder.
    EXPECT_FALSE(folderExists(company.home().path("nowhere")));

    removeFile(company[DataFile::Bank].path);
    start().answer("Could not initialise company\nBANK.DTA");
    EXPECT_FALSE(user.running());
}

TEST_F(StartUp, ClosingTheLogOnLetsNobodyIn) {
    company.company.password = storedPassword("Secret1");
    ASSERT_TRUE(company.saveCompany());
    start();
    // Sends the commands straight to the dialog. OK with no password typed is refused, and
    // CloseAll must end the program instead of passing for a log on.
    user.run([] { findDialog(dlg::LogOn).command(id::Ok); }).answer("You have entered an invalid password");
    user.run([] { findDialog(dlg::LogOn).command(id::CloseAll); });
    EXPECT_FALSE(user.running());
}

TEST_F(StartUp, CommandsAreCheckedHoweverTheyArrive) {
    start().press("Financials");
    user.menu("File", "New Company").answer("This option can not be run with any other windows open");
    // Posting goes round the greyed menu, so the refusal must come from the check made when the
    // command is carried out.
    PostMessage(frame(), dentry::kMenuCommand, cmd::AccessRights, toParam(frame()));
    user.settle().answer("Your access rights do not include this option");
    PostMessage(frame(), WM_COMMAND, 10900);
    user.settle().answer("Sorry This Option is not available yet");
    // A reserved command brings no message: the menu can be used at once afterwards.
    PostMessage(frame(), WM_COMMAND, cmd::Reserved[0]);
    user.settle().menu("Window", "Close All");
    EXPECT_FALSE(user.window("Financials"));
}

// A window comes back by itself, without the one from which it was opened.
TEST_F(StartUp, EveryWindowCanComeBackFromASavedScreen) {
    company.addCustomer("ACME");
    start();
    // Each name is completed to a module such as TolbSAL. The empty one stands for the main
    // module, which is already loaded.
    for (const char* name : {"SAL", "PUR", "NOM", "BANK", "CASH", "FIN", "REP", "DOC", ""}) {
        HINSTANCE module = *name ? LoadLibrary("Tolb" + std::string(name)) : *moduleHandle(Module::Main);
        std::vector<std::string> numbers;
        user.run([&] { numbers = resourceNames(module, "DENTRY"); });
        for (const std::string& text : numbers) {
            const int number = std::stoi(text);
            const auto kind = dentry::readDialogTables(module, number, nullptr)->kind;
            // Only MDI windows that the user may open are tried; the others are passed over.
            if (kind != dentry::WindowKind::Mdi || !mayOpenDialog(number)) continue;
            SCOPED_TRACE("dialog " + text);
            user.run([&] { dentry::ADDENTRY(&module, frame(), number, frame()); });
            EXPECT_TRUE(findDialog(number));
            user.menu("Window", "Close All");
        }
    }
}

TEST_F(StartUp, TheKeysThatChangeWindowsDoNothingInTheGridThatTheyReach) {
    start().press("Nominal").press("Journals").gridLine({"4000", "Goods", "", "10"}).key(VK_UP);
    // Ctrl+F6 moves from the ledger to the journal. If the grid there also took the key, its
    // single line would change in number.
    user.activate("Nominal Ledger").key(VK_F6, support::kControl);
    EXPECT_EQ(user.gridLines().size(), 1u);
    // Ctrl+F4 closes the ledger only, and the journal it uncovers must stay open.
    user.activate("Nominal Ledger").key(VK_F4, support::kControl);
    EXPECT_EQ(user.title(), "Journal Entry");
}

TEST_F(StartUp, AFunctionKeyStartsItsProgramOrSaysWhyNot) {
    std::vector<std::string> started;
    // Follows the WinExec convention, where a result above 31 means success and 2 means file not
    // found.
    desktopSeam().run = [&started](const std::vector<std::string>& command) {
        started.push_back(command.front());
        return command.front() == "CALC.EXE" ? 33 : 2;
    };
    // The desktop's settings, by default; a failure names the setting to change.
    const std::string settings = desktopProgramFor("CONTROL.EXE");
    start().press("Financials").key(VK_F2).key(VK_F11);
    user.answer("File not found\n" + settings + "\n\nChoose another program for F11 under Defaults");
    // The hook holds a reference to started, so it is removed before that vector goes out of
    // scope.
    desktopSeam() = {};
    EXPECT_EQ(started, (std::vector<std::string>{"CALC.EXE", settings}));
}

TEST_F(StartUp, AHostGetsTheCompanyWithoutALogOn) {
    company.company.password = storedPassword("Secret1");
    ASSERT_TRUE(company.saveCompany());
    // The host uses the program's own window procedure, which lets commands posted to the host
    // window reach the program.
    RegisterClass({.lpfnWndProc = MAINWNDPROC, .lpszClassName = "Host"});
    RegisterClass({.lpfnWndProc = DefWindowProc, .lpszClassName = "HostClient"});
    const HWND host = CreateWindow({"Host", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 900, 600});
    const HWND client = CreateWindow({"HostClient", "", WS_CHILD | WS_VISIBLE, 0, 0, 900, 600, host});

    const std::string bank = company[DataFile::Bank].path;
    // With the bank file moved away the first STARTAPP must return false. It must also leave
    // things so that a second call works once the file is back.
    ASSERT_TRUE(renameFile(bank, bank + "~"));
    bool started = true;
    user.run([&] { started = STARTAPP(company.folder(), host, client); }).answer("Could not initialise company");
    EXPECT_FALSE(started);
    ASSERT_TRUE(renameFile(bank + "~", bank));

    ASSERT_TRUE(STARTAPP(company.folder(), host, client));
    PostMessage(host, WM_COMMAND, cmd::TaxCodes);
    user.settle().select("2").press("Edit").fill("Rate", "5").press("OK").press("OK");
    EXPECT_EQ(reload().control.taxCodes[2].rate, 5.0);

    EXPECT_TRUE(ENDAPP());
    // Ending the program must not destroy the host's window, which belongs to the host.
    EXPECT_TRUE(IsWindow(host));
}

}  // namespace
}  // namespace app
