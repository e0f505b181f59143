#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "bench/figure.h"

namespace bench {
namespace {

struct Measure {
    double limit;
    std::function<double()> take;
};

std::map<std::string, Measure>& figures() {
    static std::map<std::string, Measure> all;
    return all;
}

Options givenOptions;

// Gives the names of the figures that are asked for.
std::set<std::string> readArguments(int count, char** arguments) {
    std::set<std::string> names;
    for (int index = 1; index < count; ++index) {
        const std::string argument = arguments[index];
        if (argument == "--cpu") {
            givenOptions.processorTime = true;
        } else if (argument == "--books" && index + 1 < count) {
            givenOptions.booksFolder = arguments[++index];
        } else {
            require(figures().contains(argument), "finding the figure " + argument);
            names.insert(argument);
        }
    }
    return names;
}

}  // namespace

Figure::Figure(std::string_view name, double limit, std::function<double()> measure) {
    figures().emplace(name, Measure{limit, std::move(measure)});
}

const Options& options() {
    return givenOptions;
}

double now() {
    timespec time{};
    clock_gettime(givenOptions.processorTime ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double seconds(const std::function<void()>& work, int runs, const std::function<void()>& prepare) {
    double least = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        prepare();
        const double start = now();
        work();
        least = std::min(least, now() - start);
    }
    return least;
}

void require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "Failed: %s\n", std::string(what).c_str());
    std::exit(EXIT_FAILURE);
}

}  // namespace bench

int main(int argc, char** argv) {
    const std::set<std::string> wanted = bench::readArguments(argc, argv);
    bool allMet = true;
    for (const auto& [name, measure] : bench::figures()) {
        if (!wanted.empty() && !wanted.contains(name)) continue;
        const double measured = measure.take();
        bench::require(!testing::UnitTest::GetInstance()->Failed(), "working the program for " + name);
        std::printf("%s %.2f %g\n", name.c_str(), measured, measure.limit);
        std::fflush(stdout);
        allMet = allMet && measured <= measure.limit;
    }
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
