// Most figures are a ratio of two timings from the same run, so that they mean the same on any machine.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bench {

// Defined at namespace scope, one for each figure.
struct Figure {
    Figure(std::string_view name, double limit, std::function<double()> measure);
};

struct Options {
    bool processorTime = false;
    std::string booksFolder;  // empty: a temporary one
};
const Options& options();

// In seconds, from some moment in the past.
double now();

// The least time, in seconds, that the work takes in some runs. `prepare` comes before each and is not timed.
double seconds(
    const std::function<void()>& work, int runs = 3, const std::function<void()>& prepare = [] {});

// Ends the run: a figure for work that failed would mean nothing.
void require(bool holds, std::string_view what);

}  // namespace bench
