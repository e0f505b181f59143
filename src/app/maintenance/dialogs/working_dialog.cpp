/*
 * Runs a long job inside a dialog that is shown first: its set-up posts a command, and the job
 * starts when that command arrives. Meanwhile Repainter pumps messages, at least 40 ms apart, to
 * keep the windows alive.
 */
#include "app/maintenance/dialogs/working_dialog.h"

#include <utility>

#include "platform/base/clock.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/styles.h"
#include "platform/window/window.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

constexpr int kMillisecondsBetweenPaints = 40;

struct WorkState {
    bool begun = false;
};

}  // namespace

int announceWork(Form dialog, int beginCommand) {
    ShowWindow(dialog, SW_SHOWNORMAL);
    dialog.postCommand(beginCommand);
    return 1;
}

int doWork(const Event& event, int beginCommand, const std::function<void()>& work) {
    // Messages pumped during the work can bring the command again; the flag is set before the work
    // starts, so it runs once.
    if (event.id() != beginCommand || std::exchange(event.dialog.state<WorkState>().begun, true)) return 1;
    UpdateWindow(event.dialog);
    work();
    event.dialog.accept();
    return 1;
}

bool Repainter::isDue() const {
    return GetTickCount() >= due_;
}

void Repainter::paint() {
    pumpMessages();
    due_ = GetTickCount() + kMillisecondsBetweenPaints;
}

void showText(Form dialog, int label, std::string_view text) {
    std::string caption;
    // "A&B" becomes "A&&B", which a label draws as "A&B".
    for (const char c : text) caption.append(c == '&' ? 2 : 1, c);
    dialog.setCaption(label, caption);
}

}  // namespace app
