#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

Figure::Figure(std::string_view name, double limit, std::function<double()> measure) {
    figures().emplace(name, Measure{limit, std::move(measure)});
}

double seconds(const std::function<void()>& work, int runs, const std::function<void()>& prepare) {
    using Clock = std::chrono::steady_clock;
    double least = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        prepare();
        const auto start = Clock::now();
        work();
        least = std::min(least, std::chrono::duration<double>(Clock::now() - start).count());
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
    const std::set<std::string> wanted(argv + 1, argv + argc);
    bool allMet = true;
    for (const auto& [name, measure] : bench::figures()) {
        if (!wanted.empty() && !wanted.contains(name)) continue;
        const double measured = measure.take();
        std::printf("%s %.2f %g\n", name.c_str(), measured, measure.limit);
        std::fflush(stdout);
        allMet = allMet && measured <= measure.limit;
    }
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
