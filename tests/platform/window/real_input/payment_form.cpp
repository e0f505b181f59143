// Shows the sample payment form on the real display, for a script to work it with real key presses and clicks.
//
// Once the user has done something, the caption reports what the script cannot see for itself, for example
// "Payment: refusals 1, saves 0, focus Amount, Save up, capture none, amount bad, Save at 612,388".
// Until then the program only waits, so that its use of the processor can be measured.
#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <string>

#include "platform/base/text.h"
#include "platform/window/core/window_record.h"
#include "platform/window/sample_form.h"
#include "platform/window/window.h"

namespace {

using namespace platform;

constexpr UINT kReportTimer = 1;
constexpr UINT kReportEvery = 100;  // milliseconds

// Where a control is on the real screen, as the window manager placed its window.
std::string centreOf(HWND control) {
    const core::WindowPtr w = core::find(control);
    if (!w) return "nowhere";
    const QPoint centre = w->frame->mapToGlobal(w->frame->rect().center());
    return format("%d,%d", centre.x(), centre.y());
}

// Whether Qt, which draws the caret, agrees with the layer about where the keyboard goes.
bool qtHasFocusIn(HWND control) {
    const core::WindowPtr w = core::find(control);
    const auto* edit = w ? qobject_cast<const QLineEdit*>(w->control) : nullptr;
    return edit && edit->hasFocus() && QApplication::focusWidget() == edit;
}

std::string report(const SampleForm& form, HWND dialog) {
    const HWND save = GetDlgItem(dialog, kSave);
    const HWND focus = GetFocus();
    const HWND amount = GetDlgItem(dialog, kAmount);
    const char* focusName = focus == amount ? (qtHasFocusIn(amount) ? "Amount" : "Amount without caret") : "elsewhere";
    return format("Payment: refusals %d, saves %d, focus %s, Save %s, capture %s, amount %s, Save at %s", form.refusals,
                  form.saves, focusName, SendMessage(save, BM_GETSTATE) & BST_PUSHED ? "down" : "up",
                  GetCapture() ? "held" : "none", GetDlgItemText(dialog, kAmount).c_str(), centreOf(save).c_str());
}

}  // namespace

int main() {
    startWindowSystem();
    SampleForm form;
    const auto procedure = [&form](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_TIMER) {
            if (const std::string text = report(form, dialog); text != GetWindowText(dialog))
                SetWindowText(dialog, text);
            return 1;
        }
        const LRESULT answer = form(dialog, message, wParam, lParam);
        const bool typedAmount = message == WM_COMMAND && wParam == kAmount && commandCode(lParam) == EN_CHANGE &&
                                 !GetDlgItemText(dialog, kAmount).empty();
        if (typedAmount) SetTimer(dialog, kReportTimer, kReportEvery);
        return answer;
    };
    const int result = DialogBoxIndirect({}, sampleForm(), {}, procedure);
    std::printf("ended with %d after %d refusals and %d saves\n", result, form.refusals, form.saves);
    return result == IDCANCEL ? 0 : 1;
}
