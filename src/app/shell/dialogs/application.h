// The running application: its frame, the open books and the user, and the modules that hold its dialogs.
#pragma once

#include <deque>
#include <memory>

#include "app/res/ids/common.h"
#include "app/shell/dialogs/notices.h"
#include "app/shell/rules/books.h"
#include "app/shell/rules/users.h"
#include "app/shell/rules/working_cells.h"
#include "dentry/dialogs.h"

namespace net {
class CNET;
}

namespace app {

using dentry::DialogResult;
using dentry::Event;
using dentry::Form;

constexpr std::string_view kModuleName = "TOLBDE";
constexpr std::string_view kSettingsSection = "Tolbane";

// Posted to the frame, with a window in wParam that is to get the focus once the messages before it are done.
constexpr platform::UINT kFocusWanted = 1232;

enum class Module { Main, Sal, Pur, Nom, Bank, Cash, Stk, Inv, Sop, Pop, Fin, Rep, Doc };
constexpr int kModuleCount = 13;

struct DialogPlace {
    Module module = Module::Main;
    int dialog = 0;
};

// What the password dialog that is running asks for, and whom it has let in.
struct PasswordRequest {
    Books* books = nullptr;
    bool named = false;  // a user's own password, rather than the company's
    User user;
};

struct PendingWarning {
    platform::HWND owner;
    std::string text;
};

struct Application {
    platform::HWND frame;
    platform::HWND client;  // of the MDI dialogs
    bool hosted = false;    // the frame is another program's window
    bool companyOpen = false;
    bool look3dHooked = false;
    std::array<platform::HINSTANCE, kModuleCount> modules;

    Books books;
    User user;
    std::shared_ptr<net::CNET> network;

    // What fields are bound to, besides the company record and their dialog's own buffers.
    records::ListCriteria criteria;  // only its seven records count: switches and file names are in the user's settings
    ReportFieldChoices reportChoices;
    MergeCells mergeCells;

    std::string partialKey;  // goes into a finder as the key to start from, and comes out as the key chosen
    std::string editText;    // what had been typed when a finder was opened

    PasswordRequest passwordRequest;
    std::optional<PendingWarning> deferredWarning;
    std::deque<UpdateBlock> arrivedNotices;
};

Application& application();
// Forgets everything, for a fresh start.
void resetApplication();

Books& books();
platform::HWND frame();
User& LoggedOnUser();

platform::HINSTANCE* moduleHandle(Module module);

// A modal dialog runs to its end first. Without an owner, the frame owns it.
DialogResult openDialog(Module module, int dialog, platform::HWND owner = {});
// None when that dialog is not open.
Form findDialog(int dialog);

std::optional<DialogPlace> finderOf(records::LedgerType ledger);
// Opens the finder of a ledger at the key nearest to `typed`, and gives the key chosen.
std::optional<std::string> chooseFromFinder(platform::HWND owner, records::LedgerType ledger, std::string_view typed);

// The ledger that a dialog belongs to, also when its type is a transaction type.
records::LedgerType NormaliseDialogType(platform::HWND dialog);

// Whether the debug switch of WIN.INI is on.
bool debugSwitchOn();

void RefreshMainCaption();

// Tells the button that closes a dialog, and the framework's own request to close, from other commands.
constexpr bool isCancel(int command) {
    return command == id::Cancel || command == id::CloseAll;
}

}  // namespace app
