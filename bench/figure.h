// Most figures are a ratio of two timings from the same run, so that they mean the same on any machine.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Defined at namespace scope, one for each figure. Each figure is measured in a process of its own, but those that
// name the same `sharedWork` are measured together, in one, since they come from one piece of work.
struct Figure {
    Figure(std::string_view name, double limit, std::function<double()> measure);
    Figure(std::string_view name, double limit, std::string_view sharedWork, std::function<double()> measure);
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

// Work that can be run again and again, and what comes before each run of it, not timed.
struct Timed {
    std::function<void()> work;
    std::function<void()> prepare = [] {};
};

// Which time a steady ratio counts: the processor's, or the clock's (that of the run: see --cpu), for work whose waits
// for the disk are the point, such as flushes.
enum class Clock { Processor, Run };

// How many times longer, in the time that `clock` counts, the first piece of work takes than the second. They run by
// turns, each as many times a turn as it takes to last as long as the longer, and a fifth of a second at least, the
// one that runs more often half before the other and half after; the figure is the mean of the middle half of the
// turns' ratios: a busy moment of the machine falls on both pieces of one turn, or on few turns, and counts for
// nothing. Turns go on until that mean holds, or, on the clock, until its standard error is small. The processor's time
// leaves out the waits for a disk that others share, which vary the most; work whose flushes are the point counts the
// clock's instead. The figure's line shows how many turns it took, and how many runs of each where a turn held more
// than one.
double steadyRatio(const Timed& longer, const Timed& shorter, Clock clock = Clock::Processor);

// The mean of the middle half of the values: a quarter at each end counts for nothing.
double meanOfMiddleHalf(std::vector<double> values);

// Tells how many runs or turns the figure took, in its line, in place of those of each timing that went into it.
void noteRuns(std::string text);

// Adds what the figure's line tells beside it, after the runs.
void noteBeside(std::string text);

// Ends the run: a figure for work that failed would mean nothing.
void require(bool holds, std::string_view what);

}  // namespace bench
