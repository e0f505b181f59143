/*
 * Runs the area of a frame window that holds its child documents: creating, activating, arranging
 * and scrolling them, and listing them in a menu. mdiClientProc turns messages into these actions
 * and keeps the state in a Client stored with the window. Changes to the children end in
 * mdiChildrenChanged, which brings icons, menu and scroll bars up to date. The Def... functions
 * and TranslateMDISysAccel send on what the frame, the children and the keyboard contribute. Since
 * messages run code of the program in between, lists are copied and windows looked up again.
 */
#include "platform/window/mdi.h"

#include <algorithm>
#include <cmath>

#include "platform/window/core/services.h"
#include "platform/window/input.h"
#include "platform/window/menu.h"
#include "platform/window/metrics.h"
#include "platform/window/scroll.h"

namespace platform {

using namespace core;

namespace {

constexpr int kMinimisedWidth = 220;
constexpr int kMinimisedGap = 4;
constexpr int kScrollStep = 24;

// What a client window remembers about its children. Which one is in front is not kept here but in
// the order of the siblings.
struct Client {
    CLIENTCREATESTRUCT menu;
    // In order of creation, whichever is active. A child's index here gives its number in the menu
    // and its command id, so listInMenu and DefFrameProc must both use this list.
    std::vector<HWND> byAge;
    std::vector<std::string> listed;  // the menu's texts, the active child's after a '*'
    HWND active;
    // Set while mdiChildrenChanged runs, to stop it from being entered again through the messages
    // it causes.
    bool arranging = false;
};

// Null before WM_CREATE has stored the data, and for a window that is no MDI client.
std::shared_ptr<Client> clientOf(HWND client) {
    return GetWindowData<Client>(client);
}

// From the front.
std::vector<HWND> shownChildren(HWND client) {
    std::vector<HWND> children = childWindows(client);
    std::erase_if(children, [](HWND child) {
        const WindowPtr w = find(child);
        // Minimised children stay in; callers that do not want them take them out.
        return !w->mdiChild || !w->has(WS_VISIBLE) || w->dying;
    });
    return children;
}

// Without regard to scroll bars.
RECT roomIn(HWND client) {
    // Measured from the outer rectangle. If a scroll bar made the room smaller, showing it could
    // change the very answer that decides whether it is needed.
    const RECT whole = rectInParent(client);
    const int border = 2 * frameEdges(GetWindowStyle(client)).left;
    return {0, 0, whole.width() - border, whole.height() - border};
}

// Slots fill a row from left to right, and rows go from the bottom up. In a room 700 wide, 700 /
// 224 gives 3 to a row, so slot 4 is second in the second row from below, at left 4 + 224 = 228.
RECT minimisedPlace(HWND client, int slot) {
    const RECT room = roomIn(client);
    const int height = frameEdges(WS_CAPTION).top;
    const int perRow = std::max(1, room.width() / (kMinimisedWidth + kMinimisedGap));
    const int left = kMinimisedGap + slot % perRow * (kMinimisedWidth + kMinimisedGap);
    const int top = room.bottom - (slot / perRow + 1) * (height + kMinimisedGap);
    return {left, top, left + kMinimisedWidth, top + height};
}

// Answers the room that is left above them.
RECT arrangeMinimised(HWND client) {
    RECT room = roomIn(client);
    int slot = 0;
    // A copy, as placing a child may send messages that change the list.
    for (const HWND child : std::vector(clientOf(client)->byAge)) {
        if (!IsIconic(child)) continue;
        const RECT rect = minimisedPlace(client, slot++);
        // Later slots are never lower than earlier ones, so the last one sets the limit.
        room.bottom = rect.top - kMinimisedGap;
        place(find(child), rect);
    }
    return room;
}

// From the back.
std::vector<HWND> childrenToArrange(HWND client) {
    std::vector<HWND> children = shownChildren(client);
    std::erase_if(children, IsIconic);
    std::ranges::reverse(children);
    // Brings a maximised child back to its normal size, so that it can be arranged, and leaves the
    // active child alone.
    for (const HWND child : children) ShowWindow(child, SW_SHOWNOACTIVATE);
    return children;
}

// A child takes as much of the cell as its limits allow. One that is too large overlaps its neighbours rather than
// leave the room.
void fitInto(HWND child, const RECT& cell, const RECT& room) {
    SIZE size{rectInParent(child).width(), rectInParent(child).height()};
    // A child without a sizing frame keeps its size and is only moved.
    if (GetWindowStyle(child) & WS_THICKFRAME) {
        const auto [least, most] = sizeLimits(child);
        size = {std::clamp(cell.width(), least.x, most.x), std::clamp(cell.height(), least.y, most.y)};
    }
    // The limit of 0 is applied last, so a child larger than the room shows its top left corner.
    // In a room 600 wide with the cell at 400, a child 300 wide starts at 300, and one 700 wide at
    // 0.
    const auto within = [](int start, int last) { return std::max(std::min(start, last), 0); };
    MoveWindow(child, within(cell.left, room.right - size.cx), within(cell.top, room.bottom - size.cy), size.cx,
               size.cy);
}

// Lays the children out in a grid as nearly square as possible, the front one at the top left.
// Five children give 3 columns and (5 + 2) / 3 = 2 rows; in a room of 900 by 600 each cell is 300
// by 300, and the fifth starts at 300, 300.
void tile(HWND client) {
    const std::vector<HWND> children = childrenToArrange(client);
    const RECT room = arrangeMinimised(client);
    const auto count = static_cast<int>(children.size());
    // Without children this is 0, but then the loop that divides by it does not run.
    const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
        const int width = room.width() / columns;
        const int height = room.height() / ((count + columns - 1) / columns);
        const RECT cell = RECT{0, 0, width, height}.moved(i % columns * width, i / columns * height);
        fitInto(children[count - 1 - i], cell, room);
    }
    // A window that cannot shrink to its cell reaches into the next row, and the windows further down stay in front
    // of it, so that no title bar is hidden.
    for (int i = 0; i < count; ++i)
        SetWindowPos(children[count - 1 - i], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int cascadeOffset(std::size_t position) {
    constexpr std::size_t kStepsBeforeStartingAgain = 8;
    // Each step is as high as a caption with its frame. Position 9 is moved by one step, like
    // position 1.
    return static_cast<int>(position % kStepsBeforeStartingAgain) * frameEdges(WS_CAPTION).top;
}

void cascade(HWND client) {
    std::size_t position = 0;
    // Goes from the back to the front, so each child covers the one before it but leaves its
    // caption in view.
    for (const HWND child : childrenToArrange(client)) {
        const int offset = cascadeOffset(position++);
        SetWindowPos(child, {}, offset, offset, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    arrangeMinimised(client);
}

std::string menuText(std::size_t position, HWND child) {
    // The first nine can be chosen by their digit. At position 0 a child called "R&D" becomes "&1
    // R&&D", the doubled sign showing as a single one; at position 9 the text starts with a plain
    // "10".
    std::string text = (position < 9 ? "&" : "") + std::to_string(position + 1) + ' ';
    for (const char c : find(child)->text) text.append(c == '&' ? 2 : 1, c);
    return text;
}

// Replaces the children's items at the end of the window menu, but only if a text or the active
// child has changed.
void listInMenu(Client& c) {
    const HMENU menu = c.menu.hWindowMenu;
    std::vector<std::string> wanted;
    // One mark is put before each text, '*' or a space, so that a change of the active child alone
    // also counts as a difference. It is cut off again below.
    for (const HWND child : c.byAge) wanted.push_back((child == c.active ? '*' : ' ') + menuText(wanted.size(), child));
    if (wanted == c.listed) return;

    // The separator counts as well: two children listed mean three items to delete. They are taken
    // from the end, so nothing else may be added behind them.
    const std::size_t itemsBefore = c.listed.empty() ? 0 : c.listed.size() + 1;
    for (std::size_t i = 0; i < itemsBefore; ++i) DeleteMenu(menu, GetMenuItemCount(menu) - 1, MF_BYPOSITION);
    if (!wanted.empty()) AppendMenu(menu, {});
    int id = c.menu.idFirstChild;
    for (const std::string& text : wanted)
        AppendMenu(menu, {text.substr(1), id++, {}, text[0] == '*' ? MF_CHECKED : 0});
    c.listed = std::move(wanted);
}

// The bars measure from the present view, so their position is always 0.
void offerScrolling(HWND client, const Client& c) {
    const RECT room = roomIn(client);
    RECT all = room;
    // A maximised child fills the room, so nothing is counted and the bars have no range.
    for (const HWND child : IsZoomed(c.active) ? std::vector<HWND>{} : shownChildren(client)) {
        const RECT r = rectInParent(child);
        all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
               std::max(all.bottom, r.bottom)};
    }
    const auto offer = [&](ScrollBarKind bar, int before, int after, int page) {
        // Allows for the strip that the other bar may cover. In a room 600 wide with children from
        // -50 to 700, the range is -50 to 100 + 15 = 115.
        SetScrollRange(client, bar, before, after > 0 ? after + GetSystemMetrics(SM_CXVSCROLL) : 0);
        SetScrollPage(client, bar, page);
        SetScrollPos(client, bar, 0);
    };
    if (GetWindowStyle(client) & WS_HSCROLL) offer(SB_HORZ, all.left, all.right - room.right, room.width());
    if (GetWindowStyle(client) & WS_VSCROLL) offer(SB_VERT, all.top, all.bottom - room.bottom, room.height());
}

// Moves the children against the request. As the position is always 0, the range itself says how
// far there is to go, and a page goes all the way to that end. With a range of -50 to 115, a line
// down moves each child by -24, a page down by -115.
void scroll(HWND client, ScrollBarKind bar, WPARAM request, int thumb) {
    const ScrollRange range = GetScrollRange(client, bar);
    const int step = request == SB_LINEUP          ? -kScrollStep
                     : request == SB_LINEDOWN      ? kScrollStep
                     : request == SB_PAGEUP        ? range.min
                     : request == SB_PAGEDOWN      ? range.max
                     : request == SB_THUMBPOSITION ? thumb
                                                   : 0;
    const int shift = -std::clamp(step, range.min, range.max);
    for (const HWND child : shownChildren(client)) {
        MoveWindow(child, rectInParent(child).moved(bar == SB_HORZ ? shift : 0, bar == SB_VERT ? shift : 0));
    }
}

HWND createChild(HWND client, Client& c, MDICREATESTRUCT& wanted) {
    // Asked before the new child exists, since that one takes over as active: a new child opens
    // maximised if the present one is.
    const bool maximised = IsZoomed(c.active) || wanted.style & WS_MAXIMIZE;
    const bool placed = wanted.x != CW_USEDEFAULT;
    const HWND child = CreateWindow({
        .lpszClass = wanted.szClass,
        .lpszName = wanted.szTitle,
        .style = ((wanted.style ? wanted.style : WS_OVERLAPPEDWINDOW) | WS_CHILD | WS_CAPTION) & ~WS_VISIBLE,
        .x = placed ? wanted.x : cascadeOffset(c.byAge.size()),
        .y = placed ? wanted.y : cascadeOffset(c.byAge.size()),
        .cx = wanted.cx,
        .cy = wanted.cy,
        .hwndParent = client,
        .hInstance = wanted.hOwner,
        .lpCreateParams = &wanted,
    });
    if (!child) return {};
    // Before it is shown, so that a menu rebuilt on the way already lists it.
    c.byAge.push_back(child);
    ShowWindow(child, maximised && GetWindowStyle(child) & WS_MAXIMIZEBOX ? SW_SHOWMAXIMIZED : SW_SHOW);
    return child;
}

void activateNext(HWND client, const Client& c, bool backwards) {
    std::vector<HWND> ring = c.byAge;
    std::erase_if(ring, [&](HWND child) { return !IsWindowVisible(child) || !IsChild(client, child); });
    if (ring.empty()) return;
    const auto at = static_cast<std::size_t>(std::ranges::find(ring, c.active) - ring.begin());
    // Adding size - 1 is a step back without going below 0. With three children and the first
    // active, backwards gives (0 + 2) % 3 = 2, the last.
    activateMdiChild(ring[(at + (backwards ? ring.size() - 1 : 1)) % ring.size()], true);
}

void followClientSize(HWND client, const Client& c) {
    // A scroll bar that appears or goes may resize the client in the middle of mdiChildrenChanged;
    // that size needs no answer.
    if (c.arranging) return;
    for (const HWND child : childWindows(client)) {
        if (IsZoomed(child)) place(find(child), roomIn(client));
    }
    arrangeMinimised(client);
    mdiChildrenChanged(client);
}

// Tells one side of a change of activation; both sides get the same pair, gaining in the low word
// and losing in the high word.
void tellChild(HWND child, bool active, HWND gaining, HWND losing) {
    if (const WindowPtr w = find(child)) {
        w->captionActive = active;
        w->frame->update();
    }
    SendMessage(child, WM_NCACTIVATE, active);
    SendMessage(child, WM_MDIACTIVATE, active, MAKELPARAM(toParam(gaining), toParam(losing)));
}

}  // namespace

// The window itself counts, if it is an MDI child. Outside any, the answer is the empty handle.
HWND core::mdiChildAround(HWND window) {
    WindowPtr w = find(window);
    while (w && !w->mdiChild) w = find(w->parent);
    return w ? w->handle : HWND{};
}

// Makes a child the active one, bringing it to the front and telling both sides. For a child that
// is active already, only the focus is seen to.
void core::activateMdiChild(HWND child, bool giveFocus) {
    const WindowPtr w = find(child);
    const auto c = w && !w->dying ? clientOf(w->parent) : nullptr;
    if (!c) return;

    // Recorded before any message goes out, so a procedure that asks for the active child gets the
    // new one.
    if (const HWND previous = std::exchange(c->active, child); previous != child) {
        std::vector<HWND>& order = siblingsOf(*w);
        std::erase(order, child);
        order.insert(order.begin(), child);
        w->frame->raise();
        // Once one child fills the client, so does the next, if it can.
        if (IsZoomed(previous) && w->has(WS_MAXIMIZEBOX) && !w->has(WS_MINIMIZE)) setMdiChildState(w, WS_MAXIMIZE);
        tellChild(previous, false, child, previous);
        // While being told, the previous child may have activated another, and that choice stands.
        if (c->active == child) tellChild(child, true, child, previous);
        mdiChildrenChanged(w->parent);
    }
    if (giveFocus && c->active == child && !isWithin(child, GetFocus())) {
        // While a box is in front, the child only becomes the place that the focus will come back to.
        if (takesInput(child)) {
            SetFocus(child);
        } else if (const WindowPtr top = find(topLevelOf(child))) {
            top->lastFocus = child;
        }
    }
}

// The state is WS_MINIMIZE, WS_MAXIMIZE or 0 for normal, and replaces the old one. If nothing
// changes, nothing is sent.
void core::setMdiChildState(const WindowPtr& child, DWORD state) {
    const DWORD style = (child->style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | state;
    if (std::exchange(child->style, style) == style) return;
    const RECT before = child->rect;
    // A minimised child gets its place from arrangeMinimised below, which finds it by its new
    // style.
    if (state != WS_MINIMIZE) place(child, state == WS_MAXIMIZE ? roomIn(child->parent) : RECT(child->normalRect));
    if (!IsWindow(child->handle)) return;
    arrangeMinimised(child->parent);
    // A child can change state and keep its rectangle, for example when its normal size fills the
    // room. It is still told.
    if (child->rect == before) announceSize(child->handle);
    child->frame->update();
    refreshSizeLimits(topLevelOf(child->handle));
}

void core::mdiChildrenChanged(HWND client) {
    const auto c = clientOf(client);
    // The flag comes last in the test, so that it is not set when one of the other reasons ends
    // the call.
    if (!c || find(client)->dying || std::exchange(c->arranging, true)) return;
    std::erase_if(c->byAge, [](HWND child) { return !IsWindow(child); });
    for (const HWND child : std::vector(c->byAge)) {
        const HICON icon = HICON::from(SendMessage(child, WM_QUERYDRAGICON));
        // Looked up only now, because the child may have been destroyed while answering.
        if (const WindowPtr w = find(child); w && std::exchange(w->captionIcon, icon) != icon) w->frame->update();
    }
    listInMenu(*c);
    offerScrolling(client, *c);
    c->arranging = false;
}

// DestroyWindow calls this after the child has been released, so its handle serves only for
// comparison.
void core::mdiChildGone(HWND client, HWND child) {
    const auto c = clientOf(client);
    if (!c || find(client)->dying) return;
    if (c->active == child) {
        // Cleared first, so that activateMdiChild does not take the lost child for the previous
        // one.
        c->active = {};
        const std::vector<HWND> others = shownChildren(client);
        // The frontmost child follows. It gets the focus only if its frame is the active window,
        // so that closing a child in the background does not pull the focus over.
        if (!others.empty()) activateMdiChild(others.front(), GetActiveWindow() == topLevelOf(client));
    }
    mdiChildrenChanged(client);
    refreshSizeLimits(topLevelOf(client));
}

LRESULT core::mdiClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        // The caller's lpCreateParams names the menu and the first command id. Without it, the
        // client starts with empty values.
        const auto* menu = static_cast<CLIENTCREATESTRUCT*>(fromParam<CREATESTRUCT>(lParam)->lpCreateParams);
        SetWindowData(window, std::make_shared<Client>(Client{menu ? *menu : CLIENTCREATESTRUCT{}}));
    }
    const auto c = clientOf(window);
    const HWND child = HWND::from(wParam);
    // Until the data exists, every message goes to DefWindowProc. WM_CREATE itself goes there too,
    // after storing it.
    switch (c ? message : WM_NULL) {
        case WM_MDICREATE: return toParam(createChild(window, *c, *fromParam<MDICREATESTRUCT>(lParam)));
        // The active child is in the low word, and whether it is maximised in the high word.
        case WM_MDIGETACTIVE: return MAKELPARAM(toParam(c->active), IsZoomed(c->active));
        case WM_MDIDESTROY: DestroyWindow(child); break;
        case WM_MDIACTIVATE: activateMdiChild(child, true); break;
        case WM_MDIRESTORE: ShowWindow(child, SW_RESTORE); break;
        case WM_MDIMAXIMIZE: ShowWindow(child, SW_SHOWMAXIMIZED); break;
        case WM_MDINEXT: activateNext(window, *c, lParam != 0); break;
        case WM_MDITILE: tile(window); break;
        case WM_MDICASCADE: cascade(window); break;
        case WM_MDIICONARRANGE: arrangeMinimised(window); break;
        case WM_SIZE: followClientSize(window, *c); break;
        case WM_HSCROLL: scroll(window, SB_HORZ, wParam, LOWORD(lParam)); break;
        case WM_VSCROLL: scroll(window, SB_VERT, wParam, LOWORD(lParam)); break;
        case WM_SETFOCUS: activateMdiChild(c->active, true); break;
        default: return DefWindowProc(window, message, wParam, lParam);
    }
    return 0;
}

// For messages the frame does not handle itself. With a client that has no data, everything goes
// to DefWindowProc.
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto c = clientOf(client);
    switch (c ? message : WM_NULL) {
        case WM_SETFOCUS: SetFocus(client); return 0;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) MoveWindow(client, GetClientRect(frame));
            return 0;
        case WM_COMMAND:
            // The subtraction is unsigned, so one test covers both ends. With a first id of 100
            // and three children, 101 is the second child, while 99 wraps to a huge number and is
            // ignored.
            if (const std::size_t position = wParam - c->menu.idFirstChild; position < c->byAge.size()) {
                // SW_SHOW would leave a minimised child as it is.
                ShowWindow(c->byAge[position], IsIconic(c->byAge[position]) ? SW_RESTORE : SW_SHOW);
            }
            return 0;
        default: return DefWindowProc(frame, message, wParam, lParam);
    }
}

LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOMMAND && (wParam == SC_NEXTWINDOW || wParam == SC_PREVWINDOW)) {
        // The last value tells the client to go backwards; activateNext gets it from WM_MDINEXT.
        return SendMessage(GetParent(child), WM_MDINEXT, 0, wParam == SC_PREVWINDOW);
    }
    // The focus is handed on to the control that had it last, unless it has moved elsewhere
    // already or the child is minimised.
    if (const WindowPtr w = find(child); w && message == WM_SETFOCUS && GetFocus() == child && !IsIconic(child)) {
        if (const HWND remembered = rememberedFocus(*w)) SetFocus(remembered);
    }
    return DefWindowProc(child, message, wParam, lParam);
}

// Ctrl+F6 and Ctrl+Tab go to the next child, with Shift to the previous one, and Ctrl+F4 closes
// the active one. True means that the key is used up.
bool TranslateMDISysAccel(HWND client, const MSG& message) {
    if (message.message != WM_KEYDOWN || !isKeyDown(VK_CONTROL)) return false;
    const HWND child = activeMdiChild(client);
    // Keys typed in another top-level window, such as a dialog box, do not count.
    if (!child || topLevelOf(message.hwnd) != topLevelOf(client)) return false;

    const bool next = message.wParam == VK_F6 || message.wParam == VK_TAB;
    if (next) SendMessage(child, WM_SYSCOMMAND, isKeyDown(VK_SHIFT) ? SC_PREVWINDOW : SC_NEXTWINDOW);
    if (message.wParam == VK_F4) SendMessage(child, WM_SYSCOMMAND, SC_CLOSE);
    // Relies on the message alone, as the child may be gone by now.
    return next || message.wParam == VK_F4;
}

}  // namespace platform
