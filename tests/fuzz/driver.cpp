/*
 * Runs numbered cases in a child process, so that a crash or a hang costs one case and not the
 * whole run. The case number lies in memory shared by both processes: the worker counts it up, and
 * the parent reads from it which case was under way when the worker died. The parent notes the
 * failure, steps past that case and starts a new worker, until the cases, the time or the
 * allowance of failures is used up.
 */
#include "fuzz/driver.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <limits>

#include "support/temp_home.h"

namespace fuzz {
namespace {

constexpr unsigned kSecondsToHang = 60;
constexpr std::size_t kMostFailures = 8;

struct Run {
    int end = 0;
    std::time_t deadline = 0;

    bool includes(int number) const { return number < end && std::time(nullptr) < deadline; }
};

// Gives the process's exit status. `number` is left at the case that failed.
int work(int& number, const Run& run, const std::function<std::unique_ptr<Target>()>& makeTarget) {
    showSignOfLife();
    const std::unique_ptr<Target> target = makeTarget();
    for (; run.includes(number); ++number) {
        // The case number is the seed, so a failure can be repeated from its number alone.
        Dice dice(number);
        showSignOfLife();
        target->tryCase(dice);
        if (testing::Test::HasFailure()) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

std::string causeOf(int status) {
    if (!WIFSIGNALED(status)) return "failed";
    // showSignOfLife sets an alarm that nobody handles, so its signal kills the worker and marks a
    // hang.
    return WTERMSIG(status) == SIGALRM ? "hung" : std::string("crashed: ") + strsignal(WTERMSIG(status));
}

}  // namespace

void runCases(int cases, const std::function<std::unique_ptr<Target>()>& makeTarget) {
    constexpr int kNoLimit = std::numeric_limits<int>::max();
    const int seconds = option("FUZZ_SECONDS", 0);
    const int first = option("FUZZ_FIRST", 0);
    // With FUZZ_SECONDS only the clock ends the run; otherwise only the count does. FUZZ_FIRST=500
    // with FUZZ_CASES=1 runs case 500 alone.
    const Run run{seconds != 0 ? kNoLimit : first + option("FUZZ_CASES", cases),
                  std::time(nullptr) + (seconds != 0 ? seconds : kNoLimit)};

    void* const shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    int& number = *new (shared) int(first);

    // Told to the test only at the end, so that each worker starts with a clean record.
    std::vector<std::string> failures;
    while (failures.size() < kMostFailures && run.includes(number)) {
        const support::TempHome home;
        // Output still in the buffer would be copied by the fork and printed by both processes.
        std::fflush(nullptr);
        const pid_t worker = fork();
        // The worker leaves through exit, so it never returns into the test runner and repeats the
        // tests that follow.
        if (worker == 0) std::exit(chdir(home.folder().c_str()) == 0 ? work(number, run, makeTarget) : EXIT_FAILURE);

        int status = 0;
        ASSERT_EQ(waitpid(worker, &status, 0), worker);
        if (status == 0) continue;
        failures.push_back("Case " + std::to_string(number++) + ' ' + causeOf(status));
        std::puts(failures.back().c_str());
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
    std::printf("%d cases\n", number - first);
    munmap(shared, sizeof(int));
}

int option(const char* name, int otherwise) {
    const char* const value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

void showSignOfLife() {
    // A new alarm replaces the pending one, so each call grants the full time again.
    alarm(kSecondsToHang);
}

}  // namespace fuzz
