#include "print/core/view_window.h"

#include <algorithm>

#include "common/windows.h"
#include "platform/base/settings.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "print/core/library.h"
#include "print/core/services.h"
#include "print/core/setting_texts.h"

using namespace platform;

namespace print {
namespace {

// What the page lies on until the settings give another colour.
constexpr COLORREF kDeskColour = RGB(0, 255, 128);

// The numbers of the key "Position".
enum PositionField { kShowCommand = 1, kLeft = 6, kTop, kRight, kBottom, kPositionFields };

}  // namespace

TPrnWindow::TPrnWindow(HWND owner, std::string_view application)
    : owner_(owner),
      appName_(application),
      colourOn_(GetPrivateProfileInt(application, "Color", 1) == 1),
      colour_(kDeskColour) {
    const std::string stored = GetPrivateProfileString(application, "RGB", "");
    if (colourOn_ && !stored.empty()) colour_ = ParseRGB(stored);
    if (common::IsFewColourScreen()) {
        colourOn_ = true;
        colour_ = kWhite;
    }
    makeBrush();
    common::ListAppend(library().views, this);
}

TPrnWindow::~TPrnWindow() {
    common::ListRemove(library().views, this);
}

void TPrnWindow::makeBrush() {
    backgroundBrush_.reset(CreateSolidBrush(colourOn_ ? colour_ : GetSysColor(COLOR_WINDOW)));
}

HWND TPrnWindow::dialogOwner() const {
    return frame_ ? frame_ : common::topLevelAncestor(owner_);
}

Result TPrnWindow::report(const Status& status) const {
    return ErrorBox(IsWindowVisible(frame_) ? frame_ : HWND{}, status);
}

bool TPrnWindow::createFrame(std::string_view className, DWORD style, HMENU menu) {
    library().lastShown = {};
    frame_ = CreateWindow({.lpszClass = className,
                           .style = WS_OVERLAPPEDWINDOW | style,
                           .x = CW_USEDEFAULT,
                           .y = CW_USEDEFAULT,
                           .cx = CW_USEDEFAULT,
                           .cy = CW_USEDEFAULT,
                           .hMenu = menu});
    SetWindowData(frame_, shared_from_this());
    return static_cast<bool>(frame_);
}

void TPrnWindow::showFrame() {
    ShowWindow(frame_, showCommand_);
    UpdateWindow(frame_);
    library().lastShown = frame_;
}

void TPrnWindow::RestorePlacement() {
    const std::vector<int> stored = parseNumbers(GetPrivateProfileString(appName_, "Position", ""));
    if (stored.size() < kPositionFields) return;
    RECT place{stored[kLeft], stored[kTop], std::min(stored[kRight], GetSystemMetrics(SM_CXSCREEN)),
               std::min(stored[kBottom], GetSystemMetrics(SM_CYSCREEN))};
    if (place.left > place.right || place.left < 0) place.left = 0;
    if (place.top > place.bottom || place.top < 0) place.top = 0;
    if (place.empty()) return;
    if (stored[kShowCommand] == SW_SHOWNORMAL) showCommand_ = SW_SHOWNORMAL;
    SetWindowPlacement(frame_, {SW_HIDE, place});
}

void TPrnWindow::SavePlacement() const {
    const auto [showCommand, place] = GetWindowPlacement(frame_);
    WritePrivateProfileString(
        appName_, "Position",
        formatNumbers({0, showCommand, -1, -1, -1, -1, place.left, place.top, place.right, place.bottom}));
}

LRESULT TPrnWindow::__PRNVIEWWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto view = GetWindowData<TPrnWindow>(window);
    return view && view->frame_ ? view->onFrameMessage(message, wParam, lParam)
                                : DefWindowProc(window, message, wParam, lParam);
}

LRESULT TPrnWindow::__PRNVIEWCHILDWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto view = GetWindowData<TPrnWindow>(GetParent(window));
    return view && view->frame_ ? view->onChildMessage(window, message, wParam, lParam)
                                : DefWindowProc(window, message, wParam, lParam);
}

LRESULT TPrnWindow::onFrameMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND frame = frame_;
    switch (message) {
        case WM_MENUSELECT: menuOpen_ = lParam != kMenuClosed; break;
        case WM_SYSCOLORCHANGE: makeBrush(); break;
        case WM_DESTROY:
            frame_ = {};
            SetWindowData<TPrnWindow>(frame, nullptr);
            break;
    }
    return DefWindowProc(frame, message, wParam, lParam);
}

LRESULT TPrnWindow::onChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(child, message, wParam, lParam);
}

POINT leastViewSize() {
    constexpr int kLeastContents = 70;
    return {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYCAPTION) + 4 * GetSystemMetrics(SM_CYMENU) +
                                                 2 * GetSystemMetrics(SM_CYFRAME) + kLeastContents};
}

void ScrollAxis::fit(HWND window, ScrollBarKind bar, int total, int visible) {
    page = std::max(visible, 1);
    limit = std::max(total - page, 0);
    position = std::min(position, limit);
    SetScrollPage(window, bar, page);
    // This may show or hide the bar, and so bring a WM_SIZE that fits the axis again.
    SetScrollRange(window, bar, 0, limit);
    SetScrollPos(window, bar, position);
}

bool ScrollAxis::scroll(HWND window, ScrollBarKind bar, UINT code, int thumb, int line) {
    const int wanted = positionAfter(code, thumb, position, line, page);
    const int before = std::exchange(position, std::clamp(wanted, 0, limit));
    SetScrollPos(window, bar, position);
    return position != before;
}

bool scrollByKey(HWND window, UINT key) {
    struct Binding {
        UINT key, message, plain, withControl, withShift;
    };
    constexpr Binding kBindings[] = {
        {VK_PRIOR, WM_VSCROLL, SB_PAGEUP, SB_TOP, SB_PAGEUP},
        {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN, SB_BOTTOM, SB_PAGEDOWN},
        {VK_HOME, WM_VSCROLL, SB_TOP, SB_TOP, SB_TOP},
        {VK_END, WM_VSCROLL, SB_BOTTOM, SB_BOTTOM, SB_BOTTOM},
        {VK_UP, WM_VSCROLL, SB_LINEUP, SB_TOP, SB_LINEUP},
        {VK_DOWN, WM_VSCROLL, SB_LINEDOWN, SB_BOTTOM, SB_LINEDOWN},
        {VK_LEFT, WM_HSCROLL, SB_LINEUP, SB_TOP, SB_PAGEUP},
        {VK_RIGHT, WM_HSCROLL, SB_LINEDOWN, SB_BOTTOM, SB_PAGEDOWN},
    };
    const Binding* binding = std::ranges::find(kBindings, key, &Binding::key);
    if (binding == std::end(kBindings)) return false;
    SendMessage(window, binding->message,
                isKeyDown(VK_SHIFT)     ? binding->withShift
                : isKeyDown(VK_CONTROL) ? binding->withControl
                                        : binding->plain);
    return true;
}

}  // namespace print
