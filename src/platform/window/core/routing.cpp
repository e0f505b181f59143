// Turns queued input into messages: which window it is for, double clicks, activation, and what is held down.
#include <QApplication>
#include <cstdlib>

#include "platform/window/core/raw_input.h"
#include "platform/window/core/services.h"
#include "platform/window/input.h"
#include "platform/window/mdi.h"

namespace platform {

using namespace core;

namespace {

constexpr int kDoubleClickDistance = 4;
// Each button's messages run down, up, double click, so this one offset serves all three buttons.
constexpr UINT kDownToDoubleClick = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;

struct InputState {
    // What was held at the input last taken, which can lag behind the real keyboard and mouse
    // while input is still queued.
    WPARAM held = 0;
    POINT cursor;
    HWND hovered;
    MSG lastPress;
    // Counts left button releases as they are taken. Comparing it before and after a call shows
    // whether a message loop inside that call took the release.
    unsigned releases = 0;
};

InputState& inputState() {
    static InputState state;
    return state;
}

struct Hit {
    HWND window;
    int part = HTNOWHERE;
};

constexpr bool isPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

std::vector<HWND> childrenFromTheFront(const Window& w) {
    std::vector<HWND> children;
    // Qt keeps children from back to front, so walking backwards meets the topmost first. Objects
    // that are no window's frame are skipped.
    for (auto widget = w.surface->children().rbegin(); widget != w.surface->children().rend(); ++widget) {
        if (const HWND child = windowOfFrame(*widget)) children.push_back(child);
    }
    return children;
}

Hit hitTest(HWND window, POINT point) {
    const WindowPtr w = find(window);
    // A hidden or disabled window gives no hit, so the search goes on to siblings behind it and
    // then to the parent.
    if (!w || !w->has(WS_VISIBLE) || w->has(WS_DISABLED) || !GetWindowRect(window).contains(point)) return {};
    if (GetClientRect(window).contains(ScreenToClient(window, point))) {
        // Children are tried only where the point lies in the client area. Over the frame the
        // window itself answers.
        for (const HWND child : childrenFromTheFront(*w)) {
            if (const Hit hit = hitTest(child, point); hit.window) return hit;
        }
    }
    const auto part = static_cast<int>(SendMessage(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)));
    return part == HTTRANSPARENT ? Hit{} : Hit{window, part};
}

// Not every desktop can make a window transparent to the mouse, so the layer passes it on by itself.
bool letsMouseThrough(HWND window) {
    const WindowPtr w = find(window);
    return w && w->windowClass->style & CS_TOOLTIP && w->has(WS_DISABLED);
}

HWND topLevelAt(POINT point) {
    for (const HWND top : childWindows({})) {
        if (IsWindowVisible(top) && !letsMouseThrough(top) && GetWindowRect(top).contains(point)) return top;
    }
    return {};
}

Hit mouseTarget(const MSG& raw) {
    // A captured mouse skips the hit test: the capturing window gets everything as client input,
    // wherever the pointer is.
    if (GetCapture()) return {GetCapture(), HTCLIENT};
    return hitTest(letsMouseThrough(raw.hwnd) ? topLevelAt(raw.pt) : raw.hwnd, raw.pt);
}

// Starts at the focus, or at the active window when nothing has it, and climbs to the nearest
// ancestor that takes input. The result is null when there is none.
HWND keyTarget() {
    HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    while (IsWindow(target) && !takesInput(target)) target = find(target)->parent;
    return target;
}

// The desktop gives the keyboard to a window without asking: a key arriving there shows that it has.
void followKeyboard(HWND arrivedAt) {
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so a plain non-zero test would also
    // accept a window with just a border.
    const auto isCaptioned = [](HWND window) { return (GetWindowStyle(window) & WS_CAPTION) == WS_CAPTION; };
    if (IsWindowEnabled(arrivedAt) && IsWindowVisible(arrivedAt) && isCaptioned(GetActiveWindow())) {
        if (arrivedAt != GetActiveWindow()) activate(arrivedAt);
    }
    if (!IsWindowEnabled(GetActiveWindow())) activateAnother();
}

std::optional<MSG> takeKey(MSG key) {
    if (!(key.lParam & (KF_UP | KF_REPEAT))) followKeyboard(key.hwnd);
    if (!keyTarget() || callHooks(WH_KEYBOARD, HC_ACTION, key.wParam, key.lParam) != 0) return std::nullopt;
    // Asked again because the hook may have moved the focus.
    key.hwnd = keyTarget();
    key.pt = GetCursorPos();
    return key;
}

void hover(const Hit& hit) {
    // The new window is recorded before WM_MOUSELEAVE goes out, so a handler that leads back here
    // compares against the current state.
    const HWND before = std::exchange(inputState().hovered, hit.window);
    if (before != hit.window) {
        setHotPart(before, HTNOWHERE);
        SendMessage(before, WM_MOUSELEAVE);
    }
    setHotPart(hit.window, hit.part);
    if (!hit.window) SetCursor({});
}

bool completesDoubleClick(const MSG& press) {
    const MSG last = std::exchange(inputState().lastPress, press);
    const bool completes = last.hwnd == press.hwnd && last.message == press.message &&
                           press.time - last.time <= static_cast<DWORD>(QApplication::doubleClickInterval()) &&
                           std::abs(press.pt.x - last.pt.x) <= kDoubleClickDistance &&
                           std::abs(press.pt.y - last.pt.y) <= kDoubleClickDistance;
    // Forgetting the press keeps a third one from pairing with the second: four quick presses give
    // double clicks at the second and fourth.
    if (completes) inputState().lastPress = {};
    return completes;
}

// False when the press is to go no further: a field elsewhere may refuse to be left.
bool activateByClick(const Hit& hit, UINT message) {
    const HWND top = topLevelOf(hit.window);
    const HWND document = mdiChildAround(hit.window);
    // Both the WM_MOUSEACTIVATE handler and the activation can open a box that runs its own
    // message loop. If the button comes up in there the press is over, and the later comparisons
    // stop it from going on.
    const unsigned releases = inputState().releases;
    showFocus();

    const LRESULT answer = SendMessage(hit.window, WM_MOUSEACTIVATE, toParam(top), MAKELPARAM(hit.part, message));
    if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT && inputState().releases == releases) {
        activate(top);
        activateMdiChild(document, true);
        // Activation can be refused. The press is then dropped, so the click does not act in a
        // window that never became active.
        if (GetActiveWindow() != top || (document && activeMdiChild(GetParent(document)) != document)) return false;
    }
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT && inputState().releases == releases;
}

MSG clientMessage(const RawInput& input, HWND target) {
    MSG message = input.message;
    const POINT at = ScreenToClient(target, message.pt);
    // kAltHeld is this layer's own bit and must not reach a window: 0x28 held becomes 0x08.
    const auto keys = static_cast<int>(input.held & ~kAltHeld);
    message.hwnd = target;
    // Raw wheel input carries its turn in lParam. It moves to the high word of wParam, since
    // lParam is needed for the position.
    message.wParam = message.message == WM_MOUSEWHEEL ? MAKELPARAM(keys, static_cast<int>(message.lParam)) : keys;
    message.lParam = MAKELPARAM(at.x, at.y);
    return message;
}

std::optional<MSG> takeMouse(const RawInput& input) {
    const MSG& raw = input.message;
    inputState().cursor = raw.pt;
    // Counted before anything can return early, so a release that ends a frame drag or is stopped
    // by a hook still counts.
    if (raw.message == WM_LBUTTONUP) ++inputState().releases;
    if (continueFrameDrag(raw.message, raw.pt)) return std::nullopt;

    const Hit hit = mouseTarget(raw);
    hover(hit);
    MOUSEHOOKSTRUCT seen{raw.pt, hit.window, hit.part};
    if (!hit.window || callHooks(WH_MOUSE, HC_ACTION, raw.message, toParam(&seen)) != 0) return std::nullopt;
    // While the mouse is captured, a press activates nothing and no cursor is asked for.
    if (!GetCapture()) {
        if (isPress(raw.message) && hit.part != HTNOWHERE && !activateByClick(hit, raw.message)) return std::nullopt;
        SendMessage(hit.window, WM_SETCURSOR, toParam(hit.window), MAKELPARAM(hit.part, raw.message));
    }

    MSG message = clientMessage(input, hit.window);
    // isPress is tested first, so moves and releases do not overwrite the remembered press.
    const bool twice = isPress(raw.message) && completesDoubleClick(message);
    // Looked up only now, because the hook, the activation or WM_SETCURSOR may have destroyed the
    // window.
    const WindowPtr target = find(hit.window);
    if (!target) return std::nullopt;
    // The wheel remains a client message even over the frame, while other input there goes on to
    // the non-client cases below.
    if (hit.part == HTCLIENT || raw.message == WM_MOUSEWHEEL) {
        if (twice && target->windowClass->style & CS_DBLCLKS) message.message += kDownToDoubleClick;
        return message;
    }
    // Over the frame only the left press becomes a message. Everything else has done its work by
    // updating the hover and the cursor.
    if (raw.message != WM_LBUTTONDOWN) return std::nullopt;
    return MSG{hit.window,
               twice ? WM_NCLBUTTONDBLCLK : WM_NCLBUTTONDOWN,
               static_cast<WPARAM>(hit.part),
               MAKELPARAM(raw.pt.x, raw.pt.y),
               raw.time,
               raw.pt};
}

}  // namespace

// Hit testing may send WM_NCHITTEST, but no hook runs, nothing is activated and the held keys stay
// as they were.
MSG core::previewInput(const RawInput& input) {
    if (isMouseMessage(input.message.message)) return clientMessage(input, mouseTarget(input.message).window);
    MSG message = input.message;
    if (isKeyMessage(message.message)) message.hwnd = keyTarget();
    return message;
}

std::optional<MSG> core::takeInput(const RawInput& input) {
    if (input.message.message == WM_MOUSELEAVE) {
        // During a capture the pointer may leave the window without ending the hover.
        if (!GetCapture()) hover({});
        return std::nullopt;
    }
    // Updated only as the input is taken, so GetKeyState answers for the message being handled and
    // not for input still in the queue.
    inputState().held = input.held;
    return isKeyMessage(input.message.message) ? takeKey(input.message) : takeMouse(input);
}

void core::noteHeldAsChosen(WPARAM held) {
    inputState().held = held;
}

bool core::takeFocusByClick(HWND control) {
    const unsigned releases = inputState().releases;
    SetFocus(control);
    return GetFocus() == control && inputState().releases == releases;
}

POINT GetCursorPos() {
    return inputState().cursor;
}

int GetKeyState(UINT key) {
    constexpr std::pair<UINT, WPARAM> kBits[] = {{VK_SHIFT, MK_SHIFT},     {VK_CONTROL, MK_CONTROL},
                                                 {VK_MENU, kAltHeld},      {VK_LBUTTON, MK_LBUTTON},
                                                 {VK_RBUTTON, MK_RBUTTON}, {VK_MBUTTON, MK_MBUTTON}};
    for (const auto& [named, bit] : kBits) {
        // -0x80 is negative and has bit 0x8000 set, so both usual tests for a held key work. The
        // low bit, which would mean toggled, stays clear.
        if (named == key && inputState().held & bit) return -0x80;
    }
    return 0;
}

}  // namespace platform
