/*
 * Paints a percentage bar and runs the progress dialog that holds one. A modal dialog drives the
 * work itself: one step while it opens, then one for a timer tick until the work gives an ending
 * code. A modeless dialog leaves the work to its caller, who reports progress and asks now and
 * then whether the user has cancelled. Both share one dialog procedure and keep their state in a
 * CPBarEntry, found through the window's data, and both end through close().
 */
#include "controls/percentage_bar.h"

#include <algorithm>
#include <utility>

#include "common/windows.h"
#include "platform/controls/button.h"
#include "platform/controls/static.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

using namespace platform;

namespace controls {
namespace {

constexpr int kPercentWord = 0;
constexpr int kWhole = 100;
constexpr UINT kWorkTimer = 99;

// Held jointly by the dialog procedure and the window's data. `aborted` records the user's cancel,
// `busy` that a step is running, and `ended` that close() has been through.
struct CPBarEntry {
    PBarWorkProc work;  // empty for a modeless bar
    int interval = 0;
    HWND disabledOwner;
    bool aborted = false;
    bool busy = false;
    bool ended = false;
};

constexpr COLORREF kFilled = RGB(0, 0, 255);
constexpr COLORREF kUnfilled = kWhite;
constexpr COLORREF kFigureMask = RGB(128, 128, 0);

// The figure is the ground with kFigureMask inverted into it, so it shows on the blue part and on the white alike.
constexpr COLORREF inverted(COLORREF ground) {
    // White (255, 255, 255) gives (127, 127, 255), and the blue (0, 0, 255) gives (128, 128, 255).
    return ground ^ kFigureMask;
}

// The figure is centred in the whole bar but clipped to this part, so the two calls from paintBar
// join into one figure that changes colour at the edge.
void paintPart(HWND bar, HDC dc, const RECT& part, COLORREF ground, std::string_view figure) {
    const SavedDC saved(dc);
    IntersectClipRect(dc, part);
    FillRect(dc, part, ground);
    SelectObject(dc, GetDialogFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, inverted(ground));
    DrawText(dc, figure, GetClientRect(bar), DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void paintBar(HWND bar) {
    const PaintScope paint(bar);
    const RECT all = GetClientRect(bar);
    // The stored value may lie outside the range: 130 is shown as 100%. A bar 225 pixels wide at
    // 40% is filled up to pixel 90.
    const int percent = std::clamp(static_cast<int>(GetWindowLong(bar, kPercentWord)), 0, kWhole);
    const int edge = all.width() * percent / kWhole;
    const std::string figure = std::to_string(percent) + '%';
    paintPart(bar, paint.dc(), {0, 0, edge, all.bottom}, kFilled, figure);
    paintPart(bar, paint.dc(), {edge, 0, all.right, all.bottom}, kUnfilled, figure);
}

LRESULT __PBARWNDPROC(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The bar takes no input: it hands the focus on to the next control and lets the mouse
        // through to the window beneath.
        case WM_SETFOCUS: return SendMessage(GetParent(bar), WM_NEXTDLGCTL);
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_PAINT: paintBar(bar); return 0;
        default: return DefWindowProc(bar, message, wParam, lParam);
    }
}

void enableOwner(CPBarEntry& entry) {
    // Emptying the field lets the owner be enabled once only, though both close() and WM_DESTROY
    // come here.
    EnableWindow(std::exchange(entry.disabledOwner, {}), true);
}

void close(HWND dialog, CPBarEntry& entry, int code) {
    if (std::exchange(entry.ended, true)) return;
    // The owner is enabled before the dialog goes; otherwise Windows would find it disabled and
    // activate some other window.
    enableOwner(entry);
    if (entry.work) {
        KillTimer(dialog, kWorkTimer);
        EndDialog(dialog, code);
    } else {
        DestroyWindow(dialog);
    }
}

// A tick that comes while the work is handling messages is let pass.
void step(HWND dialog, CPBarEntry& entry, bool first) {
    if (entry.ended || std::exchange(entry.busy, true)) return;
    const int code = entry.work(dialog, first);
    entry.busy = false;
    if (code != kBarAgain) {
        // If the user cancelled during the step, close() has already run and ignores this code, so
        // the dialog still ends as cancelled.
        close(dialog, entry, code);
    } else if (first) {
        // The timer starts only when the first step asks for more, so work that ends at once never
        // gets a tick.
        SetTimer(dialog, kWorkTimer, entry.interval);
    }
}

LRESULT __CPBARDLGPROC(const std::shared_ptr<CPBarEntry>& entry, HWND dialog, UINT message, WPARAM wParam) {
    switch (message) {
        case WM_INITDIALOG:
            // This must come before the first step, since the work may already update or query the
            // bar, and both look up the entry here.
            SetWindowData(dialog, entry);
            common::CentreWindowOnScreen(dialog);
            if (entry->work) step(dialog, *entry, true);
            return true;
        case WM_TIMER: step(dialog, *entry, false); return true;
        case WM_COMMAND:
            if (wParam != IDCANCEL) return false;
            entry->aborted = true;
            close(dialog, *entry, kBarCancelled);
            return true;
        // Catches a dialog destroyed without close(), for example along with its owner, which
        // would otherwise leave disabledOwner disabled.
        case WM_DESTROY: enableOwner(*entry); return true;
        default: return false;
    }
}

DialogTemplate CPBARDLG() {
    constexpr DWORD kLine = WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX;
    // The class must exist before the dialog is created, because a control of an unknown class
    // makes the creation fail.
    registerPercentageBar();
    return {.cx = 236,
            .cy = 80,
            .items = {{"Static", "", kBarFirstLine, kLine, 5, 5, 225, 12},
                      {"Static", "", kBarSecondLine, kLine, 5, 20, 225, 12},
                      {std::string(kPercentageBarClass), "", kBarControl, WS_VISIBLE | WS_BORDER, 5, 35, 225, 14},
                      {"Button", "Cancel", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 98, 55, 40, 16}}};
}

DLGPROC procedureFor(std::shared_ptr<CPBarEntry> entry) {
    return [entry = std::move(entry)](HWND dialog, UINT message, WPARAM wParam, LPARAM) {
        return __CPBARDLGPROC(entry, dialog, message, wParam);
    };
}

}  // namespace

void registerPercentageBar() {
    RegisterClass({.style = CS_HREDRAW | CS_VREDRAW,
                   .lpfnWndProc = __PBARWNDPROC,
                   .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                   .lpszClassName = std::string(kPercentageBarClass)});
}

void setBarPercentage(HWND control, int percent) {
    // SetWindowLong gives the value before, so an unchanged percentage causes no repaint.
    // UpdateWindow paints without waiting for the message loop, which a busy caller may not reach
    // for a while.
    if (SetWindowLong(control, kPercentWord, percent) == percent) return;
    InvalidateRect(control, false);
    UpdateWindow(control);
}

int CREATEPERCENTAGEBAR(HWND owner, const PBarWorkProc& work, int interval) {
    const auto entry = std::make_shared<CPBarEntry>(CPBarEntry{work, interval});
    const int code = DialogBoxIndirect({}, CPBARDLG(), owner, procedureFor(entry));
    // A failed dialog (-1) becomes kBarNotCreated and kBarFinished becomes 0; other codes, such as
    // kBarCancelled, pass unchanged.
    return code == -1 ? kBarNotCreated : code == kBarFinished ? 0 : code;
}

HWND CREATEPERCENTAGEBAR(HWND owner) {
    const auto entry = std::make_shared<CPBarEntry>();
    const HWND dialog = CreateDialogIndirect({}, CPBARDLG(), owner, procedureFor(entry));
    // The owner is not disabled until the dialog exists, so a failure here leaves it as it was.
    if (!dialog) return {};
    // An owner that was disabled already is somebody else's to enable.
    if (owner && !EnableWindow(owner, false)) entry->disabledOwner = owner;
    ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);
    return dialog;
}

void UPDATEPERCENTAGEBAR(HWND dialog, int percent) {
    if (GetWindowData<CPBarEntry>(dialog)) setBarPercentage(GetDlgItem(dialog, kBarControl), percent);
}

bool QUERYPERCENTAGEBARABORT(HWND dialog) {
    // This shared pointer keeps `aborted` alive while messages are handled, even if one of them
    // destroys the dialog.
    const auto entry = GetWindowData<CPBarEntry>(dialog);
    if (!entry) return true;
    common::pumpForDialog(dialog, entry->aborted);
    return entry->aborted || !IsWindow(dialog);
}

bool DESTROYPERCENTAGEBAR(HWND dialog) {
    const auto entry = GetWindowData<CPBarEntry>(dialog);
    if (entry) close(dialog, *entry, kBarCancelled);
    return entry != nullptr;
}

}  // namespace controls
