/*
 * Gives a test a home folder, points the environment at it and stops the clock. The outermost home
 * makes the folder and removes it; those made inside it borrow the path through a shared string.
 */
#include "support/temp_home.h"

#include <cstdlib>

#include "kit/utils/dates.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"

namespace support {
namespace {

// Empty while no home lives, which is how a new one knows that it is the outermost.
std::string currentHome;

}  // namespace

TempHome::TempHome() : outermost_(currentHome.empty()) {
    if (outermost_) {
        currentHome = platform::joinPath(platform::temporaryFolder(), "tolbane-test-XXXXXX");
        // mkdtemp writes the final name over the X's in place, so `folder_` is copied afterwards.
        if (!mkdtemp(currentHome.data())) std::abort();
    }
    folder_ = currentHome;
    if (!outermost_) return;

    setenv("HOME", folder_.c_str(), true);
    setenv("XDG_DATA_HOME", path("data").c_str(), true);
    setenv("XDG_CONFIG_HOME", path("config").c_str(), true);
    setToday("26/12/26");
}

TempHome::~TempHome() {
    if (!outermost_) return;
    // Lifted first, so that a gate set by the test does not meet the removal or outlast the home.
    platform::setFileCallGate(nullptr);
    platform::removeTree(folder_);
    currentHome.clear();
}

std::string TempHome::path(std::string_view name) const {
    return platform::joinPath(folder_, name);
}

void setToday(std::string_view date) {
    const utils::DateComponents today = utils::DATESTRINGTOCOMPONENTS(date).value();
    platform::fixLocalTime({{.year = today.fullYear(), .month = today.month, .day = today.day, .hour = 12}});
}

}  // namespace support
