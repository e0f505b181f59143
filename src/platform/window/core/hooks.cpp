/*
 * Runs calls through the installed hooks, which share one list. callHooks starts at the front and
 * calls the first live hook of the kind; an older one gets its turn when that procedure calls
 * CallNextHookEx with its own handle. Removal just clears the procedure, and the next
 * SetWindowsHookEx sweeps out such entries.
 */
#include "platform/window/hooks.h"

#include <algorithm>

#include "platform/window/core/services.h"

namespace platform {

namespace {

struct Hook {
    HHOOK handle;
    HookKind kind;
    HOOKPROC procedure;  // null once removed: a hook that removes itself can still pass the call on
};

// The newest first.
std::vector<Hook>& hooks() {
    static auto& list = *new std::vector<Hook>;
    return list;
}

LRESULT callFrom(std::vector<Hook>::iterator first, HookKind kind, int code, WPARAM wParam, LPARAM lParam) {
    const auto hook = std::find_if(first, hooks().end(), [&](const Hook& h) { return h.kind == kind && h.procedure; });
    return hook == hooks().end() ? 0 : hook->procedure(code, wParam, lParam);
}

}  // namespace

HHOOK SetWindowsHookEx(HookKind kind, HOOKPROC procedure) {
    // The first handle is 32, and after 0xFFFF the count returns to 32, so 0 is never given out.
    static WORD last = 31;
    std::erase_if(hooks(), [](const Hook& hook) { return !hook.procedure; });
    last = last == 0xFFFF ? 32 : last + 1;
    hooks().insert(hooks().begin(), {HHOOK{last}, kind, procedure});
    return {last};
}

bool UnhookWindowsHookEx(HHOOK hook) {
    const auto found = std::ranges::find(hooks(), hook, &Hook::handle);
    // A second removal finds null here and answers false.
    return found != hooks().end() && std::exchange(found->procedure, nullptr);
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    const auto found = std::ranges::find(hooks(), hook, &Hook::handle);
    return found == hooks().end() ? 0 : callFrom(found + 1, found->kind, code, wParam, lParam);
}

LRESULT core::callHooks(HookKind kind, int code, WPARAM wParam, LPARAM lParam) {
    return callFrom(hooks().begin(), kind, code, wParam, lParam);
}

}  // namespace platform
