// The one procedure of every dialog: it sets the fields up, routes messages to the client's handlers, and supplies
// the behaviour for which the client has none.

#include <algorithm>

#include "dentry/core/internals.h"
#include "dentry/fields.h"
#include "dentry/services.h"
#include "dentry/widgets/hosting.h"
#include "platform/controls/button.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {

namespace {

constexpr LPARAM kHighestLibraryIndex = 0xFFFF;  // anything above is an address

// When the client gave no makeRecPtr, every grid field is told that it has no storage.
void bindColumns(const DialogSlot& slot) {
    const auto fieldStorage = [&](int field) {
        return slot.state->makeRecPtr ? slot.state->makeRecPtr(slot.window, field) : nullptr;
    };
    for (const ControlEntry& row : slot.controls) {
        const HWND control = GetDlgItem(slot.window, row.id);
        if (row.kind() == FieldKind::Grid) bindGrid(control, row.gridTable, fieldStorage);
        if (row.kind() == FieldKind::ListView) bindListView(control, row.listColumns, row.rowCallback);
        if (row.kind() == FieldKind::Graph) bindGraph(control, row.graphCallback);
    }
}

// The dialog is measured before the field controls are touched. The change callbacks run before
// the columns are bound, each with its control's id in wParam. kLayOut is sent, not posted, so the
// client has handled it before its own WM_INITDIALOG handler runs.
void setUp(DialogSlot& slot, LPARAM lParam) {
    measureDialog(slot);
    SubclassFieldControls(slot);
    PrepareFieldControls(slot);
    for (const ControlEntry& row : slot.controls) {
        if (row.change) row.change({slot.window, WM_INITDIALOG, static_cast<WPARAM>(row.id), lParam, true});
    }
    bindColumns(slot);
    SHOWDIALOG(slot.window);
    RESETMODIFYFLAGS(slot.window);
    placeFooters(slot);
    SendMessage(slot.window, kLayOut, 0, lParam);
}

// Enter sends the command of the default button, and leaves the focus where it is.
bool isSentByEnter(const DialogSlot& slot, const Event& event) {
    return event.notification() == BN_CLICKED && event.id() == SendMessage(slot.window, DM_GETDEFID) &&
           std::exchange(library().enterUnanswered, false);
}

bool enterMayAct(DialogSlot& slot, int command) {
    // On a picture button, Enter presses that button instead, when the key is released.
    if (library().enterWindow || (slot.frame && IsIconic(slot.frame))) return false;
    // Like a click on the button, it must not get round the check of the field that is being typed into; and
    // that check may grey the button.
    const HWND button = GetDlgItem(slot.window, command);
    // Cancel skips the check, so a dialog can be left while a field holds something invalid. A
    // command without a control of its own also passes.
    return command == IDCANCEL || !button || (checkFocusedField(slot) && IsWindowEnabled(button));
}

// What happens to a command before the client sees it. True when the client is not to see it at all.
bool interceptCommand(DialogSlot& slot, const Event& event) {
    if (isSentByEnter(slot, event) && !enterMayAct(slot, event.id())) return true;
    // A dialog being destroyed still gets notifications from its controls, and these must no
    // longer act on its fields.
    if (!slot.closing) HandleFieldNotification(slot, event);
    if (slot.frame) rememberFocus(slot);

    // Menu commands are passed on to the frame by posting, and still reach the client's handlers
    // here because the result stays false.
    if (event.id() >= kFirstMenuCommand && event.id() <= kLastMenuCommand) {
        PostMessage(slot.state->options.frame, kMenuCommand, event.wParam, toParam(slot.window));
    } else {
        requestLookups(slot, event.id());
    }
    return false;
}

// The first row with the key wins, so a later duplicate is never reached. The pointer is good only
// while the table is unchanged.
const HandlerEntry* findHandler(const std::vector<HandlerEntry>& table, int key) {
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.key == key; });
    return found == table.end() ? nullptr : &*found;
}

// A row for the command's own id goes before a row for WM_COMMAND as a whole.
const HandlerEntry* handlerFor(const DialogSlot& slot, const Event& event) {
    const HandlerEntry* row = event.message == WM_COMMAND ? findHandler(slot.commands, event.id()) : nullptr;
    return row ? row : findHandler(slot.messages, event.message);
}

LRESULT colourControl(const DEntryState& state, const Event& event) {
    if (!state.display.colourScheme) return 0;
    const int brush =
        ChooseCtlColor(state, event.dialog, HDC::from(event.wParam), HIWORD(event.lParam), HWND::from(event.lParam));
    return toParam(state.colours.brushes[brush]);
}

// lParam carries either a library's index or its instance handle: 12 is taken as an index, 0x10000
// or a negative value as a handle.
void openFromMessage(const DialogSlot& slot, const Event& event) {
    const HWND frame = slot.state->options.frame;
    if (event.lParam >= 0 && event.lParam <= kHighestLibraryIndex) {
        ADDENTRY(static_cast<int>(event.lParam), slot.window, event.id(), frame);
    } else {
        ADDENTRY(fromParam<HINSTANCE>(event.lParam), slot.window, event.id(), frame);
    }
}

// Reached only when the client has no row for the message. A client that handles WM_SIZE, for
// instance, also takes over the layout done here.
LRESULT handleByDefault(DialogSlot& slot, const Event& event) {
    const HWND dialog = slot.window;
    switch (event.message) {
        case WM_INITDIALOG: return 1;
        case WM_COMMAND:
            if (event.id() == IDOK || event.id() == IDCANCEL || event.id() == kCloseCommand) ENDENTRY(event);
            return 0;
        // Closing by the window's menu becomes a Cancel command, so it passes through
        // interceptCommand and the client's handler like the button.
        case WM_CLOSE: SendMessage(dialog, WM_COMMAND, IDCANCEL); return 1;
        case WM_SIZE:
            // A minimized window has no useful client area, and a layout for it would put every
            // control back to its design place.
            if (event.wParam == SIZE_MINIMIZED) return 0;
            CloseComboDropDowns(slot);
            LayoutDialogControls(slot);
            return 0;
        case WM_GETMINMAXINFO:
            if (slot.kind != WindowKind::Mdi) limitSize(slot, dialog, *fromParam<MINMAXINFO>(event.lParam));
            return 0;
        case WM_SETTEXT:
            if (slot.frame) SendMessage(slot.frame, WM_SETTEXT, event.wParam, event.lParam);
            return 0;
        // A result of 1 claims that the background has been erased, so nothing paints it.
        case WM_ERASEBKGND: return slot.kind == WindowKind::Unerased;
        case WM_CTLCOLOR: return colourControl(*slot.state, event);
        case WM_SYSCOLORCHANGE: SETKESTCOLORS(KESTCOLORSON(dialog), dialog); return 0;
        case WM_QUERYDRAGICON: return toParam(slot.iconName.empty() ? slot.state->options.icon : slot.icon);
        case kDialogShown: UpdateWindow(dialog); return 1;
        case kOpenDialog: openFromMessage(slot, event); return 1;
        case kOpenLookup: runLookup(slot, event.id(), LOWORD(event.lParam), HIWORD(event.lParam)); return 1;
        case kShowFrame: showFrame(slot, event.id()); return 1;
        default: return 0;
    }
}

}  // namespace

LRESULT MAINDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogSlot* found = slotOf(dialog);
    if (!found) return 0;
    // A handler may end the dialog, and FreeDialogSlot runs below; this share keeps the slot alive
    // until the procedure returns.
    const std::shared_ptr<DialogSlot> slot = found->shared_from_this();
    const Event event{dialog, message, wParam, lParam};

    if (message == WM_INITDIALOG) setUp(*slot, lParam);
    if (message == WM_COMMAND && interceptCommand(*slot, event)) return 1;
    // Set before the client's handler runs, so commands arriving during the destruction already
    // find it.
    if (message == WM_DESTROY) slot->closing = true;

    const HandlerEntry* row = handlerFor(*slot, event);
    // A row without a handler silences the message: the result is 0 and the default behaviour is
    // skipped too.
    const LRESULT result = !row ? handleByDefault(*slot, event) : row->handler ? row->handler(event) : 0;

    // Posted so that it arrives after WM_INITDIALOG has been answered and the dialog can be on the
    // screen.
    if (message == WM_INITDIALOG && slot->kind == WindowKind::Modal) PostMessage(dialog, kDialogShown);
    // WM_NCDESTROY is the last message a window gets, so the slot goes only after the handler has
    // seen it. Anything that finds no slot is answered with 0 above.
    if (message == WM_NCDESTROY) FreeDialogSlot(*slot);
    return result;
}

}  // namespace dentry
