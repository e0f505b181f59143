// A file that the user saves is made as every other program of the desktop makes one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/base/files.h"
#include "support/temp_home.h"

namespace platform {
namespace {

mode_t modeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

// A new file follows the user's mask; one written over keeps the mode it had.
TEST(FileModes, ANewFileFollowsTheUsersMask) {
    support::TempHome home;
    const mode_t usual = umask(0);
    for (const mode_t mask : {022, 077, 002}) {
        umask(mask);
        const std::string path = home.path("report" + std::to_string(mask) + ".txt");
        ASSERT_TRUE(replaceFile(path, "saved"));
        EXPECT_EQ(modeOf(path), 0666 & ~mask) << mask;

        ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        ASSERT_TRUE(replaceFile(path, "saved again"));
        EXPECT_EQ(modeOf(path), 0640u);
    }
    umask(usual);
}

}  // namespace
}  // namespace platform
