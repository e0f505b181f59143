/*
 * Holds a meter back for 200 milliseconds, and altogether if another was shown at the start.
 */
#include "app/shell/dialogs/late_meter.h"

#include "dentry/widgets/meter.h"
#include "platform/base/clock.h"
#include "platform/window/window.h"

namespace app {
namespace {

constexpr int kMillisecondsUnnoticed = 200;

}  // namespace

LateMeter::LateMeter(HWND window)
    : MeterProgress(window, GetWindowText(window)),
      due_(platform::GetTickCount() + kMillisecondsUnnoticed),
      withinAnother_(dentry::isMeterShown()) {}

bool LateMeter::step(std::int64_t done, std::int64_t total) {
    // While the meter is held back the answer is true, so the work goes on.
    return withinAnother_ || platform::GetTickCount() < due_ || MeterProgress::step(done, total);
}

}  // namespace app
