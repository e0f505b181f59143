/*
 * Handles the messages of the frame window. MAINWNDPROC first takes what must work even without an
 * MDI client, then the window messages that need one, then passes the rest to onRequest and at
 * last to DefFrameProc. Menu commands go through onCommand, which answers the frame's own and
 * dispatches the others. Closing runs from WM_CLOSE through cmd::Exit to closeFrame, whose
 * DestroyWindow brings WM_DESTROY and so shutDown.
 */
#include "app/main/frame.h"

#include "app/res/texts/frame.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/commands.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/log_on.h"
#include "app/shell/dialogs/programs.h"
#include "dentry/fields.h"
#include "dentry/frame.h"
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "kit/utils/dates.h"
#include "net/client.h"
#include "platform/desktop/help.h"
#include "platform/window/input.h"
#include "platform/window/mdi.h"
#include "platform/window/menu.h"
#include "print/print.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

void closeFrame() {
    dentry::CLOSEALLDIALOGS(frame());
    DestroyWindow(frame());
}

bool AskQuitProgram() {
    return AskYesNoById(GetLastActivePopup(frame()), msg::QuitQuestion);
}

// Offers a backup. False when the user would rather stay.
bool takeLeave() {
    // No is the default button, so pressing Enter leaves without a backup.
    const UINT style = MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2;
    const int answer = showBox(frame(), msg::BackupQuestion.text, msg::ApplicationTitle, style);
    if (answer == IDYES) DispatchMenuCommand(frame(), cmd::Backup);
    // How the backup went is not looked at; Cancel alone keeps the frame open.
    return answer != IDCANCEL;
}

// Answers WM_QUERYENDSESSION, where false asks the desktop to stay. The frame and its popups are
// then brought back into view, with the focus on the one last active.
bool mayEndWithTheDesktop() {
    if (AskQuitProgram()) return true;
    ShowWindow(frame(), SW_SHOWNORMAL);
    ShowOwnedPopups(frame(), true);
    SetFocus(GetLastActivePopup(frame()));
    return false;
}

void onCommand(int command) {
    const HWND client = application().client;
    switch (command) {
        // Closes without a question. runInFrame posts this when the company could not be opened or
        // the user did not log on.
        case cmd::ExitUnasked: return closeFrame();
        case cmd::Exit:
            if (dentry::CHECKIFSAVE(frame())) return;  // with Shift held, as the frame's close box
            // The order matters: windows with changes are dealt with before the backup is offered,
            // and a refusal at either step keeps the frame open. Without an open company there is
            // nothing to ask.
            if (!application().companyOpen || (dentry::DECLOSEMODIFIEDCHILDREN(frame()) && takeLeave())) closeFrame();
            return;
        case cmd::Toolbar: return showToolbar(!(GetMenuState(GetMenu(frame()), cmd::Toolbar) & MF_CHECKED));
        case cmd::MinimiseAll: return dentry::DEMINIMISEALL(frame());
        case cmd::CloseAllWindows:
            if (dentry::DECLOSEMODIFIEDCHILDREN(frame())) dentry::DECLOSEALLCHILDREN(frame());
            return;
        case cmd::Tile: SendMessage(client, WM_MDITILE); return;
        case cmd::Cascade: SendMessage(client, WM_MDICASCADE); return;
        case cmd::ArrangeIcons: SendMessage(client, WM_MDIICONARRANGE); return;
    }
    if (command >= dentry::kFirstMenuCommand && command <= dentry::kLastMenuCommand) {
        DispatchMenuCommand(frame(), command);
    } else if (client) {
        // Other commands include the picks from the list of windows, which DefFrameProc turns into
        // the activation of an MDI child.
        DefFrameProc(frame(), client, WM_COMMAND, command, 0);
    }
}

void onFunctionKey(UINT key, HWND dialog) {
    switch (key) {
        case VK_F1: DispatchMenuCommand(frame(), cmd::HelpIndex); break;
        case VK_F2: ShowCalculator(); break;
        case VK_F3:
        case VK_F6:
        case VK_F7:
        case VK_F9:
            // Sent to the frame, the key would just come back here through onRequest.
            if (dialog != frame()) SendMessage(dialog, dentry::kFunctionKey, key);
            break;
        case VK_F11:
        case VK_F12: RunFunctionKeyProgram(key); break;
    }
}

// In a grid the date goes into the cell being edited and the cell is then left. In a plain field
// the dialog is saved after the text is set, so that it holds the new date before the focus moves
// on.
void enterToday(HWND dialog, int field) {
    const std::string today = utils::DATENUMBERTOFULLSTRING(utils::GETSYSTEMDATE());
    const HWND control = GetDlgItem(dialog, field);
    if (isOfClass(control, dentry::kGridClass)) {
        dentry::FEFSETEDITTEXT(control, today);
        dentry::FEFCELLMOVE(control, dentry::CellMove::NextCell);
    } else {
        SetWindowText(control, today);
        dentry::SAVEDIALOG(dialog);
        SendMessage(dialog, WM_NEXTDLGCTL);
    }
}

// The title bar is the desktop's, so a passing status takes the place of the caption.
void DrawCaptionText(Msg status) {
    SetWindowText(frame(), status.text);
}

// What the framework, the network client and the application's own dialogs ask for. False for any other message.
bool onRequest(UINT message, WPARAM wParam, LPARAM lParam) {
    // Good for requests that carry a number. Those that carry a window in wParam must use the
    // whole of it, as the cases for kMdiDialogClosed and kFocusWanted do.
    const int number = LOWORD(wParam);
    switch (message) {
        case dentry::kOpenDialog: dentry::ADDENTRY(fromParam<HINSTANCE>(lParam), frame(), number, frame()); break;
        case dentry::kFunctionKey: onFunctionKey(number, HWND::from(lParam)); break;
        case dentry::kMenuCommand: DispatchMenuCommand(HWND::from(lParam), number); break;
        case dentry::kTodayWanted: enterToday(HWND::from(lParam), number); break;
        case dentry::kMdiDialogClosed: SendMessage(application().client, WM_MDIDESTROY, wParam); break;
        case kFocusWanted: SetFocus(HWND::from(wParam)); break;
        case kDeferredWarning: showDeferredWarning(); break;
        case kNoticeArrived: handleArrivedNotice(); break;
        case net::kReconnecting: DrawCaptionText(msg::ConnectingToServer); break;
        case net::kReconnected: RefreshMainCaption(); break;
        default:
            if (message < net::kFirstNetworkEvent || message > net::kLastNetworkEvent) return false;
            // An event that comes before the network starts, or after shutDown has let it go, is
            // dropped but still counts as handled.
            if (application().network) application().network->NETWORKMESSAGE(message, wParam, lParam);
    }
    return true;
}

void ReleaseCompanyFiles() {
    // Every action has flushed what it wrote and warned if the disk did not confirm it; this only closes the files.
    (void)flushFiles(books().files);
    for (recfile::FileControlBlock& file : books().files.blocks) FILECLOSE(file);
}

// Posted rather than sent, so the command that asked for it returns before the frame starts to
// close.
void PostFrameClose(HWND /*window*/, int /*command*/) {
    PostMessage(frame(), WM_CLOSE);
}

const CommandHandler kExit{cmd::Exit, PostFrameClose};

}  // namespace

LRESULT MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND client = application().client;
    // While CreateWindow is still running, frame() is not yet set, so the first messages of the
    // new window take this way.
    if (window != frame()) return DefFrameProc(window, {}, message, wParam, lParam);

    switch (message) {
        case WM_COMMAND: onCommand(LOWORD(wParam)); return 0;
        case WM_CLOSE:
            // Posts the command instead of closing, so the close box and the menu ask the same
            // questions.
            if (!dentry::CHECKIFSAVE(window)) PostMessage(window, WM_COMMAND, cmd::Exit);
            return 0;
        case WM_QUERYENDSESSION: return mayEndWithTheDesktop();
        case WM_DESTROY:
            shutDown();
            // In a host the message loop is not ours to end; startInHost never runs one.
            if (!application().hosted) PostQuitMessage(0);
            return 0;
    }
    // Before startFramework has set the client, and after shutDown has cleared it, the cases below
    // have no MDI client to work on.
    if (!client) return DefFrameProc(window, {}, message, wParam, lParam);

    switch (message) {
        case WM_ACTIVATE:
            if (wParam == WA_INACTIVE) dentry::HIDETHETOOLBARQCARD(window);
            // Leaves the switch without returning, so that the activation still reaches
            // DefFrameProc.
            break;
        case WM_MOVE: dentry::FIXACTIVECOMBOBOXMOVEBUG(window); return 0;
        case WM_SIZE: dentry::DERESIZEMDIWINDOW(window); return 0;
        case WM_GETMINMAXINFO: dentry::MAINWINDOWMINMAX(*fromParam<MINMAXINFO>(lParam), window); return 0;
        case WM_SYSCOLORCHANGE: dentry::SETKESTCOLORS(dentry::KESTCOLORSON(window), window); return 0;
        case WM_QUERYNEWPALETTE:
        case WM_PALETTECHANGED: return dentry::DEPALETTEMESSAGE(window, message, wParam, lParam);
    }
    return onRequest(message, wParam, lParam) ? 0 : DefFrameProc(window, client, message, wParam, lParam);
}

// The check mark is also the record of whether the bar is shown: onCommand reads it to toggle. Bar
// and mark must change together.
void showToolbar(bool shown) {
    CheckMenuItem(GetMenu(frame()), cmd::Toolbar, shown ? MF_CHECKED : MF_UNCHECKED);
    dentry::DESHOWBAR(shown, frame());
}

// Reached from WM_DESTROY and from ENDAPP. The framework and the network go before the company's
// files are closed, so that neither is left running on closed files.
void shutDown() {
    Application& running = application();
    closeHelp();
    print::PRINTCLOSE();
    if (running.client) dentry::DEEND(running.frame);
    // Keeps a second call from ending the framework again, and sends later frame messages to the
    // default handling.
    running.client = {};
    use3DLook(false);
    running.network.reset();
    running.companyOpen = false;
    ReleaseCompanyFiles();
}

}  // namespace app
