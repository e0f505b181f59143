// The meter for work that is over at once in most companies, and takes seconds in a very large one.
#pragma once

#include "app/shell/dialogs/boxes.h"

namespace app {

// It appears, under the window's title, only once the work has gone on for a noticeable time.
class LateMeter : public MeterProgress {
public:
    explicit LateMeter(HWND window);

    bool step(std::int64_t done, std::int64_t total) override;

private:
    const std::int64_t due_;
    const bool withinAnother_;  // a window may refill itself while some other work's meter lets messages through
};

// Runs work(progress) and gives its result. The meter has gone by then, so that a box can follow.
template <class Work>
auto underLateMeter(HWND window, Work&& work) {
    LateMeter meter(window);
    return work(meter);
}

}  // namespace app
