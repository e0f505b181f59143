// What the framework keeps: for the library as a whole, for each application window, and for each open dialog.
// Only the framework's own sources include this.
#pragma once

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

#include "dentry/cards/card_file.h"
#include "dentry/core/tables.h"
#include "dentry/dialogs.h"
#include "dentry/frame.h"
#include "dentry/widgets/colours.h"
#include "dentry/widgets/meter_state.h"
#include "platform/window/hooks.h"

namespace dentry {

struct DEntryState;

// An open dialog. Shared, so that it outlives its window for as long as one of its handlers is running.
struct DialogSlot : DialogTables, std::enable_shared_from_this<DialogSlot> {
    std::shared_ptr<DEntryState> state;
    int number = 0;
    platform::HWND window = kReservedWindow;
    platform::HWND frame;  // the MDI frame, or the caller's window that stands in for one
    platform::HWND owner;
    platform::HWND lastFocus;
    platform::WNDPROC savedProcedure = nullptr;  // of a caller's window
    platform::HICON icon;
    platform::HINSTANCE* library = nullptr;  // null for the client's own dialogs
    platform::SIZE designSize;               // of the client area, and the least it may be
    platform::SIZE growth;                   // beyond that, at the last layout
    std::map<std::type_index, std::shared_ptr<void>> objects;

    bool frameHidden = false;  // until the dialog is ready
    bool openingChild = false;
    bool lookupRunning = false;  // or a grid's check: the frame leaves the focus alone
    bool lookupOpen = false;     // the focus has gone to a look-up dialog: nothing is checked or recorded
    bool checking = false;       // a field check is running: the focus that it moves starts no other
    bool closing = false;
    bool accepted = false;  // it was closed, and not by Cancel

    ControlEntry* control(int id);
    bool growsVertically() const;
    bool growsHorizontally() const;
};

struct DisplayFlags {
    bool colourScheme = false;
    bool smallScreen = false;    // below 600 by 348, or pictures are switched off
    bool lowResolution = false;  // below 640 by 480
    bool fewLines = false;
    bool monochrome = false;
    bool noBitmapDrop = true;
    bool restoringScreens = false;
};

struct HintState {
    HintCards cards;
    bool onDialogs = false;
    bool onControls = false;
    bool onToolbar = false;
};

// The framework's state for one application window.
struct DEntryState : std::enable_shared_from_this<DEntryState> {
    StartOptions options;  // `frame` is the application window; the wallpaper's placement may change
    std::string section;   // of the settings, for the framework's own keys
    platform::HINSTANCE bitmapModule;
    platform::HWND mdiClient;
    platform::WNDPROC mdiClientProcedure = nullptr;
    DisplayFlags display;

    platform::HWND toolbar;
    int toolbarHeight = 0;
    TOOLBARMAP toolbarMap;
    platform::HBITMAP wallpaper;

    ColourTable colours;
    HintState hints;

    MakeFunctionPtrProc makeFunctionPtr = nullptr;
    MakeRecPtrProc makeRecPtr = nullptr;
    GetPopupDlgNoProc getPopupDlgNo = nullptr;
    std::string* keyBuffer = nullptr;
    std::string* editTextBuffer = nullptr;

    std::array<std::shared_ptr<DialogSlot>, kDialogCount> slots;
    std::bitset<kDialogCount> cancelled;
    bool messageBoxUp = false;
    bool closing = false;

    bool hosted() const { return static_cast<bool>(options.hostClient); }
    // Fills the client's edit-text buffer, with at most 50 characters.
    void setEditText(std::string_view text);
    // The dialogs that have a window, in the order of their numbers.
    std::vector<std::shared_ptr<DialogSlot>> openDialogs() const;
};

// What all application windows share.
struct LibraryState {
    std::vector<std::shared_ptr<DEntryState>> started;
    std::map<platform::HWND, std::weak_ptr<DialogSlot>> slotsByWindow;
    DialogSlot* opening = nullptr;  // the dialog that kReservedWindow stands for
    platform::HWND enterWindow;     // the face of the picture button on which Enter went down
    bool enterUnanswered = false;   // Enter is down, and no default button has been sent its command yet
    MeterState meter;
    platform::HHOOK keyboardHook;
    platform::HHOOK messageHook;
    platform::HICON icon;

    int textHeight = 0;
    int fieldHeight = 0;
    platform::SIZE fieldMargins;
    platform::HFONT fieldFont, fieldBoldFont, buttonFont, childFont, scriptFont, romanFont, smallRomanFont;
};

LibraryState& library();

// The property of the application window that holds its state.
constexpr std::string_view kStateProperty = "DENTRY";
constexpr std::string_view kFrameworkDialogClass = "~KDialog";

// Holds a flag up for a scope.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    ~Raised() { flag_ = before_; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
    bool before_;
};

// The state of the application that a window belongs to, or null.
DEntryState* stateOf(platform::HWND window);
// A dialog's slot, or null for any other window; requireSlot signals JUX then.
DialogSlot* slotOf(platform::HWND dialog);
DialogSlot* requireSlot(platform::HWND dialog);

// filterCharacter for an edit control as it stands. `kind` is the field's, or that of the grid's current column.
char FilterFieldChar(platform::HWND edit, char character, FieldKind kind, bool inGrid);

// Prepares a device context for painting a control of a WM_CTLCOLOR type, and answers with the index of its brush.
int ChooseCtlColor(const DEntryState& state, platform::HWND dialog, platform::HDC dc, int type, platform::HWND control);

}  // namespace dentry
