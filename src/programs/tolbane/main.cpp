// The launcher: finds the company to open, and starts the application on it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/main/start_up.h"
#include "app/res/version.h"
#include "app/shell/rules/companies.h"
#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/window/window.h"

using namespace records;

namespace {

// Settles which company folder to open, from the command line or else from app::startingCompany(),
// and hands it to app::STARTUP. The help and version texts and usage errors are dealt with before
// the window system starts. STARTUP runs even when the folder holds no company, but the exit code
// is then EXIT_FAILURE whatever it returns.
constexpr int kUsageError = 2;
constexpr const char* kUsage = R"(Usage: tolbane [COMPANY-FOLDER]

Double-entry bookkeeping for small businesses.

Opens the company in COMPANY-FOLDER. Without one, it opens the first company of the
register, and on a first start it makes one.

  --help     show this text
  --version  show the version
)";

}  // namespace

int main(int count, char** arguments) {
    std::string folder = count > 1 ? arguments[1] : "";
    // fputs is negative on failure, so the exit code is 0 when the text was written and 1 when it
    // was not.
    if (folder == "--help") return std::fputs(kUsage, stdout) < 0;
    if (folder == "--version") return std::puts(std::string(app::kVersionLine).c_str()) < 0;
    if (count > 2 || folder.starts_with("--")) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    platform::startWindowSystem();

    if (folder.empty()) {
        folder = app::startingCompany().value_or("");
        if (folder.empty()) {
            std::fprintf(stderr, "tolbane: cannot create a company in %s\n", platform::programFolder().c_str());
        }
    }
    const bool holdsCompany = !folder.empty() && platform::fileExists(app::setupFileOf(folder));
    if (holdsCompany) app::writeFirstSettings();
    const int code = app::STARTUP(folder, platform::SW_SHOWNORMAL);
    return holdsCompany ? code : EXIT_FAILURE;
}
