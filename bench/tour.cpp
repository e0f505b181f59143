// A tour of the program in a large company: how long it ever leaves its window unattended, and the memory it takes.
// What each stop cost goes to the standard error.

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/res/ids/ledgers.h"
#include "app/res/ids/vat.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/rules/folders.h"
#include "bench/figure.h"
#include "bench/program.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/window/messages.h"

namespace bench {
namespace {

using namespace platform;
using User = support::Operator;

// Ten minutes, a bound on waiting for a long report and no part of the figures.
constexpr int kPatienceInMilliseconds = 600'000;

User& customers(User& user) {
    return user.menu("Options", "Customers");
}

User& nominal(User& user, std::string_view code) {
    return user.menu("Options", "Nominal Ledger").select(code);
}

// Any box will do: its wording holds the figures.
User& agree(User& user, std::string_view button = "OK") {
    // The box's own text is handed back as the expected wording, so this checks that a box is
    // there and has the button, not what it says.
    return user.answer(user.boxText(), button);
}

void preview(User& user, std::string_view report) {
    // Going to the last page makes the stop bear the cost of the report's far end as well as its
    // first page.
    user.tick("Preview").open(report).menu("Page", "Last Page").closeWindow();
}

void receiveMoney(User& user) {
    user.menu("Options", "Bank").press("Customer").fill("A/C", customerCode(1)).tab();
    user.fill("Amount", "100").tab().press("Save").answer("Payment on Account", "Yes");
}

void narrowByAge(User& user) {
    // The criteria are opened a second time while the first choice is in force, then cancelled so
    // that it stands.
    customers(user).press("Criteria").tick("Older").press("OK").press("Criteria").press("Cancel");
}

void addAndDeleteCustomer(User& user) {
    customers(user).press("Record").fill("A/C", "AAA").fill("Name", "First").press("Save");
    // The record made above is deleted again, so the later stops find the same customers.
    user.fill("A/C", "AAA").tab().press("Delete").answer("Delete Record", "Yes");
}

void printStatements(User& user) {
    customers(user).press("Statement").tick("Preview").press("Run");
    // The preview can be closed only once the report's progress window has gone.
    user.waitUntil([&] { return !user.window("Create Report"); }, kPatienceInMilliseconds);
    user.closeWindow();
}

// Selects every row, and then only the first, which tells the dialog of each row that changes.
User& selectOneOfAll(User& user) {
    constexpr POINT kInFirstRow{40, 36};
    return user.press("Swap").doubleClick(user.control(app::id::List), kInFirstRow, support::MouseButton::Right);
}

void reconcile(User& user) {
    selectOneOfAll(user.menu("Options", "Bank").press("Reconcile")).press("Swap").press("Save");
}

void returnVat(User& user) {
    agree(user.menu("Options", "Financials").press("VAT").fill("From", "01/01/26").press("Calculate"));
    // The two closings leave the invoices and then the breakdown, so that Flag is pressed in the
    // return itself.
    user.press(app::id::vat::BoxValues[0]).select("T1").press("Invoices").press("Close").press("Close");
    user.press("Flag").answer("Flag transactions for VAT?", "Yes");
}

void writeOffSmallDebts(User& user) {
    customers(user).sortBy("Balance");
    user.menu("Features", "Customer Features", "Write off transactions");
    // The limit of 1000 is there to fill the list for selecting; nothing is written off until the
    // limit has come down to 12.
    selectOneOfAll(user.fill("List invoices owing up to", "1000").tab());
    user.fill("List invoices owing up to", "12").tab().press("Swap").press("Write off");
    agree(user, "Yes");
}

// The visit is a plain function pointer, which lets the table be constexpr; a lambda in it
// therefore can't capture anything.
struct Stop {
    const char* name;
    void (*visit)(User& user);
};

// The later stops change the books, and the last leaves few postings in them.
constexpr Stop kStops[] = {
    {"ledger windows", [](User& user) { customers(user).sortBy("Balance").press("Swap").menu("Options", "Bank"); }},
    {"finder",
     [](User& user) { customers(user).press("Invoice").fill("A/C", "C09").tab().press("OK").press("Abandon"); }},
    {"criteria by age", narrowByAge},
    {"adding and deleting", addAndDeleteCustomer},
    {"customer history", [](User& user) { customers(user).press("Activity").press("History"); }},
    {"aged analysis", [](User& user) { customers(user).press("Activity").press("Aged"); }},
    {"sales history", [](User& user) { nominal(user, "4000").press("Activity").press("History"); }},
    {"debtors history", [](User& user) { nominal(user, "1100").press("Activity").press("History"); }},
    {"nominal record", [](User& user) { nominal(user, "2100").press("Record"); }},
    {"control accounts", [](User& user) { user.menu("Defaults", "Control Accounts"); }},
    {"receipt", receiveMoney},
    {"audit trail", [](User& user) { preview(user.menu("Options", "Reports"), "Audit Trail"); }},
    {"day book", [](User& user) { preview(user.menu("Options", "Reports"), "Customer Invoices"); }},
    {"customer activity", [](User& user) { preview(customers(user).press("Report"), "Activity"); }},
    {"nominal activity", [](User& user) { preview(nominal(user, "1100").press("Report"), "Activity"); }},
    {"bank statement", [](User& user) { user.menu("Options", "Bank").press("Statement").press("Run").closeWindow(); }},
    {"statements", printStatements},
    {"correction list", [](User& user) { user.menu("Data", "Data Medic").press("Correct"); }},
    {"Data Medic", [](User& user) { user.menu("Data", "Data Medic").press("Check").answer("No problems"); }},
    {"compression", [](User& user) { user.menu("Data", "Data Medic").press("Compress"); }},
    {"backup", [](User& user) { user.menu("Data", "Backup").press("OK").answer("Successful"); }},
    {"restore", [](User& user) { user.menu("Data", "Restore").press("OK").answer("Successful"); }},
    {"reconciliation", reconcile},
    {"write-off", writeOffSmallDebts},
    {"VAT return", returnVat},
    {"month end",
     [](User& user) { user.menu("Period End", "Month End").press("OK").answer("The month has been closed"); }},
    {"year end", [](User& user) { user.menu("Period End", "Year End").tick("Clear Audit Trail").press("OK"); }},
};

// A timer ticks only while the program looks at its messages, which is also when it paints.
struct Pulse {
    double last = now();
    double longestGap = 0;

    // Keeps the longest time between two beats. Beats at 0, 10, 250 and 260 ms leave a gap of 240
    // ms.
    void beat() {
        longestGap = std::max(longestGap, now() - last);
        last = now();
    }
} pulse;

// Free heap goes back to the system first, then writing 5 to clear_refs sets the peak resident
// size down to what is resident now. Without the trim, memory freed by an earlier tour could still
// count.
void forgetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    // Skips word by word to the label, leaving the stream at its number, which is in kilobytes. If
    // the label is absent the stream has ended, and the read below fails.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    require(bool(status >> kilobytes), "reading the peak of memory");
    return kilobytes / 1024;
}

void closeEverything(User& user) {
    constexpr int kMostWindows = 10;
    // The bound keeps a window that won't close from holding the bench here for ever.
    for (int closed = 0; closed < kMostWindows && user.front() != app::frame(); ++closed) user.closeWindow();
}

// What a stop cost at best over the tours: a busy moment of the machine only ever lengthens it.
struct Cost {
    // Starting from infinity, the first tour's costs replace these whatever they are.
    double seconds = HUGE_VAL;
    double unattended = HUGE_VAL;
    double peakMegabytes = HUGE_VAL;  // so far in the tour

    // Each field is lowered by itself, so a row may mix tours: 2.0 s with a gap of 0.3 and 1.8 s
    // with a gap of 0.4 become 1.8 s and 0.3.
    void lower(const Cost& other) {
        seconds = std::min(seconds, other.seconds);
        unattended = std::min(unattended, other.unattended);
        peakMegabytes = std::min(peakMegabytes, other.peakMegabytes);
    }
};

constexpr std::size_t kStopCount = std::size(kStops);
using Costs = std::array<Cost, kStopCount>;

// Runs the stops in order in one program on fresh books, so each stop meets the changes and the
// memory left by those before it.
Costs takeTour() {
    constexpr UINT kMillisecondsBetweenBeats = 10;
    Program program(kLargeCompany);
    require(copyFile(shippedFolder() + "/layouts/STATMENT.LYT",
                     CompanyFolderPath(program.company, "STATMENT.LYT", app::FolderKind::Letter)),
            "copying the statement's layout");
    User& user = program.start();
    // The callback has no argument for data of ours, which is why pulse is a global.
    const UINT timer = SetTimer({}, 0, kMillisecondsBetweenBeats, [](HWND, UINT, UINT, DWORD) { pulse.beat(); });

    Costs costs;
    // Done once a tour, after the program has started, so each stop's peak includes the earlier
    // stops' and never falls along the tour.
    forgetPeakMemory();
    for (std::size_t index = 0; index < kStopCount; ++index) {
        const Stop& stop = kStops[index];
        // A new Pulse starts its clock at this moment, so time spent closing the last stop's
        // windows isn't charged to this one.
        pulse = {};
        const double start = now();
        stop.visit(user);
        // Counts the stretch since the last tick. A stop that held the window for 0.3 s without
        // one tick would otherwise show no gap at all.
        pulse.beat();
        costs[index] = {now() - start, pulse.longestGap, peakMegabytes()};
        // Comes after the cost is taken, and brings the main window to the front for the next
        // stop.
        closeEverything(user);
        // A failed expectation stays failed for the whole test, so checking after each stop names
        // the one where it happened.
        require(!testing::UnitTest::GetInstance()->Failed(), stop.name);
    }
    KillTimer({}, timer);
    return costs;
}

struct Worst {
    double freeze = 0;
    double megabytes = 0;
};

// Each stop's cost is the least of some tours, each on a fresh copy of the books, so that the figures hold from one run
// of the bench to the next.
constexpr int kTours = 5;

// Takes the least over the tours first, stop by stop, and only then the greatest over the stops. A
// stop frozen for 0.2, 0.9 and 0.3 s counts as 0.2, so one slow moment doesn't decide the figure.
Worst takeTours() {
    Costs least;
    for (int tour = 0; tour < kTours; ++tour) {
        const Costs costs = takeTour();
        for (std::size_t index = 0; index < kStopCount; ++index) least[index].lower(costs[index]);
    }
    Worst worst;
    std::fprintf(stderr, "  the least of %d tours:\n", kTours);
    for (std::size_t index = 0; index < kStopCount; ++index) {
        const Cost& cost = least[index];
        // The two maxima are separate and may come from different stops.
        worst = {std::max(worst.freeze, cost.unattended), std::max(worst.megabytes, cost.peakMegabytes)};
        std::fprintf(stderr, "  %-20s %6.2f s, unattended for %.2f s, peak so far %.0f MB\n", kStops[index].name,
                     cost.seconds, cost.unattended, cost.peakMegabytes);
    }
    return worst;
}

// The static runs the tours once, for whichever figure asks first, and the other reads the same
// result. The note is outside it, so that it is made for both.
const Worst& tour() {
    static const Worst worst = takeTours();
    noteRuns(std::to_string(kTours) + " tours");
    return worst;
}

const Figure kFreeze("large-freeze-seconds", 0.5, "tour", [] { return tour().freeze; });
const Figure kMemory("large-peak-megabytes", 250, "tour", [] { return tour().megabytes; });

}  // namespace
}  // namespace bench
