// The MDI frames: each carries the caption and border of the one dialog that fills it.

#include <algorithm>

#include "dentry/core/internals.h"
#include "dentry/fields.h"
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "dentry/widgets/table_metrics.h"
#include "platform/base/settings.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/window/input.h"
#include "platform/window/mdi.h"
#include "platform/window/metrics.h"

using namespace platform;

namespace dentry {

namespace {

// Pixels left free below a list dialog that freshPlace stretches towards the bottom of the MDI
// client.
constexpr int kWorkspaceMargin = 8;

// Null for a window that carries no slot. The caller's copy shares ownership, so the slot outlives
// the window data if the frame goes meanwhile.
std::shared_ptr<DialogSlot> slotInFrame(HWND frame) {
    return GetWindowData<DialogSlot>(frame);
}

// A slot can be attached while its dialog is still being created, when window may hold
// kReservedWindow, or after that dialog has gone. Code that sends messages to the dialog asks here
// first.
bool hasDialog(const std::shared_ptr<DialogSlot>& slot) {
    return slot && slot->window != kReservedWindow && IsWindow(slot->window);
}

// An open MDI child decides by its own state; the MaximizeMDI setting counts only when there is
// none.
bool opensMaximised(const DEntryState& state) {
    if (const HWND active = activeMdiChild(state.mdiClient)) return IsZoomed(active);
    return GetPrivateProfileInt(state.options.applicationName, "MaximizeMDI", 0, state.options.iniFile) == 1;
}

// The least size of the application window that shows all of the active dialog, when that is maximised.
std::optional<SIZE> roomForMaximised(const DEntryState& state) {
    const HWND frame = activeMdiChild(state.mdiClient);
    const auto slot = slotInFrame(frame);
    if (!hasDialog(slot) || slot->frameHidden || !IsZoomed(frame)) return std::nullopt;

    const RECT whole = GetWindowRect(state.options.frame);
    const RECT inside = GetClientRect(frame);
    // What the application window needs around the frame's client area is added to the designed
    // size. With a design 400 wide, an application window of 700 and a frame client area of 640,
    // the least width is 400 + 700 - 640 = 460.
    return SIZE{slot->designSize.cx + whole.width() - inside.width(),
                slot->designSize.cy + whole.height() - inside.height()};
}

// Too narrow or too low, the application window takes exactly the least size, in both directions.
void FitFrameToMaximizedDialog(const DEntryState& state) {
    const std::optional<SIZE> least = roomForMaximised(state);
    const RECT whole = GetWindowRect(state.options.frame);
    // With a least size of 460 x 300, a window of 500 x 280 is too low and becomes 460 x 300, so
    // it can also lose width.
    if (!least || (whole.width() >= least->cx && whole.height() >= least->cy)) return;
    MoveWindow(state.options.frame, whole.left, whole.top, least->cx, least->cy);
}

// Growth in one direction earns a sizing border. The maximise box needs both, because maximising
// stretches the frame both ways.
DWORD frameStyle(const DialogSlot& slot) {
    DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    if (slot.growsVertically() || slot.growsHorizontally()) style |= WS_THICKFRAME;
    if (slot.growsVertically() && slot.growsHorizontally()) style |= WS_MAXIMIZEBOX;
    return style;
}

// For a dialog that has no remembered place: the top left corner of the MDI client. One with a list reaches down to
// the bottom, to show more of its rows.
RECT freshPlace(const DialogSlot& slot, SIZE size) {
    const RECT room = GetClientRect(slot.state->mdiClient);
    const auto isList = [](const ControlEntry& row) { return row.kind() == FieldKind::ListView; };
    // The extra height is at most the dialog's own height, and is cut to whole rows. In a client
    // 500 high, a dialog of 200 has 292 to spare, which is clamped to 200; rows of 16 would make
    // that 192. A dialog taller than the client gets nothing extra, since the negative rest is
    // clamped to 0.
    if (slot.growsVertically() && std::ranges::any_of(slot.controls, isList))
        size.cy += std::clamp(room.bottom - kWorkspaceMargin - size.cy, 0, size.cy) / kListRow * kListRow;
    return RECT{0, 0, size.cx, size.cy};
}

// In the MDI client. A remembered size counts only as far as the controls can follow it.
RECT framePlace(const DialogSlot& slot, const DialogTemplate& layout, DWORD style) {
    // The template is measured in dialog units, so it is converted to pixels and then widened by
    // caption and border. This is the smallest frame that shows every control.
    const RECT least = AdjustWindowRect(MapDialogRect({0, 0, layout.cx, layout.cy}), style, false);
    const std::optional<RECT> saved = rememberedPosition(slot);
    if (!saved) return freshPlace(slot, {least.width(), least.height()});

    // rememberPosition stores screen coordinates, while an MDI child is placed relative to the
    // client.
    const POINT corner = ScreenToClient(slot.state->mdiClient, {saved->left, saved->top});
    const int width = slot.growsHorizontally() ? std::max(saved->width(), least.width()) : least.width();
    const int height = slot.growsVertically() ? std::max(saved->height(), least.height()) : least.height();
    // A corner saved left of or above the client is pulled back to 0, which keeps the caption
    // within reach. For the size, a saved width of 600 against a least of 450 gives 600 if the
    // dialog grows sideways, else 450.
    return RECT{0, 0, width, height}.moved(std::max(corner.x, 0), std::max(corner.y, 0));
}

void createFrame(DialogSlot& slot, const DialogTemplate& layout) {
    const DWORD style = frameStyle(slot);
    const RECT place = framePlace(slot, layout, style);
    MDICREATESTRUCT description{.szClass = kMdiFrameClass,
                                .szTitle = layout.caption,
                                .hOwner = slot.state->options.client,
                                .x = place.left,
                                .y = place.top,
                                .cx = place.width(),
                                .cy = place.height(),
                                .style = style,
                                .lParam = toParam(&slot)};
    // The slot travels in lParam to adoptSlot, which runs on WM_CREATE inside this call. The local
    // description must therefore outlive the call, and it does because the message is sent, not
    // posted. The result is null when the window could not be made.
    slot.frame = HWND::from(SendMessage(slot.state->mdiClient, WM_MDICREATE, 0, toParam(&description)));
}

// Makes a caller's window serve as the frame. Only the size from framePlace is used, as the window
// goes to the corner of its parent. The saved procedure has a second role: showCommandFor,
// closeFrame and MDICHILDWNDPROC tell a borrowed frame from an own one by it.
void borrowFrame(DialogSlot& slot, const DialogTemplate& layout, HWND window) {
    const RECT place = framePlace(slot, layout, GetWindowStyle(window));
    MoveWindow(window, 0, 0, place.width(), place.height());
    slot.frame = window;
    // The slot is attached before the procedure is swapped, so that MDICHILDWNDPROC finds it from
    // its first message on.
    SetWindowData(window, slot.shared_from_this());
    slot.savedProcedure = SubclassWindow(window, MDICHILDWNDPROC);
}

// The reverse order of borrowFrame: the old procedure returns first, so MDICHILDWNDPROC never
// handles this window without its slot. Clearing the data also drops the window's share in the
// slot.
void giveFrameBack(DialogSlot& slot) {
    SubclassWindow(slot.frame, slot.savedProcedure);
    SetWindowData(slot.frame, std::shared_ptr<DialogSlot>());
}

void adoptSlot(HWND frame, const CREATESTRUCT& creation) {
    const auto* description = static_cast<const MDICREATESTRUCT*>(creation.lpCreateParams);
    if (!description || !description->lParam) return;
    DialogSlot& slot = *fromParam<DialogSlot>(description->lParam);
    slot.frame = frame;
    SetWindowData(frame, slot.shared_from_this());
}

// Gives the focus back to the control that rememberFocus noted, or to the dialog itself when that
// control is hidden or disabled.
void restoreFocus(const DialogSlot& slot) {
    if (slot.lookupRunning || slot.closing || IsIconic(slot.frame)) return;
    // A grid's editor is hidden until it has the focus.
    const HWND parent = GetParent(slot.lastFocus);
    const HWND control = isOfClass(parent, kGridClass) ? parent : slot.lastFocus;
    SetFocus(IsWindowVisible(control) && IsWindowEnabled(control) ? slot.lastFocus : slot.window);
}

// A frame of the MDI client's own is maximised like the active one, even when it has no maximise box. A caller's
// window is not the client's child, so it stays as it is.
int showCommandFor(const DialogSlot& slot) {
    const bool ownFrame = !slot.savedProcedure;
    return ownFrame && (IsZoomed(slot.frame) || opensMaximised(*slot.state)) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

// What the frame does about a message once it holds its dialog. True when that is all there is to do.
bool handleForDialog(DialogSlot& slot, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // An open list is a window of its own and would stay behind when the frame moves.
        case WM_MOVE: CloseComboDropDowns(slot); break;
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED) {
                // The focus must be noted before it is taken away. Moving it to the frame raises
                // WM_SETFOCUS, where restoreFocus does nothing because the frame is already
                // iconic.
                rememberFocus(slot);
                SetFocus(slot.frame);
            } else {
                MoveWindow(slot.window, GetClientRect(slot.frame));
                // After an icon is opened again the focus still sits on the frame, so it is passed
                // back to the control.
                if (GetFocus() == slot.frame) restoreFocus(slot);
            }
            break;
        case WM_SETFOCUS: restoreFocus(slot); return true;
        // The dialog decides whether it may close, so the frame's close box only posts a cancel
        // and the default handling, which would destroy the frame, is skipped.
        case WM_CLOSE: PostMessage(slot.window, WM_COMMAND, IDCANCEL); return true;
        case WM_GETMINMAXINFO:
            // A maximised frame takes the size of the client, whatever limits the dialog has.
            if (!IsZoomed(slot.frame)) limitSize(slot, slot.frame, *fromParam<MINMAXINFO>(lParam));
            break;
        case WM_NCACTIVATE:
            if (wParam) {
                FitFrameToMaximizedDialog(*slot.state);
            } else {
                rememberFocus(slot);
            }
            break;
        case WM_DESTROY:
            // Set before the dialog is destroyed, so that focus changes on the way down do not
            // make restoreFocus act on it.
            slot.closing = true;
            DestroyWindow(slot.window);
            break;
    }
    return false;
}

}  // namespace

// A focus outside the dialog leaves the earlier note untouched. For a grid its editor is stored,
// which is why restoreFocus looks at the parent's class.
void rememberFocus(DialogSlot& slot) {
    const HWND focus = GetFocus();
    if (IsChild(slot.window, focus)) slot.lastFocus = isOfClass(focus, kGridClass) ? FEFGETEDITHANDLE(focus) : focus;
}

bool openInFrame(DialogSlot& slot, const DialogTemplate& layout, HWND callersFrame) {
    const DEntryState& state = *slot.state;
    // An own frame stays out of sight until showFrame, so the user does not see the dialog being
    // built. While screens are restored it is shown at once.
    slot.frameHidden = !callersFrame && !state.display.restoringScreens;
    if (callersFrame) {
        borrowFrame(slot, layout, callersFrame);
    } else {
        createFrame(slot, layout);
    }
    if (!slot.frame) return false;
    // Settled before the dialog is created, since its set-up may open or activate other windows.
    const int showCommand = showCommandFor(slot);

    const HWND dialog = createModeless(slot, layout, slot.frame);
    if (slot.closing) return true;  // its own set-up has ended it
    if (!dialog) {
        // Undo on failure: a borrowed window returns to its owner intact, an own one is destroyed
        // through the MDI client.
        if (callersFrame) giveFrameBack(slot);
        if (!callersFrame) SendMessage(state.mdiClient, WM_MDIDESTROY, toParam(slot.frame));
        return false;
    }

    rememberFocus(slot);
    MoveWindow(dialog, GetClientRect(slot.frame));
    ShowWindow(dialog, SW_SHOWNA);
    SHOWDIALOG(dialog);
    SetWindowText(slot.frame, GetWindowText(dialog));
    SendMessage(dialog, kShowFrame, showCommand, toParam(slot.frame));
    if (isOfClass(GetFocus(), "Edit") && GetParent(GetFocus()) == dialog) selectText(GetFocus());
    // Posted, so it is handled only after this function has returned.
    PostMessage(dialog, kDialogShown);
    return true;
}

void showFrame(DialogSlot& slot, int showCommand) {
    // Must come first, or MDICHILDWNDPROC would strip the show flag from the very ShowWindow that
    // follows. The fitting comes after it, because roomForMaximised ignores frames that are hidden
    // or not maximised.
    slot.frameHidden = false;
    ShowWindow(slot.frame, showCommand);
    FitFrameToMaximizedDialog(*slot.state);
    if (!IsChild(slot.window, GetFocus())) restoreFocus(slot);
}

void bringFrameForward(DialogSlot& slot) {
    showFrame(slot, showCommandFor(slot));
}

// The position is saved while the frame still stands. An own frame is left for the application
// window to deal with, through a posted message, so it survives the current call. A borrowed one
// gets its procedure back before the dialog is destroyed, and is asked to close unless the
// framework is hosted.
void closeFrame(DialogSlot& slot) {
    rememberPosition(slot);
    if (!slot.savedProcedure) {
        PostMessage(slot.state->options.frame, kMdiDialogClosed, toParam(slot.frame), slot.number);
        return;
    }
    giveFrameBack(slot);
    DestroyWindow(slot.window);
    if (!slot.state->hosted()) PostMessage(slot.frame, WM_CLOSE);
}

void CloseComboDropDowns(const DialogSlot& slot) {
    for (const ControlEntry& row : slot.controls) {
        if (controlOf(row.kind()) == FieldControl::ComboBox)
            SendDlgItemMessage(slot.window, row.id, CB_SHOWDROPDOWN, 0);
    }
}

// When the application window is active, the dialog in its active child is meant, and the result
// is null if that child holds none. Any other active window, such as a popup, stands for itself.
HWND activeTarget(const DEntryState& state) {
    const HWND active = GetActiveWindow();
    const HWND child = active == state.options.frame ? activeMdiChild(state.mdiClient) : HWND{};
    return child ? GETMDIDLGHANDLE(child) : active;
}

// A message passes through up to three stages: adoption on WM_CREATE, the dialog's own handling,
// then the default. A borrowed frame's default is its former procedure, an own frame's is
// DefMDIChildProc.
LRESULT MDICHILDWNDPROC(HWND mdiFrame, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) adoptSlot(mdiFrame, *fromParam<CREATESTRUCT>(lParam));

    // Fetched after adoption, so WM_CREATE already sees the slot. The local share keeps it alive
    // even if the message destroys the frame.
    const std::shared_ptr<DialogSlot> slot = slotInFrame(mdiFrame);
    if (slot && message == WM_QUERYDRAGICON) return toParam(slot->icon);
    if (slot && message == WM_WINDOWPOSCHANGING && slot->frameHidden) {
        fromParam<WINDOWPOS>(lParam)->flags &= ~SWP_SHOWWINDOW;
    }
    if (hasDialog(slot) && handleForDialog(*slot, message, wParam, lParam)) return 0;

    if (slot && slot->savedProcedure) return CallWindowProc(slot->savedProcedure, mdiFrame, message, wParam, lParam);
    return DefMDIChildProc(mdiFrame, message, wParam, lParam);
}

// Closes each dialog without regard to changes, with its checks switched off for the time. The
// slot is held locally, so it can still be marked after the close command.
void DECLOSEALLCHILDREN(HWND frame) {
    const DEntryState* state = stateOf(frame);
    if (!state) return;
    const WaitCursor wait;
    for (const HWND child : childWindows(state->mdiClient)) {
        const std::shared_ptr<DialogSlot> slot = slotInFrame(child);
        if (!hasDialog(slot)) continue;
        const Raised noChecks(slot->checking);
        if (!slot->closing) SendMessage(slot->window, WM_COMMAND, kCloseCommand);
        slot->closing = true;
        SendMessage(state->mdiClient, WM_MDIDESTROY, toParam(child));
    }
}

// True when no modified dialog is left open. It stops at the first one that refuses to close.
bool DECLOSEMODIFIEDCHILDREN(HWND frame) {
    const DEntryState* state = stateOf(frame);
    if (!state) return true;
    for (const HWND child : childWindows(state->mdiClient)) {
        const std::shared_ptr<DialogSlot> slot = slotInFrame(child);
        if (!hasDialog(slot) || slot->closing || !HASTHEREBEENAMODIFY(slot->window, false)) continue;
        // Brought to the front first, so that the user sees which dialog is being cancelled.
        SendMessage(state->mdiClient, WM_MDIACTIVATE, toParam(child));
        SendMessage(slot->window, WM_COMMAND, IDCANCEL);
        if (!slot->closing) return false;
    }
    return true;
}

void DEMINIMISEALL(HWND frame) {
    const DEntryState* state = stateOf(frame);
    if (!state) return;
    // The MDI client hands the maximised state on to the next child it activates, so the active
    // one is restored before the frames are minimised.
    if (const HWND active = activeMdiChild(state->mdiClient)) ShowWindow(active, SW_SHOWNORMAL);
    for (const auto& slot : state->openDialogs()) {
        if (slot->kind == WindowKind::Mdi) ShowWindow(slot->frame, SW_SHOWMINIMIZED);
    }
    PostMessage(state->mdiClient, WM_MDIICONARRANGE);
}

// Without a maximised dialog the limits in info stay as they came.
void MAINWINDOWMINMAX(MINMAXINFO& info, HWND frame) {
    const DEntryState* state = stateOf(frame);
    if (const auto least = state ? roomForMaximised(*state) : std::nullopt)
        info.ptMinTrackSize = {least->cx, least->cy};
}

void FIXACTIVECOMBOBOXMOVEBUG(HWND frame) {
    const DEntryState* state = stateOf(frame);
    const auto slot = state ? slotInFrame(activeMdiChild(state->mdiClient)) : nullptr;
    if (hasDialog(slot)) CloseComboDropDowns(*slot);
}

bool ANYOPENMDIWINDOWS(HWND frame) {
    const DEntryState* state = stateOf(frame);
    return state && state->mdiClient && !childWindows(state->mdiClient).empty();
}

HWND GETMDIDLGHANDLE(HWND mdiFrame) {
    const auto slot = slotInFrame(mdiFrame);
    return hasDialog(slot) ? slot->window : HWND{};
}

int GETMDIDLGENTRY(HWND mdiFrame) {
    const auto slot = slotInFrame(mdiFrame);
    return hasDialog(slot) ? slot->number : -1;
}

// Asks only for a slot, so the number is already known while the dialog is still being created.
int GETMDIDLGENTRYCREATE(HWND mdiFrame) {
    const auto slot = slotInFrame(mdiFrame);
    return slot ? slot->number : -1;
}

}  // namespace dentry
