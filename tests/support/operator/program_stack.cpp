/*
 * Runs the program under test on a second stack in the same thread, and passes control between it
 * and the test. `runOnProgramStack` only stores and posts the work; `resumeProgram` then switches
 * over, and the program's message loop runs until Qt's event dispatcher is about to block, where
 * `onAboutToWait` switches back. Both directions share the global `stacks`, and no switch is made
 * while its `ended` flag is set. The loop ends on WM_QUIT, and the next piece of work builds a new
 * context on the same memory.
 */
#include "support/operator/program_stack.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <ucontext.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "platform/window/dialog.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace support {

using namespace platform;

namespace {

constexpr std::size_t kStackBytes = 16 << 20;

// Before anything can connect to a display.
const bool kOffscreen = qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE) && qputenv("QT_NO_GLIB", "1") &&
                        qputenv("QT_LOGGING_RULES", "default.warning=false");

struct Side {
    ucontext_t context{};
    const void* bottom = nullptr;
    std::size_t size = 0;
};

struct Stacks {
    Side test;
    Side program;
    bool onProgramSide = false;
    bool ended = true;
    int unfinished = 0;
    std::function<void()> work;
} stacks;

// The address sanitizer has to be told when the stack changes under it.
void leaveFor([[maybe_unused]] const Side& side, [[maybe_unused]] void** saved) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_start_switch_fiber(saved, side.bottom, side.size);
#endif
}

void arriveFrom([[maybe_unused]] Side& side, [[maybe_unused]] void* saved) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_finish_switch_fiber(saved, &side.bottom, &side.size);
#endif
}

void switchSides(Side& from, Side& to) {
    void* saved = nullptr;
    stacks.onProgramSide = &to == &stacks.program;
    leaveFor(to, &saved);
    // This returns only when the other side switches back, perhaps much later. `saved` lives on
    // the stack that was left, so it is still there then.
    swapcontext(&from.context, &to.context);
    arriveFrom(to, saved);
}

void onAboutToWait() {
    if (stacks.ended) return;
    if (stacks.onProgramSide) {
        switchSides(stacks.program, stacks.test);
    } else {
        ADD_FAILURE() << "A call made by the test itself opened a modal window; give it to Operator::run";
        PostQuitMessage(0);
    }
    // The other side may have posted events meanwhile; without this wake-up the dispatcher could
    // go on to block and not look at them.
    QAbstractEventDispatcher::instance()->wakeUp();
}

// A dialog is known by its class, since the 3-D look subclasses it.
bool isDialog(HWND window) {
    const std::optional<WNDCLASS> windowClass = GetClassInfo(GetClassName(window));
    return windowClass && windowClass->lpfnWndProc == DefDlgProc;
}

bool anyDialogTakes(const MSG& message) {
    for (HWND window = message.hwnd; window; window = GetParent(window)) {
        if (isDialog(window)) return IsDialogMessage(window, message);
    }
    return false;
}

void programMain() {
    arriveFrom(stacks.test, nullptr);
    for (MSG message; GetMessage(message);) {
        if (anyDialogTakes(message)) continue;
        TranslateMessage(message);
        DispatchMessage(message);
    }
    // Returning from here reaches the test through `uc_link`, not through `switchSides`, so the
    // flags have to be set by hand.
    stacks.ended = true;
    stacks.onProgramSide = false;
    leaveFor(stacks.test, nullptr);
}

LRESULT errandProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_USER) return DefWindowProc(window, message, wParam, lParam);
    DestroyWindow(window);
    // The slot is emptied before the call, because the work may sit in a modal loop while
    // `runOnProgramStack` stores the next piece.
    std::exchange(stacks.work, {})();
    --stacks.unfinished;
    return 0;
}

}  // namespace

void startProgramStack() {
    static void* const stack = [] {
        startWindowSystem();
        RegisterClass({.lpfnWndProc = errandProc, .lpszClassName = "Errand"});
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, onAboutToWait);
        return mmap(nullptr, kStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    }();

    stacks.program = {.bottom = stack, .size = kStackBytes};
    // `makecontext` needs a context filled by `getcontext`, with its stack and link already set,
    // so this order is fixed.
    getcontext(&stacks.program.context);
    stacks.program.context.uc_stack = {.ss_sp = stack, .ss_size = kStackBytes};
    stacks.program.context.uc_link = &stacks.test.context;
    makecontext(&stacks.program.context, programMain, 0);
    stacks.ended = false;
    stacks.unfinished = 0;
}

bool resumeProgram() {
    if (!stacks.ended) switchSides(stacks.test, stacks.program);
    return !stacks.ended;
}

void runOnProgramStack(std::function<void()> work) {
    if (stacks.ended) startProgramStack();
    stacks.work = std::move(work);
    ++stacks.unfinished;
    PostMessage(CreateWindow({.lpszClass = "Errand", .style = WS_POPUP}), WM_USER);
}

int unfinishedWork() {
    return stacks.unfinished;
}

}  // namespace support
