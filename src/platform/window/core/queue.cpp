// The message queue, timers, and delivering messages.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <deque>

#include "platform/window/core/raw_input.h"
#include "platform/window/core/services.h"
#include "platform/window/input.h"

namespace platform {

using namespace core;

namespace {

struct Timer {
    HWND window;
    UINT id = 0;
    UINT interval = 0;
    TIMERPROC procedure = nullptr;
    // A reading of Queue::clock in milliseconds. The timer may fire once the clock has reached it.
    qint64 due = 0;
};

struct Queue {
    std::deque<MSG> posted;
    std::deque<RawInput> input;
    std::vector<Timer> timers;
    // Kept apart from `posted`, so WM_QUIT comes out only when no posted message is left for the
    // caller.
    std::optional<int> exitCode;
    char typed = 0;  // by the key press last taken
    // True only during the sleep in waitForWork. wakeQueue clears it, so several arrivals in one
    // sleep cause a single wake-up.
    bool waiting = false;
    QElapsedTimer clock;
};

// The state is allocated once and never deleted, so it stays usable while other static objects are
// destroyed at exit. The clock starts with the first use, and now() counts from there.
Queue& queue() {
    static auto& state = *new Queue;
    if (!state.clock.isValid()) state.clock.start();
    return state;
}

struct Filter {
    HWND window;
    UINT first = 0;
    UINT last = 0;
    bool remove = true;

    bool passes(const MSG& m) const {
        // A null window lets messages for every window through, and `last` of 0 lifts the range
        // check whatever `first` holds.
        return (!window || isWithin(window, m.hwnd)) && (last == 0 || (m.message >= first && m.message <= last));
    }
};

std::optional<MSG> nextPosted(const Filter& filter) {
    Queue& q = queue();
    const auto found = std::ranges::find_if(q.posted, [&](const MSG& m) { return filter.passes(m); });
    if (found != q.posted.end()) {
        const MSG message = *found;
        if (filter.remove) q.posted.erase(found);
        return message;
    }
    // Only a request without window or range is given the quit. A filtered one leaves the exit
    // code waiting for a later call.
    if (!q.exitCode || filter.window || filter.last != 0) return std::nullopt;
    const MSG quit{.message = WM_QUIT, .wParam = static_cast<WPARAM>(*q.exitCode)};
    if (filter.remove) q.exitCode.reset();
    return quit;
}

std::optional<MSG> nextInput(const Filter& filter) {
    Queue& q = queue();
    // When everything is wanted the preview is skipped. It would cost a second hit test, which
    // sends WM_NCHITTEST to windows.
    const bool takesAll = filter.remove && !filter.window && filter.last == 0;
    for (std::size_t i = 0; i < q.input.size();) {
        const RawInput input = q.input[i];
        if (!takesAll) {
            const MSG preview = previewInput(input);
            if (!filter.passes(preview)) {
                ++i;
                continue;
            }
            if (!filter.remove) return preview;
        }
        // Erased before takeInput, whose hooks and activation can run window procedures that come
        // back into this queue. The copy in `input` outlives such changes, and the loop reads the
        // size afresh each time round. After an erase the next entry has moved down to `i`, so `i`
        // is not advanced.
        q.input.erase(q.input.begin() + static_cast<std::ptrdiff_t>(i));
        if (const auto message = takeInput(input)) {
            q.typed = input.character;
            return message;
        }
        if (const auto message = nextPosted(filter)) return message;  // whatever a hook posted comes first
    }
    return std::nullopt;
}

std::optional<MSG> nextPaint(const Filter& filter) {
    std::set<HWND>& awaiting = windowSystem().awaitingPaint;
    for (auto next = awaiting.begin(); next != awaiting.end();) {
        const MSG paint{.hwnd = *next, .message = WM_PAINT};
        // A window that may not be painted leaves the set even when the caller only peeks. erase()
        // returns the following element, which keeps the loop valid.
        if (!mayPaint(paint.hwnd)) {
            next = awaiting.erase(next);
        } else if (!filter.passes(paint)) {
            ++next;
        } else {
            if (filter.remove) awaiting.erase(next);
            return paint;
        }
    }
    return std::nullopt;
}

// Gives the first due timer in list order, not the one that has waited longest.
std::optional<MSG> nextTimer(const Filter& filter) {
    const qint64 time = queue().clock.elapsed();
    for (Timer& timer : queue().timers) {
        const MSG tick{timer.window, WM_TIMER, timer.id, reinterpret_cast<LPARAM>(timer.procedure), now()};
        if (timer.due > time || !filter.passes(tick)) continue;
        // The next tick counts from now, so missed ticks are not made up. With an interval of 50
        // and due at 100, a tick taken at 230 sets the next to 280, and those for 150 and 200 are
        // dropped.
        if (filter.remove) timer.due = time + timer.interval;
        return tick;
    }
    return std::nullopt;
}

// Posted messages go before input, and input before painting. TranslateMessage relies on this: the
// character it posts comes out before the next key press.
std::optional<MSG> nextReady(const Filter& filter) {
    if (auto message = nextPosted(filter)) {
        // A posted key brings no character of its own. Without the reset TranslateMessage would
        // give it the one left from an earlier press.
        if (isKeyMessage(message->message)) queue().typed = 0;
        return message;
    }
    if (auto message = nextInput(filter)) return message;
    return nextPaint(filter);
}

// Qt gets its turn only when every window has been painted, so that nothing half-drawn reaches the screen.
std::optional<MSG> nextMessage(const Filter& filter) {
    startWindowSystem();
    auto message = nextReady(filter);
    if (!message) {
        runQt();
        message = nextReady(filter);
    }
    // Timers come last, so they wait for as long as other messages keep arriving.
    if (!message) message = nextTimer(filter);
    // The hook gets a pointer to the very message that is returned, so it can change what the
    // caller sees. Peeking without removal does not call it.
    if (message && filter.remove) callHooks(WH_GETMESSAGE, HC_ACTION, 0, toParam(&*message));
    return message;
}

void waitForWork() {
    Queue& q = queue();
    QTimer alarm;
    if (!q.timers.empty()) {
        // The earliest timer limits the sleep: due at 500 with the clock at 480 gives 20 ms, and
        // an overdue one gives 0. Qt's default coarse timer may fire up to 5% early, before
        // nextTimer would find anything due.
        const qint64 due = std::ranges::min(q.timers, {}, &Timer::due).due;
        alarm.setTimerType(Qt::PreciseTimer);
        alarm.start(static_cast<int>(std::max<qint64>(0, due - q.clock.elapsed())));
    }
    endWaitCursor();
    q.waiting = true;
    // Returning does not promise a message, which is why GetMessage peeks again after each sleep.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    q.waiting = false;
}

}  // namespace

DWORD core::now() {
    // The cast wraps after 2^32 ms, about 49.7 days. Compare times by unsigned subtraction, as
    // completesDoubleClick does, and not by order.
    return static_cast<DWORD>(queue().clock.elapsed());
}

void core::runQt() {
    // Without a Qt event loop running around it, processEvents leaves objects passed to
    // deleteLater() undeleted, so those events are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void core::wakeQueue() {
    if (std::exchange(queue().waiting, false)) QAbstractEventDispatcher::instance()->wakeUp();
}

void core::queueInput(const RawInput& input) {
    std::deque<RawInput>& waiting = queue().input;
    const auto isMove = [](const RawInput& i) { return i.message.message == WM_MOUSEMOVE; };
    // Only neighbouring moves are merged: move, move, press, move becomes move, press, move. The
    // press thus keeps its place between the moves around it.
    if (isMove(input) && !waiting.empty() && isMove(waiting.back())) waiting.pop_back();
    waiting.push_back(input);
    wakeQueue();
}

void core::forgetMessages(HWND window) {
    std::erase_if(queue().posted, [&](const MSG& message) { return message.hwnd == window; });
    std::erase_if(queue().timers, [&](const Timer& timer) { return timer.window == window; });
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowPtr w = find(window);
    if (!w) return 0;
    CWPSTRUCT call{window, message, wParam, lParam};
    callHooks(WH_CALLWNDPROC, HC_ACTION, 0, toParam(&call));
    // CallWindowProc checks the window again, since the hook just run may have destroyed it. The
    // result is then 0.
    return CallWindowProc(w->procedure, window, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure && IsWindow(window) ? procedure(window, message, wParam, lParam) : 0;
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(window)) return false;
    queue().posted.push_back({window, message, wParam, lParam, now(), GetCursorPos()});
    wakeQueue();
    return true;
}

void PostQuitMessage(int exitCode) {
    queue().exitCode = exitCode;
    wakeQueue();
}

bool PeekMessage(MSG& message, HWND window, UINT first, UINT last, UINT removal) {
    const auto next = nextMessage({window, first, last, (removal & PM_REMOVE) != 0});
    if (next) message = *next;
    return next.has_value();
}

bool GetMessage(MSG& message) {
    while (!PeekMessage(message)) waitForWork();
    return message.message != WM_QUIT;
}

bool TranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    // Taking the character clears it, so one press yields at most one character message. The BYTE
    // cast keeps codes above 127 from being sign-extended: 0xE9 arrives as 233.
    const auto character = static_cast<BYTE>(std::exchange(queue().typed, 0));
    if (character == 0) return false;

    MSG typed = message;
    typed.message = message.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    typed.wParam = character;
    queue().posted.push_front(typed);
    return true;
}

LRESULT DispatchMessage(const MSG& message) {
    // A timer with a procedure bypasses the window procedure, so it also works without a window.
    if (message.message == WM_TIMER && message.lParam != 0) {
        reinterpret_cast<TIMERPROC>(message.lParam)(message.hwnd, WM_TIMER, static_cast<UINT>(message.wParam), now());
        return 0;
    }
    const WindowPtr w = find(message.hwnd);
    return w ? w->procedure(message.hwnd, message.message, message.wParam, message.lParam) : 0;
}

bool pumpMessages() {
    for (MSG message; PeekMessage(message);) {
        if (message.message == WM_QUIT) {
            // Taking WM_QUIT cleared the exit code. It is put back so that the message loop
            // further out ends too.
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(message);
        DispatchMessage(message);
    }
    return true;
}

UINT SetTimer(HWND window, UINT id, UINT milliseconds, TIMERPROC procedure) {
    static UINT lastFreeId = 0;
    constexpr UINT kShortestInterval = 10;
    if (window && !IsWindow(window)) return 0;
    // A timer without a window gets a fresh id, and the one passed in is ignored.
    if (!window) id = ++lastFreeId;

    // Setting a timer again with the same window and id replaces it and restarts its interval.
    KillTimer(window, id);
    const UINT interval = std::max(milliseconds, kShortestInterval);
    queue().timers.push_back({window, id, interval, procedure, queue().clock.elapsed() + interval});
    wakeQueue();
    // 0 means failure, so a window's timer with id 0 is reported as 1, though it is stored under
    // 0.
    return std::max(id, 1U);
}

bool KillTimer(HWND window, UINT id) {
    return std::erase_if(queue().timers, [&](const Timer& t) { return t.window == window && t.id == id; }) > 0;
}

}  // namespace platform
