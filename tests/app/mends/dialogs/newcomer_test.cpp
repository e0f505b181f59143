// What a newcomer meets in the first week says plainly what it is about.
#include "support/journey/journey.h"

namespace app {
namespace {

using Newcomer = support::Journey;

// A folder that holds no company is named, so that a mistyped path can be seen.
TEST_F(Newcomer, AFolderWithoutACompanyIsNamed) {
    const std::string nowhere = company.home().path("Books/2026");
    start(nowhere).answer("Specified data path is invalid:\n" + nowhere);
}

}  // namespace
}  // namespace app
