// What a bookkeeper does all day should cost no more in a large company than in a small one.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "bench/figure.h"
#include "bench/program.h"

namespace bench {
namespace {

// Opening a window or starting takes a moment, and a moment on a shared machine is often a busy one: many turns make
// sure that each size has some quiet ones. Saving a batch waits for the disk, which others share, and needs as many.
constexpr int kTurns = 15;
constexpr int kRuns = 10;
constexpr int kBatchLines = 10;

double largeAgainstSmall(double (*measure)(Program&)) {
    const auto timeOn = [&](BookSize size) {
        Program program(size);
        return measure(program);
    };
    // By turns, so that a busy moment of the machine does not fall on one size alone.
    double small = HUGE_VAL, large = HUGE_VAL;
    for (int turn = 0; turn < kTurns; ++turn) {
        small = std::min(small, timeOn(kSmallCompany));
        large = std::min(large, timeOn(kLargeCompany));
    }
    noteRuns(std::to_string(kTurns) + " turns of " + std::to_string(kRuns) + " runs");
    std::fprintf(stderr, "  at least %.4f s in the small company and %.4f s in the large\n", small, large);
    return large / small;
}

double starting(Program& program) {
    const auto leave = [&] {
        if (program.user.running()) program.exit();
    };
    return seconds([&] { require(program.start().menuEnabled("Options", "Customers"), "starting"); }, kRuns, leave);
}

double savingABatch(Program& program) {
    support::Operator& user = program.start();
    user.menu("Options", "Nominal Ledger").menu("Options", "Customers").press("Invoice");
    const auto typeBatch = [&] {
        user.fill("A/C", customerCode(1)).tab();
        for (int line = 0; line < kBatchLines; ++line) user.gridLine({"4000", "Goods", "100"});
    };
    const int before = program.company.control.lastPosting;
    const double time = seconds([&] { user.press("Save"); }, kRuns, typeBatch);
    require(program.reload().control.lastPosting == before + kRuns * kBatchLines, "saving the batches");
    return time;
}

double openingAHistory(Program& program) {
    support::Operator& user = program.start();
    user.menu("Options", "Customers").select(customerCode(1));
    const platform::HWND customers = user.front();
    const auto goBack = [&] {
        while (user.front() != customers) user.closeWindow();
    };
    const double time = seconds([&] { user.press("Activity").press("History"); }, kRuns, goBack);
    require(user.rows().size() == kLargeCompany.postings / kLargeCompany.customers, "showing the history");
    return time;
}

const Figure kStart("large-start", 1.5, [] { return largeAgainstSmall(starting); });
const Figure kBatch("large-batch", 2, [] { return largeAgainstSmall(savingABatch); });
const Figure kHistory("large-history", 1.5, [] { return largeAgainstSmall(openingAHistory); });

}  // namespace
}  // namespace bench
