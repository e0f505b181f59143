#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <string>

#include "bench/figure.h"
#include "bench/large_books.h"
#include "platform/base/files.h"

namespace bench {
namespace {

struct Measure {
    double limit;
    std::function<double()> take;
    std::string sharedWork;
};

std::map<std::string, Measure>& figures() {
    static std::map<std::string, Measure> all;
    return all;
}

Options givenOptions;
bool inOneProcess = false;

// How many runs, or turns, each timing of the figure being measured took, for the figure's line.
std::vector<std::string> runsTaken;
std::string besideRuns;  // what else the figure's line tells

// A steady ratio takes at least the fewest turns, and then goes on until the mean of the middle half of the turns'
// ratios has moved by less than a fiftieth in some turns. Work that takes long stops at the fewest, without waiting for
// that. On a shared machine the same work can take a third longer from one turn to the next, even work of ten seconds;
// with the middle of eleven turns, five runs of the bench disagreed by up to 31%, and with this by 15% at most.
constexpr int kFewestTurns = 21;
constexpr std::size_t kTurnsThatHold = 4;
constexpr double kHeld = 0.02;
constexpr double kMostSeconds = 60;
// The clock's time moves the most, with the waits for a disk that others share: one turn's ratio of posting can be a
// third from the next, so the mean of fifteen turns' middle half moved by a tenth from one run of the bench to the
// next, where the mean stopped moving long before it was known. The clock's figures go on instead until the standard
// error of that mean, from the turns' own spread, is under 1.5% of it, or until they have taken long.
constexpr int kFewestClockTurns = 15;
constexpr double kClockError = 0.015;
constexpr double kMostClockSeconds = 150;
constexpr int kMostTurns = 100;
constexpr double kShortest = 1e-6;  // seconds
// Seconds of each piece of work in a turn, so that a turn is more than a moment. Work of a moment runs many times a
// turn and is timed by turns like any other: the least of its thousands of runs, which a busy machine only ever
// lengthens, was still a rare run's luck, and moved by up to a sixth between runs of the bench where the turns' ratios
// moved by a thirtieth.
constexpr double kShortestTurn = 0.2;

std::string runsText() {
    std::string text;
    for (const std::string& runs : runsTaken) text += " " + runs;
    return (text.empty() ? text : " runs" + text) + besideRuns;
}

constexpr const char* kUsage =
    "bench/run [--cpu] [--books FOLDER] [FIGURE...]: measures the figures named, or all, and fails when one is over\n"
    "  --cpu             counts the processor's time in the figures that count the clock's\n"
    "  --books FOLDER    keeps the large books there for the next run, instead of posting them afresh\n"
    "  --in-one-process  measures them one after another in this process, not each in a process of its own\n"
    "The figures:\n";

// Gives the names of the figures that are asked for.
std::set<std::string> readArguments(int count, char** arguments) {
    std::set<std::string> names;
    for (int index = 1; index < count; ++index) {
        const std::string argument = arguments[index];
        if (argument == "--help") {
            std::printf("%s", kUsage);
            for (const auto& [name, measure] : figures())
                std::printf("  %s (at most %g)\n", name.c_str(), measure.limit);
            std::exit(EXIT_SUCCESS);
        } else if (argument == "--cpu") {
            givenOptions.processorTime = true;
        } else if (argument == "--books" && index + 1 < count) {
            givenOptions.booksFolder = arguments[++index];
        } else if (argument == "--in-one-process") {
            inOneProcess = true;
        } else {
            require(figures().contains(argument), "finding the figure " + argument);
            names.insert(argument);
        }
    }
    return names;
}

}  // namespace

Figure::Figure(std::string_view name, double limit, std::function<double()> measure)
    : Figure(name, limit, name, std::move(measure)) {}

Figure::Figure(std::string_view name, double limit, std::string_view sharedWork, std::function<double()> measure) {
    figures().emplace(name, Measure{limit, std::move(measure), std::string(sharedWork)});
}

const Options& options() {
    return givenOptions;
}

double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double now() {
    return secondsOn(givenOptions.processorTime ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC);
}

double seconds(const std::function<void()>& work, int runs, const std::function<void()>& prepare) {
    double least = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        prepare();
        const double start = now();
        work();
        least = std::min(least, now() - start);
    }
    runsTaken.push_back(std::to_string(runs));
    return least;
}

double secondsOf(const Timed& timed, Clock clock) {
    const auto time = [clock] { return clock == Clock::Processor ? secondsOn(CLOCK_PROCESS_CPUTIME_ID) : now(); };
    timed.prepare();
    const double start = time();
    timed.work();
    return time() - start;
}

// The mean of the middle half: a busy moment of the machine that falls on few turns counts for nothing, as with the
// middle value alone, and the turns around the middle all count, so that it moves less from one run to the next.
double meanOfMiddleHalf(std::vector<double> values) {
    std::ranges::sort(values);
    const auto quarter = std::ssize(values) / 4;
    const auto middle = std::span(values).subspan(quarter, values.size() - 2 * quarter);
    return std::accumulate(middle.begin(), middle.end(), 0.0) / static_cast<double>(middle.size());
}

// The standard error of the mean of the middle half: the spread of the values with each end's quarter set to the last
// value inside it, over the share of them kept and the root of their count.
double standardErrorOfMiddleHalf(std::vector<double> values) {
    const auto count = std::ssize(values);
    if (count < 2) return HUGE_VAL;
    std::ranges::sort(values);
    const auto quarter = count / 4;
    std::ranges::fill(std::span(values).first(quarter), values[quarter]);
    std::ranges::fill(std::span(values).last(quarter), values[count - 1 - quarter]);
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(count);
    double squares = 0;
    for (const double value : values) squares += (value - mean) * (value - mean);
    const double spread = std::sqrt(squares / static_cast<double>(count - 1));
    const double kept = static_cast<double>(count - 2 * quarter) / static_cast<double>(count);
    return spread / (kept * std::sqrt(static_cast<double>(count)));
}

// One side of a steady ratio: the work, and how many times it runs a turn.
struct Side {
    const Timed& timed;
    int runs;
};

// The seconds that all the runs of `runs` of the side take.
double secondsOfRuns(Side& side, int runs, Clock clock) {
    double time = 0;
    for (int run = 0; run < runs; ++run) time += secondsOf(side.timed, clock);
    return time;
}

// The seconds that a run of each side takes in one turn, the longer's first. The side that runs more often runs half
// before the other and half after, so that a machine that grows busier or quieter during the turn weighs on both.
std::pair<double, double> secondsOfTurn(Side& longer, Side& shorter, Clock clock) {
    const bool shorterOutside = shorter.runs >= longer.runs;
    Side& outside = shorterOutside ? shorter : longer;
    Side& inside = shorterOutside ? longer : shorter;
    const int before = (outside.runs + 1) / 2;
    double outsideTime = secondsOfRuns(outside, before, clock);
    const double insideTime = secondsOfRuns(inside, inside.runs, clock) / inside.runs;
    outsideTime = (outsideTime + secondsOfRuns(outside, outside.runs - before, clock)) / outside.runs;
    return shorterOutside ? std::pair{insideTime, outsideTime} : std::pair{outsideTime, insideTime};
}

double steadyRatio(const Timed& longer, const Timed& shorter, Clock clock) {
    // A first run of each, not counted, tells how many runs of each make a turn.
    const double firstOfLonger = secondsOf(longer, clock), firstOfShorter = secondsOf(shorter, clock);
    const double turn = std::max({firstOfLonger, firstOfShorter, kShortestTurn});
    const auto runsIn = [&](double first) {
        return std::max(1, static_cast<int>(std::lround(turn / std::max(first, kShortest))));
    };
    Side longerSide{longer, runsIn(firstOfLonger)}, shorterSide{shorter, runsIn(firstOfShorter)};

    std::vector<double> ratios, means;
    double spent = 0;
    const auto held = [&] {
        const auto recent = std::span(means).last(std::min<std::size_t>(means.size(), kTurnsThatHold));
        return std::ranges::all_of(recent, [&](double mean) { return std::abs(mean / means.back() - 1) < kHeld; });
    };
    const auto known = [&] { return standardErrorOfMiddleHalf(ratios) < kClockError * means.back(); };
    const auto enough = [&] {
        const bool byClock = clock == Clock::Run;
        const bool longWork = spent >= (byClock ? kMostClockSeconds : kMostSeconds);
        if (std::ssize(ratios) < (byClock ? kFewestClockTurns : kFewestTurns)) return false;
        return (byClock ? known() : held()) || longWork || std::ssize(ratios) >= kMostTurns;
    };
    while (!enough()) {
        const auto [timeOfLonger, timeOfShorter] = secondsOfTurn(longerSide, shorterSide, clock);
        spent += timeOfShorter * shorterSide.runs + timeOfLonger * longerSide.runs;
        ratios.push_back(timeOfLonger / std::max(timeOfShorter, kShortest));
        means.push_back(meanOfMiddleHalf(ratios));
    }
    const auto turns = std::ssize(ratios);
    const int longerRuns = longerSide.runs, shorterRuns = shorterSide.runs;
    std::string taken = std::to_string(turns);
    if (std::max(longerRuns, shorterRuns) > 1)
        taken += " (" + std::to_string(longerRuns * turns) + " and " + std::to_string(shorterRuns * turns) + " runs)";
    runsTaken.push_back(taken);
    return means.back();
}

void noteRuns(std::string text) {
    runsTaken = {std::move(text)};
}

void noteBeside(std::string text) {
    besideRuns += " " + text;
}

void require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "Failed: %s\n", std::string(what).c_str());
    std::exit(EXIT_FAILURE);
}

namespace {

// Measures the figures, one after another, and gives whether each met its limit.
bool measureHere(const std::set<std::string>& wanted) {
    bool allMet = true;
    for (const auto& [name, measure] : figures()) {
        if (!wanted.empty() && !wanted.contains(name)) continue;
        runsTaken.clear();
        besideRuns.clear();
        const double measured = measure.take();
        require(!testing::UnitTest::GetInstance()->Failed(), "working the program for " + name);
        std::printf("%s %.2f %g%s\n", name.c_str(), measured, measure.limit, runsText().c_str());
        std::fflush(stdout);
        allMet = allMet && measured <= measure.limit;
    }
    return allMet;
}

// The wanted figures, those that share a piece of work together, in the order of the first of each.
std::vector<std::vector<std::string>> groupsOf(const std::set<std::string>& wanted) {
    std::vector<std::vector<std::string>> groups;
    std::map<std::string, std::size_t> groupOfWork;
    for (const auto& [name, measure] : figures()) {
        if (!wanted.empty() && !wanted.contains(name)) continue;
        const auto [found, isNew] = groupOfWork.try_emplace(measure.sharedWork, groups.size());
        if (isNew) groups.emplace_back();
        groups[found->second].push_back(name);
    }
    return groups;
}

// Runs this program again to measure the figures in a process of its own, and gives whether each met its limit.
bool measureInAProcess(const std::vector<std::string>& names, const std::string& books) {
    std::vector<std::string> words = {"tolbane_bench", "--in-one-process", "--books", books};
    if (givenOptions.processorTime) words.emplace_back("--cpu");
    words.insert(words.end(), names.begin(), names.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::fflush(stdout);
    pid_t child = 0;
    require(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) == 0,
            "starting a process for " + names.front());
    int status = 0;
    require(waitpid(child, &status, 0) == child, "waiting for the process of " + names.front());
    require(WIFEXITED(status), "measuring " + names.front() + ": its process was stopped");
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

// Each figure is measured in a process of its own, so that what one leaves behind in memory weighs on no other:
// posting, measured after the large books' figures in the same process, came out slower by about a twentieth. The
// processes share the large books, which take long to post.
bool measureApart(const std::set<std::string>& wanted) {
    const bool keepsBooks = !givenOptions.booksFolder.empty();
    const std::string books = keepsBooks ? givenOptions.booksFolder : temporaryFolderForBooks();
    bool allMet = true;
    for (const std::vector<std::string>& group : groupsOf(wanted)) allMet = measureInAProcess(group, books) && allMet;
    if (!keepsBooks) platform::removeTree(books);
    return allMet;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // The bench times bare record calls beside actions, and fills large books by copying, all outside any action;
    // and what it times is the program as a build without tests runs it, with no check of who changes the books.
    platform::setChangeCheck(nullptr);
    const std::set<std::string> wanted = bench::readArguments(argc, argv);
    const bool allMet = bench::inOneProcess ? bench::measureHere(wanted) : bench::measureApart(wanted);
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
