// What a bookkeeper does all day should cost no more in a large company than in a small one.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/figure.h"
#include "bench/program.h"
#include "platform/base/text.h"

namespace bench {
namespace {

// Opening a window or saving a batch takes a moment, and a moment on a shared machine is often a busy one: each turn
// takes the least of some runs in each size. The machine's speed moves from one turn to the next by more than the sizes
// differ, so the figure is the mean of the middle half of the turns' ratios, as with the growths: the least run of
// each size over all the turns came from different turns, and a large company whose turns read 0.88 to 1.28 of the
// small one's, 0.96 in the middle, read 1.21 that way. Saving a batch waits for the disk, which others share, and
// needs as many turns.
constexpr int kTurns = 15;
constexpr int kRuns = 10;
constexpr int kBatchLines = 10;

double largeAgainstSmall(double (*measure)(Program&)) {
    const auto timeOn = [&](BookSize size) {
        Program program(size);
        return measure(program);
    };
    // By turns, so that a busy moment of the machine does not fall on one size alone.
    std::vector<double> ratios;
    std::string shown;
    for (int turn = 0; turn < kTurns; ++turn) {
        const double small = timeOn(kSmallCompany), large = timeOn(kLargeCompany);
        ratios.push_back(large / small);
        shown += platform::format(" %.2f", ratios.back());
    }
    noteRuns(std::to_string(kTurns) + " turns of " + std::to_string(kRuns) + " runs");
    std::fprintf(stderr, "  the turns' ratios:%s\n", shown.c_str());
    return meanOfMiddleHalf(ratios);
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

// Starting takes a few hundredths of a second, all of it in the processor, and this machine's speed drifts by as much
// as half from one second to the next, steadily enough that ten starts in a row agree: ten starts of one company and
// then ten of the other would measure the drift. So the two companies start by turns, one after the other, and each
// turn's ratio is of the least start of each in it.
double startingLargeAgainstSmall() {
    Program program(kSmallCompany);
    support::TempCompany large("larger");
    fill(large, kLargeCompany);
    const auto startOn = [&](const std::string& folder) {
        const double begun = now();
        require(program.start(folder).menuEnabled("Options", "Customers"), "starting");
        const double time = now() - begun;
        program.exit();
        return time;
    };
    std::vector<double> ratios;
    std::string shown;
    for (int turn = 0; turn < kTurns; ++turn) {
        double small = HUGE_VAL, larger = HUGE_VAL;
        for (int run = 0; run < kRuns; ++run) {
            small = std::min(small, startOn(std::string(program.company.folder())));
            larger = std::min(larger, startOn(std::string(large.folder())));
        }
        ratios.push_back(larger / small);
        shown += platform::format(" %.2f", ratios.back());
    }
    noteRuns(std::to_string(kTurns) + " turns of " + std::to_string(kRuns) + " starts of each, by turns");
    std::fprintf(stderr, "  the turns' ratios:%s\n", shown.c_str());
    return meanOfMiddleHalf(ratios);
}

const Figure kStart("large-start", 1.5, startingLargeAgainstSmall);
const Figure kBatch("large-batch", 2, [] { return largeAgainstSmall(savingABatch); });
const Figure kHistory("large-history", 1.5, [] { return largeAgainstSmall(openingAHistory); });

}  // namespace
}  // namespace bench
