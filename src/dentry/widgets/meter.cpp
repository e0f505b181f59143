/*
 * Shows a progress window during a long operation, and keeps the program answering by dispatching
 * messages from inside the progress calls. Starting disables the owner and resets the one shared
 * MeterState; a report then updates the bar, handles waiting messages and returns whether the user
 * has cancelled. The dialog procedure only records a cancel, so the operation has to stop itself
 * and call ENDMETERDIALOG.
 */
#include "dentry/widgets/meter.h"

#include <utility>

#include "controls/percentage_bar.h"
#include "dentry/core/state.h"
#include "dentry/services.h"
#include "dentry/widgets/bitmap_button.h"
#include "dentry/widgets/procedures.h"
#include "platform/base/clock.h"
#include "platform/window/dialog.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {
namespace {

constexpr int kBarId = 1153;
constexpr int kComplete = 100;
constexpr int kMillisecondsBetweenPumps = 30;

DialogTemplate meterTemplate(bool withCancel) {
    DialogTemplate meter{.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME, .cx = 240, .cy = 32};
    meter.items.push_back(
        {std::string(controls::kPercentageBarClass), "", kBarId, WS_VISIBLE | WS_BORDER, 10, 10, 220, 12});
    if (withCancel) {
        meter.style |= WS_SYSMENU;
        meter.cy = 51;
        meter.items.push_back({std::string(kBitmapButtonClass), "Cancel,cancel", IDCANCEL,
                               WS_VISIBLE | WS_TABSTOP | kButtonWide | kButtonRounded, 178, 29, 52, 14});
    }
    return meter;
}

// Only a modal dialog stands between the user and the rest of the program; otherwise all of it must wait.
HWND meterOwner(HWND wanted) {
    const DialogSlot* const slot = slotOf(wanted);
    if (slot && slot->kind == WindowKind::Modal) return wanted;
    if (const DEntryState* const state = stateOf(wanted)) return state->options.frame;
    return library().started.empty() ? HWND{} : library().started.back()->options.frame;
}

// A quit message stays in the queue for the program's own loop.
void dispatchWaitingMessages(MeterState& meter) {
    MSG message;
    while (PeekMessage(message)) {
        // The message has been taken off the queue and is posted again, so the loop must end here
        // or it would fetch it for ever.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // A handler run for an earlier message may have ended the meter, so the window is tested
        // each time.
        if (meter.window && IsDialogMessage(meter.window, message)) continue;
        TranslateMessage(message);
        DispatchMessage(message);
    }
    meter.nextPump = GetTickCount() + kMillisecondsBetweenPumps;
}

void showPercentage(const MeterState& meter, int percent) {
    const HWND bar = GetDlgItem(meter.window, kBarId);
    // Reports can come far more often than the percentage changes: with 5000 parts, 100 to 149 all
    // give 2, and the bar is left alone.
    if (GetWindowLong(bar, 0) != percent) controls::setBarPercentage(bar, percent);
}

}  // namespace

bool STARTMETERDIALOG(std::string_view title, std::int64_t maxParts, bool withCancel, HWND owner) {
    MeterState& meter = library().meter;
    if (meter.window) {
        JUX();
        ENDMETERDIALOG();
    }
    // Filled in before the window exists, because METERDIALOG reads it. It also clears the
    // previous meter's cancelled flag.
    meter = {.owner = meterOwner(owner), .maxParts = maxParts, .cancelAllowed = withCancel};

    controls::registerPercentageBar();
    EnableWindow(meter.owner, false);
    meter.window = CreateDialogIndirect({}, meterTemplate(withCancel), meter.owner, METERDIALOG);
    if (!meter.window) {
        EnableWindow(meter.owner, true);
        meter = {};
        return false;
    }
    SetWindowText(meter.window, title);
    ShowWindow(meter.window, SW_SHOWNORMAL);
    UpdateWindow(meter.window);
    dispatchWaitingMessages(meter);
    // Lets the first report through without the 30 ms wait that the pump has just set.
    meter.nextPump = 0;
    return true;
}

bool USERCANCELLEDMETER(std::int64_t partsDone) {
    MeterState& meter = library().meter;
    // Without a meter, after a cancel or within 30 ms of the last pump, the stored flag is the
    // whole answer.
    if (!meter.window || meter.cancelled || GetTickCount() < meter.nextPump) return meter.cancelled;
    // A report of 0 parts only handles messages. Otherwise 333 of 1000 gives 33300 / 1000 = 33,
    // and a maximum of 0 counts as complete, which avoids dividing by zero.
    if (partsDone != 0) {
        showPercentage(meter,
                       meter.maxParts == 0 ? kComplete : static_cast<int>(partsDone * kComplete / meter.maxParts));
    }
    dispatchWaitingMessages(meter);
    return meter.cancelled;
}

bool isMeterShown() {
    return static_cast<bool>(library().meter.window);
}

void ENDMETERDIALOG(bool enableOwner) {
    MeterState& meter = library().meter;
    if (!meter.window) return;
    if (!meter.cancelled) showPercentage(meter, kComplete);

    // The owner must be enabled while the meter goes, to get the focus back.
    const HWND owner = std::exchange(meter.owner, {});
    EnableWindow(owner, true);
    DestroyWindow(std::exchange(meter.window, {}));
    EnableWindow(owner, enableOwner);
}

void SETMETERWINDOWTEXT(std::string_view title) {
    SetWindowText(library().meter.window, title);
}

// The bar follows at the next report and may go back: 50 parts are 50% of 100 but 25% of 200.
void SETMETERMAXPARTS(std::int64_t maxParts) {
    library().meter.maxParts = maxParts;
}

LRESULT METERDIALOG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    MeterState& meter = library().meter;
    switch (message) {
        case WM_INITDIALOG: return 1;
        case WM_COMMAND:
            // Esc sends IDCANCEL even when the dialog has no Cancel button, hence the second test.
            if (wParam == IDCANCEL && meter.cancelAllowed) {
                meter.cancelled = true;
                EnableWindow(GetDlgItem(dialog, IDCANCEL), false);
            }
            return 0;
        // A true result swallows the start of the screen saver; other system commands go on to the
        // default handling.
        case WM_SYSCOMMAND: return wParam == SC_SCREENSAVE;
        case WM_CTLCOLOR: {
            const DEntryState* const state = stateOf(dialog);
            if (!state || !state->display.colourScheme) return 0;
            const int brush = ChooseCtlColor(*state, dialog, HDC::from(wParam), HIWORD(lParam), HWND::from(lParam));
            return toParam(state->colours.brushes[brush]);
        }
    }
    return 0;
}

}  // namespace dentry
