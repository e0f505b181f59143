// When hint cards come and go. A dialog's card comes as soon as the dialog is shown or the user turns to it; a
// control's card comes with the focus and goes when the focus moves to a control without one. A toolbar button's card
// waits until the mouse has rested on it.
#include "dentry/cards/cards.h"

#include "dentry/cards/card_window.h"
#include "dentry/core/state.h"
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"

using namespace platform;

namespace dentry {
namespace {

constexpr UINT kHoverRest = 3000;  // milliseconds
// The desktop hands a new window the user's attention a moment after the program has made it active, and on a busy
// machine that moment may last seconds.
constexpr UINT kCatchUp = 50;
constexpr int kCatchUps = 100;
// How often a shown card looks whether its window is still the one in front: a desktop dialog or another program's
// window says nothing to ours when it comes over them.
constexpr UINT kWatch = 150;

// What a card explains.
struct Subject {
    HWND dialog;   // none for a toolbar button
    HWND control;  // a direct child of the dialog, or the button
    int column = 0;

    bool operator==(const Subject&) const = default;
};

struct Cards {
    HHOOK mouseHook, sentHook, postedHook;

    HWND dialogCard;
    HWND pointingCard;  // a control's or a toolbar button's: there is one at a time
    Subject pointedAt;

    Subject focused;
    UINT catchUpTimer = 0;
    int catchUps = 0;
    bool dialogCardOwed = false;  // until the dialog has the user's attention

    HWND hovered;  // a toolbar button; without the timer, its card has been shown
    UINT hoverTimer = 0;

    UINT watchTimer = 0;
    bool putAway = false;  // while another window is in front of the focused dialog
};

Cards cards;

bool isGrid(HWND control) {
    return isOfClass(control, kGridClass);
}

int currentColumn(HWND grid) {
    const std::vector<GridColumn>& columns = gridColumns(grid);
    for (int index = 0; index < std::ssize(columns); ++index) {
        if (columns[index].id == FEFGETCURRENTID(grid)) return index;
    }
    return 0;
}

int columnAt(HWND grid, POINT onScreen) {
    const int x = ScreenToClient(grid, onScreen).x;
    int index = 0;
    while (index + 1 < std::ssize(gridColumns(grid)) && x >= gridCellRect(grid, 0, index).right) ++index;
    return index;
}

// The window may lie deep inside a control.
Subject controlAround(HWND window) {
    for (; GetWindowStyle(window) & WS_CHILD && !slotOf(window); window = GetParent(window)) {
        if (slotOf(GetParent(window))) return {GetParent(window), window};
    }
    return {slotOf(window) ? window : HWND{}};
}

HWND toolbarButtonAround(HWND window) {
    for (const ToolbarButton& button : DEGETTOOLBAR(window)) {
        if (button.window == window || IsChild(button.window, window)) return button.window;
    }
    return {};
}

RECT placeOf(const Subject& subject) {
    const HWND control = subject.control;
    if (!isGrid(control)) return GetWindowRect(control);
    const POINT origin = ClientToScreen(control, {});
    const RECT cell = gridCellRect(control, std::max(FEFGETCURRENTLINE(control), 0), subject.column);
    return GetClientRect(control).contains({cell.left, cell.top}) ? cell.moved(origin.x, origin.y)
                                                                  : GetWindowRect(control);
}

void keepWatch();

HWND showCard(CardKind kind, HWND subject, const RECT& target, int dialogNumber, int control, int column = 0,
              const InSight& inSight = {}) {
    const DEntryState* state = stateOf(subject);
    if (!state || state->closing || !IsWindowVisible(subject) || !hasUsersAttention(subject)) return {};
    const std::string_view text = findHint(state->hints.cards, dialogNumber, control, column);
    if (text.empty()) return {};
    const HWND card = showCardWindow(kind, text, subject, target, inSight);
    if (card) keepWatch();
    return card;
}

void hidePointingCard() {
    DestroyWindow(std::exchange(cards.pointingCard, {}));
}

void hideDialogCard() {
    DestroyWindow(std::exchange(cards.dialogCard, {}));
}

void HideControlQCard() {
    if (cards.pointedAt.dialog) hidePointingCard();
}

void HideToolbarQCard() {
    KillTimer({}, std::exchange(cards.hoverTimer, 0));
    cards.hovered = {};
    if (!cards.pointedAt.dialog) hidePointingCard();
}

void hidePointingCards() {
    HideToolbarQCard();
    HideControlQCard();
}

void hideAll() {
    hidePointingCards();
    hideDialogCard();
}

void ShowDialogQCard(const DialogSlot& slot) {
    hideDialogCard();
    const RECT whole = GetWindowRect(slot.frame ? slot.frame : slot.window);
    cards.dialogCard = showCard(CardKind::Dialog, slot.window, whole, slot.number, kDialogsOwnCard);
}

bool overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void ShowControlQCard(const Subject& subject) {
    hidePointingCard();
    const DialogSlot* slot = slotOf(subject.dialog);
    if (!slot || !IsWindow(subject.control)) return;
    cards.pointedAt = subject;
    InSight inSight = controlsInSight(subject.dialog, subject.control);
    inSight.dialog = GetWindowRect(slot->frame ? slot->frame : slot->window);
    if (IsWindowVisible(cards.dialogCard)) inSight.pictures.push_back(GetWindowRect(cards.dialogCard));
    cards.pointingCard = showCard(CardKind::Control, subject.control, placeOf(subject), slot->number,
                                  GetDlgCtrlID(subject.control), subject.column, inSight);
    if (overlap(GetWindowRect(cards.pointingCard), GetWindowRect(cards.dialogCard))) hideDialogCard();
}

void ShowToolbarQCard(HWND button) {
    hidePointingCard();
    cards.pointedAt = {{}, button};
    cards.pointingCard =
        showCard(CardKind::Toolbar, button, GetWindowRect(button), kToolbarCards, GetDlgCtrlID(button));
}

void __QCARDTIMERPROC(HWND window, UINT message, UINT timer, DWORD time);
void followFocus();

void catchUp(bool newDialog) {
    cards.dialogCardOwed = cards.dialogCardOwed || newDialog;
    if (cards.catchUpTimer || cards.catchUps == kCatchUps) return;
    ++cards.catchUps;
    cards.catchUpTimer = SetTimer({}, 0, kCatchUp, __QCARDTIMERPROC);
}

// The dialog's own card when the user has turned to the dialog, and the card of the control with the focus.
void explainFocus(bool newDialog) {
    const DialogSlot* slot = slotOf(cards.focused.dialog);
    if (!slot || !IsChild(slot->window, GetFocus())) return;
    if (!hasUsersAttention(slot->window)) return catchUp(newDialog);
    if (newDialog && slot->state->hints.onDialogs) ShowDialogQCard(*slot);
    if (slot->state->hints.onControls) ShowControlQCard(cards.focused);
}

bool inFront(HWND subject) {
    return IsWindow(subject) && hasUsersAttention(subject);
}

// Cards go while another window is in front of theirs, and come back with it.
void watch() {
    const bool shown = IsWindow(cards.pointingCard) || IsWindow(cards.dialogCard);
    const bool covered = (IsWindow(cards.dialogCard) && !inFront(cards.focused.dialog)) ||
                         (IsWindow(cards.pointingCard) && !inFront(cards.pointedAt.control));
    if (shown && covered) {
        hideAll();
        cards.putAway = IsWindow(cards.focused.dialog);
    } else if (cards.putAway && inFront(cards.focused.dialog)) {
        cards.putAway = false;
        cards.focused = {};
        followFocus();
    } else if (!shown && !(cards.putAway && IsWindow(cards.focused.dialog))) {
        cards.putAway = false;
        KillTimer({}, std::exchange(cards.watchTimer, 0));
    }
}

void keepWatch() {
    if (!cards.watchTimer) cards.watchTimer = SetTimer({}, 0, kWatch, __QCARDTIMERPROC);
}

void __QCARDTIMERPROC(HWND /*window*/, UINT /*message*/, UINT timer, DWORD /*time*/) {
    if (timer == cards.watchTimer) return watch();
    KillTimer({}, timer);
    if (timer == cards.catchUpTimer) {
        cards.catchUpTimer = 0;
        explainFocus(std::exchange(cards.dialogCardOwed, false));
    } else if (timer == cards.hoverTimer) {
        cards.hoverTimer = 0;
        ShowToolbarQCard(cards.hovered);
    }
}

void startExplaining(bool newDialog) {
    KillTimer({}, std::exchange(cards.catchUpTimer, 0));
    cards.catchUps = 0;
    cards.dialogCardOwed = false;
    explainFocus(newDialog);
}

// Moving up and down a column brings no new card.
void followFocus() {
    Subject subject = controlAround(GetFocus());
    if (isGrid(subject.control)) subject.column = currentColumn(subject.control);
    if (subject == cards.focused) return;

    const bool newDialog = subject.dialog != cards.focused.dialog || cards.dialogCardOwed;
    if (newDialog) hideDialogCard();
    hidePointingCards();
    cards.focused = subject;
    startExplaining(newDialog);
}

// A dialog that was set up hidden has its cards once it is shown.
void dialogShown(HWND dialog) {
    cards.focused = controlAround(GetFocus());
    if (cards.focused.dialog == dialog) startExplaining(true);
}

void followMouse(HWND window) {
    const HWND button = toolbarButtonAround(window);
    if (button == cards.hovered || (button && !stateOf(button)->hints.onToolbar)) return;

    const bool browsing = cards.hovered && !cards.hoverTimer;
    HideToolbarQCard();
    if (!button) return;
    cards.hovered = button;
    if (browsing) return ShowToolbarQCard(button);
    cards.hoverTimer = SetTimer({}, 0, kHoverRest, __QCARDTIMERPROC);
}

// A right click asks for a card, whatever the switches say, and a second one puts it away.
void toggleCard(const MOUSEHOOKSTRUCT& click) {
    const HWND button = toolbarButtonAround(click.hwnd);
    Subject subject = button ? Subject{{}, button} : controlAround(click.hwnd);
    if (isGrid(subject.control)) subject.column = columnAt(subject.control, click.pt);
    const bool wasShown = IsWindow(cards.pointingCard) && cards.pointedAt == subject;
    hidePointingCards();
    if (wasShown) return;
    if (!button) return ShowControlQCard(subject);
    ShowToolbarQCard(button);
    cards.hovered = button;
}

LRESULT __QCARDSMOUSEHOOKPROC(int code, WPARAM message, LPARAM lParam) {
    const MOUSEHOOKSTRUCT& mouse = *fromParam<MOUSEHOOKSTRUCT>(lParam);
    if (!isOfClass(mouse.hwnd, kCardClass)) {
        if (message == WM_MOUSEMOVE) followMouse(mouse.hwnd);
        if (message == WM_RBUTTONDOWN) toggleCard(mouse);
        if (message == WM_LBUTTONDOWN || message == WM_MOUSEWHEEL) hidePointingCards();
    }
    return CallNextHookEx(cards.mouseHook, code, message, lParam);
}

bool holdsSubject(HWND window) {
    const auto holds = [window](HWND subject) { return window == subject || IsChild(window, subject); };
    return holds(cards.focused.dialog) || holds(cards.pointedAt.control);
}

// The user has come back to the program: the dialog that has the focus is explained again, as when first turned to.
void turnedBack(HWND window) {
    if (!holdsSubject(window)) return;
    cards.focused = {};
    followFocus();
}

// Sees every message of the program, sent or posted.
void __QCARDHOOKWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS: return followFocus();
        case WM_COMMAND:
            if (commandCode(lParam) == kGridCellChanged) followFocus();
            return;
        case kDialogShown: return dialogShown(window);
        case WM_INITMENU: return hidePointingCards();  // they stand above every window, and a menu is not covered
        case WM_MOUSELEAVE:                            // for another program, if it was last seen on the button
            if (cards.hovered && GetWindowRect(cards.hovered).contains(GetCursorPos())) HideToolbarQCard();
            return;
        case WM_ACTIVATEAPP:
            if (wParam) return turnedBack(window);
            [[fallthrough]];
        case WM_ENABLE:  // for a window that comes in front of it
            if (!wParam && (cards.pointingCard || cards.dialogCard) && holdsSubject(window)) {
                hideAll();
                cards.putAway = true;
                keepWatch();
            }
            return;
        case WM_MOVE:
        case WM_SIZE:
        case WM_DESTROY:
            if ((cards.pointingCard || cards.dialogCard) && holdsSubject(window)) hideAll();
            return;
    }
}

LRESULT watchSent(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT& sent = *fromParam<CWPSTRUCT>(lParam);
    __QCARDHOOKWNDPROC(sent.hwnd, sent.message, sent.wParam, sent.lParam);
    return CallNextHookEx(cards.sentHook, code, wParam, lParam);
}

LRESULT watchPosted(int code, WPARAM wParam, LPARAM lParam) {
    const MSG& posted = *fromParam<MSG>(lParam);
    __QCARDHOOKWNDPROC(posted.hwnd, posted.message, posted.wParam, posted.lParam);
    return CallNextHookEx(cards.postedHook, code, wParam, lParam);
}

void setSwitch(bool HintState::*which, bool on, HWND frame) {
    if (DEntryState* state = stateOf(frame)) state->hints.*which = on;
}

}  // namespace

void startHintCards() {
    cards.mouseHook = SetWindowsHookEx(WH_MOUSE, __QCARDSMOUSEHOOKPROC);
    cards.sentHook = SetWindowsHookEx(WH_CALLWNDPROC, watchSent);
    cards.postedHook = SetWindowsHookEx(WH_GETMESSAGE, watchPosted);
}

void endHintCards() {
    hideAll();
    KillTimer({}, cards.catchUpTimer);
    KillTimer({}, cards.watchTimer);
    for (const HHOOK hook : {cards.mouseHook, cards.sentHook, cards.postedHook}) UnhookWindowsHookEx(hook);
    cards = {};
}

void dialogCardClosed(HWND card) {
    const HWND frame = GETAPPLICATIONWINDOW(card);
    DESHOWDIALOGQCARDS(false, frame);
    SendMessage(frame, kDialogCardsOff);
}

void DESHOWDIALOGQCARDS(bool on, HWND frame) {
    setSwitch(&HintState::onDialogs, on, frame);
    if (!on) hideDialogCard();
}

void DESHOWCONTROLQCARDS(bool on, HWND frame) {
    setSwitch(&HintState::onControls, on, frame);
    if (!on) HideControlQCard();
}

void DESHOWTOOLBARQCARDS(bool on, HWND frame) {
    setSwitch(&HintState::onToolbar, on, frame);
    if (!on) HideToolbarQCard();
}

void HIDETHETOOLBARQCARD(HWND /*frame*/) {
    HideToolbarQCard();
}

}  // namespace dentry
