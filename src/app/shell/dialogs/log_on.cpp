/*
 * Logs users on and brings the shell into line with the user and company that result. Each
 * password dialog works on one shared request, application().passwordRequest: ask fills it before
 * the dialog opens and empties it afterwards, and the dialog's functions read it in between. The
 * user who comes out goes through continueAs, which restarts the network and then calls
 * followCompany and followSettings for criteria, menus and appearance. Only one request can be
 * open at a time.
 */
#include "app/shell/dialogs/log_on.h"

#include <utility>

#include "app/res/ids/company.h"
#include "app/res/texts/users.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/commands.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/user_settings.h"
#include "app/shell/rules/folders.h"
#include "dentry/frame.h"
#include "dentry/services.h"
#include "look3d/look3d.h"
#include "net/client.h"
#include "platform/base/paths.h"
#include "platform/controls/edit.h"
#include "platform/window/metrics.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

constexpr UINT kTimer = 1;
constexpr UINT kSplashTick = 10;  // milliseconds
constexpr UINT kSpinnerTick = 1000;
// 30 ticks of 10 milliseconds keep the picture up for about 300 milliseconds.
constexpr int kSplashTicks = 30;
constexpr int kTicksPerTurn = 5;

// The ticks are counted for the spinner as well; running is set only when the dialog is to close
// by itself.
struct Splash {
    bool running = false;
    int ticks = 0;
};

// Gives the user the dialog settled on, or nothing when it was cancelled. Either way the exchange
// leaves an empty request behind, so no password stays in it.
std::optional<User> ask(int dialog, HWND owner, PasswordRequest request) {
    application().passwordRequest = std::move(request);
    const bool accepted = openDialog(Module::Main, dialog, owner) == DialogResult::Accepted;
    const PasswordRequest answered = std::exchange(application().passwordRequest, {});
    return accepted ? std::optional(answered.user) : std::nullopt;
}

// A request without a name: what is typed is compared with the supervisor's password.
PasswordRequest companyPasswordOf(Books& company) {
    return {&company, false, supervisorOf(company.company)};
}

// With nothing to ask, the dialog shrinks to its picture and goes by itself.
void startSplash(Form dialog) {
    for (const int control : {id::Status, id::Password, id::Ok, id::Cancel}) dialog.show(control, false);
    const RECT logo = rectInParent(dialog.control(id::Logo));
    // Leaves as much room below the picture as above it. With a client height of 300 and a logo
    // from 10 to 110, 180 is spare, and 10 of the remaining 120 lie below the logo.
    const int spare = GetClientRect(dialog).height() - logo.bottom - logo.top;
    RECT place = GetWindowRect(dialog);
    place.bottom -= spare;
    MoveWindow(dialog, place);

    dialog.state<Splash>().running = true;
    // The buttons are hidden by now, so without a timer nothing would close the dialog. Ok is then
    // posted at once and passes, as the empty field equals the empty password.
    if (SetTimer(dialog, kTimer, kSplashTick)) return;
    WarningBox(dialog, msg::TimerError);
    dialog.postCommand(id::Ok);
}

int PASSWORD_INIT(const Event& event) {
    const Form dialog = event.dialog;
    const PasswordRequest& request = application().passwordRequest;
    const bool spins = dialog.dialogNumber() != dlg::PasswordEntry && GetSystemMetrics(SM_DEBUG);
    if (spins) dialog.show(id::FirstSpinner);
    // A named request is judged by CheckLogon on Ok, so the splash and the password tests below do
    // not concern it.
    if (request.named) return 1;

    if (request.user.password.empty() && dialog.dialogNumber() == dlg::LogOn) {
        startSplash(dialog);
    } else {
        dialog.enable(id::Ok, request.user.password.empty());
        if (spins) SetTimer(dialog, kTimer, kSpinnerTick);
    }
    return 1;
}

int PASSWORD_TIMER(const Event& event) {
    Splash& splash = event.dialog.state<Splash>();
    ++splash.ticks;
    // The pictures change places every 5 ticks: at tick 5 the quotient is 1 and the second shows,
    // at tick 10 it is 2 and the first is back.
    if (GetSystemMetrics(SM_DEBUG) && splash.ticks % kTicksPerTurn == 0) {
        const bool second = splash.ticks / kTicksPerTurn % 2 != 0;
        event.dialog.show(id::FirstSpinner, !second);
        event.dialog.show(id::SecondSpinner, second);
    }
    // Tests for equality, so that Ok is posted once even if more ticks arrive before the dialog
    // has closed.
    if (splash.running && splash.ticks == kSplashTicks) event.dialog.postCommand(id::Ok);
    return 1;
}

// The log-on takes the colours of every other dialog.
int PASSWORD_COLOR(const Event& event) {
    // In this message the high word of lParam tells the kind of control. Zero leaves the colours
    // as they are, which edit fields always get.
    const bool isPaper = HIWORD(event.lParam) == CTLCOLOR_EDIT;
    return isPaper || !dentry::KESTCOLORSON(frame()) ? 0 : toParam(dentry::GETMAINBRUSH(frame()));
}

bool isLetIn(Form dialog) {
    PasswordRequest& request = application().passwordRequest;
    const std::string typed = dialog.text(id::Password);
    Outcome outcome = typed == request.user.password ? done() : refused(msg::InvalidPassword);
    // For a named request CheckLogon's verdict replaces the comparison above. A dialog without a
    // name field uses the name already in the request.
    if (request.named) {
        const std::string name = dialog.has(id::LogonName) ? dialog.text(id::LogonName) : request.user.name;
        outcome = CheckLogon(*request.books, name, typed, request.user);
    }
    if (outcome) return true;

    showBox(dialog, outcome.message.text, msg::ApplicationTitle, MB_ICONSTOP);
    // Puts the focus on the field to be corrected, the name only if the dialog has one.
    const bool isNameWrong = outcome.message == msg::InvalidLogonName && dialog.has(id::LogonName);
    dialog.focus(isNameWrong ? id::LogonName : id::Password);
    return false;
}

int PASSWORD_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    const PasswordRequest& request = application().passwordRequest;
    if (isCancel(event.id())) {
        dialog.cancel();
    } else if (event.id() == id::Ok) {
        if (isLetIn(dialog)) dialog.accept();
    } else if (event.notification() == EN_CHANGE) {
        // Ok follows the name in a named request, which may have an empty password; the line below
        // serves the other requests.
        if (event.id() == id::LogonName) dialog.enable(id::Ok, !dialog.text(id::LogonName).empty());
        if (!request.named) dialog.enable(id::Ok, dialog.text(id::Password) == request.user.password);
    }
    return 0;
}

// Also called for Abandon, where it puts the stored name and password back over what was typed.
// The 0 keeps the focus on the password when the dialog opens.
int CHANGEPASSWORD_INIT(const Event& event) {
    event.dialog.set(id::LogonName, LoggedOnUser().name);
    event.dialog.set(id::Password, LoggedOnUser().password);
    event.dialog.focus(id::Password);
    return 0;
}

int CHANGEPASSWORD_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (event.id() == id::Abandon) CHANGEPASSWORD_INIT(event);
    if (isCancel(event.id())) dialog.cancel();
    if (event.id() == id::Save &&
        showOutcome(dialog, changePassword(books(), LoggedOnUser(), dialog.text(id::Password)))) {
        dialog.accept();
    }
    return 0;
}

// False when the other stations cannot be reached.
bool continueAs(User user) {
    // Set first, because the network is restarted under this user's name.
    LoggedOnUser() = std::move(user);
    const bool connected = application().network->RESTARTNETWORK(serverNameFile(), LoggedOnUser().name);
    // Done even when the connection failed, so the shell matches the new user in either case.
    followCompany();
    return connected;
}

// Reloads the company before asking, so the log-on goes by its stored settings. If the other
// stations cannot be reached it asks again; cancelling the log-on ends the loop and the program is
// told to exit.
void LogOffAndReconnect(HWND window, int /*command*/) {
    application().network->SHUTDOWNNETWORK();
    (void)books().loadCompany();
    while (const auto user = logOnTo(books(), window, Greeting::None)) {
        if (continueAs(*user)) return;
    }
    PostMessage(frame(), WM_COMMAND, cmd::ExitUnasked);
}

const Handlers kHandlers{
    {Fn::PASSWORD_INIT, PASSWORD_INIT},
    {Fn::PASSWORD_TIMER, PASSWORD_TIMER},
    {Fn::PASSWORD_COLOR, PASSWORD_COLOR},
    {Fn::PASSWORD_COMMAND, PASSWORD_COMMAND},
    {Fn::CHANGEPASSWORD_INIT, CHANGEPASSWORD_INIT},
    {Fn::CHANGEPASSWORD_COMMAND, CHANGEPASSWORD_COMMAND},
};
const CommandHandler kLogOff{cmd::LogOff, LogOffAndReconnect};

}  // namespace

// Named users get their own dialog whatever the greeting. Otherwise the user is the supervisor,
// and without the picture a company that has no password asks nothing.
std::optional<User> logOnTo(Books& company, HWND owner, Greeting greeting) {
    if (company.company.namedUsers) return ask(dlg::NamedLogOn, owner, {&company, true});
    if (greeting == Greeting::Picture) return ask(dlg::LogOn, owner, companyPasswordOf(company));
    return confirmCompanyPassword(company, owner) ? std::optional(supervisorOf(company.company)) : std::nullopt;
}

bool confirmCompanyPassword(Books& company, HWND owner) {
    if (!CompanyPasswordSet(company)) return true;
    // The order matters: the request is built only after the reload, so it holds the password as
    // now stored. A failed reload counts as not confirmed.
    return company.loadCompany() && ask(dlg::PasswordEntry, owner, companyPasswordOf(company));
}

bool confirmUser(HWND owner) {
    if (!books().company.namedUsers) return confirmCompanyPassword(books(), owner);
    // The supervisor's password is the company's, so it is looked up there and not in the user's
    // record. Whoever has none is confirmed without a dialog.
    const bool hasPassword = IsSupervisor() ? CompanyPasswordSet(books()) : !LoggedOnUser().password.empty();
    return !hasPassword || ask(dlg::PasswordEntry, owner, {&books(), true, LoggedOnUser()});
}

// Unhooks before hooking again, so repeated calls never stack hooks. A failed hook is remembered
// as off and is not undone later.
void use3DLook(bool on) {
    bool& hooked = application().look3dHooked;
    if (hooked) look3d::UNHOOK3DTASK();
    hooked = on && look3d::HOOK3DTASK();
}

void followSettings() {
    RefreshMainCaption();
    ApplyMenuRights();
    // A hosted shell takes the caption and the menu rights, and leaves the look and the quick
    // cards alone.
    if (application().hosted) return;
    use3DLook(Get3DSetting());
    dentry::DESHOWTOOLBARQCARDS(GetQuickCardSetting(QuickCard::Toolbar), frame());
    dentry::DESHOWDIALOGQCARDS(GetQuickCardSetting(QuickCard::Dialogs), frame());
    dentry::DESHOWCONTROLQCARDS(GetQuickCardSetting(QuickCard::Controls), frame());
}

void followCompany() {
    LoadCriteriaRecords();
    (void)books().loadControl();
    followSettings();
    if (!application().hosted) showWallpaper();
}

bool changeCompany(const std::string& folder, User user) {
    // A copy, since opening the other folder changes what books() reports. It is the way back if
    // that folder does not open, and the user then stays as before.
    const std::string present = books().folder();
    if (!books().open(fullPath(folder))) {
        (void)books().open(present);
        return false;
    }
    tellOfChangeCutOff(frame());
    // The result is dropped: the company has changed even if the other stations cannot be reached.
    continueAs(std::move(user));
    return true;
}

// Depends on the company now open, so continueAs must run after the books have been opened.
std::string serverNameFile() {
    return CompanyFolderPath(books(), "SERVER.NAM", FolderKind::Data);
}

}  // namespace app
