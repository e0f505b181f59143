// What the user is told when work is refused, or meets a full disk: the reason, wherever the work was begun.
#include <unistd.h>

#include "app/res/texts/books_in_use.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/desktop/seam.h"
#include "scenarios/faults/processes.h"
#include "support/file_faults.h"
#include "support/journey/journey.h"

using namespace platform;

namespace app {
namespace {

class Told : public support::Journey {
protected:
    void TearDown() override { desktopSeam() = {}; }

    // An older backup without compression, of one file.
    std::string olderBackup() const {
        const auto word = [](std::size_t value) { return std::string{char(value), char(value >> 8)}; };
        const std::string folder = std::string(company.folder()) + "\\", name = "NOTES.TXT";
        const std::string volume = word(17 + folder.size()) + word(1) + word(100) + std::string(10, 'x') + folder +
                                   '\0' + word(9 + name.size()) + word(4) + word(0) + word(0x5A64) + word(0) + name +
                                   '\0' + "mine" + word(0xFFFF);
        const std::string path = joinPath(company.home().path("older"), "KESTBACK.001");
        EXPECT_TRUE(makeFolders(parentFolder(path)) && replaceFile(path, volume));
        return path;
    }
};

// A restore refused because another copy has the books open says why, as month end does, from either kind of backup,
// and changes nothing.
TEST_F(Told, ARestoreRefusedWhileAnotherCopyHasTheBooksOpenSaysWhy) {
    start().menu("Data", "Backup").press("OK").answer("has been Successful");
    const std::string older = olderBackup();
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    char signal = 0;
    const support::Process other([&] {
        Books books;
        const bool opened = books.open(company.folder());
        return write(toParent[1], &signal, 1) == 1 && read(toChild[0], &signal, 1) == 1 && opened;
    });
    ASSERT_EQ(read(toParent[0], &signal, 1), 1);
    const auto before = support::contentsOf(company.folder());
    const std::string why = std::string(msg::RestoringAlone.text) + "\n" + msg::CloseOtherCopies.text;

    user.menu("Data", "Restore").press("OK").answer(why).answer("The Restore has been unsuccessful");
    desktopSeam().file = [&](OPENFILENAME& request) { return request.file = older, true; };
    user.menu("Data", "Restore").press("Setup").press("OK").answer(why).answer("The Restore has been unsuccessful");
    EXPECT_TRUE(support::hasContents(company.folder(), before));

    ASSERT_EQ(write(toChild[1], &signal, 1), 1);
    EXPECT_EQ(other.wait(), support::Process::End::Succeeded);
    for (const int end : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(end);
}

}  // namespace
}  // namespace app
