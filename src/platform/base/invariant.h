// Checks of what the code itself promises its reader, such as a chain's links running forwards or a type's debits
// equalling its credits. A broken one is a fault in the program, so it stops the program where it happens, instead of
// showing up later as wrong figures far away. What a file or a user says is never checked this way: that is refused.
//
// They run in every build that has its tests, the sanitizer's too, and cost nothing in one without
// (-DBUILD_TESTING=OFF, or -DTOLBANE_CHECK_INVARIANTS=OFF). Nothing inside one may have an effect.
#pragma once

#if TOLBANE_CHECK_INVARIANTS

#include <cstdio>
#include <cstdlib>

namespace platform {

[[noreturn]] inline void invariantBroken(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::abort();
}

}  // namespace platform

#define INVARIANT(condition) ((condition) ? void(0) : ::platform::invariantBroken(#condition, __FILE__, __LINE__))

#else

#define INVARIANT(condition) static_cast<void>(sizeof(!(condition)))

#endif
