// A window that a layout is edited from keeps what was typed in it, and takes the name the layout was saved under.
#include "app/shell/dialogs/application.h"
#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/seam.h"
#include "support/journey/journey.h"

namespace app {
namespace {

using namespace platform;

class LayoutEditing : public support::Journey {
protected:
    LayoutEditing() {
        EXPECT_TRUE(makeFolders(companyFolder(company.folder(), FolderKind::Letter)));
        desktopSeam().run = [](const std::vector<std::string>&) { return kExecStarted; };
    }

    std::string layoutPath(std::string_view name) { return CompanyFolderPath(company, name, FolderKind::Letter); }
};

// After Save As in the editor the window still named the old layout, and Run printed that.
TEST_F(LayoutEditing, TheStatementWindowTakesTheNameTheLayoutWasLastSavedUnder) {
    start();
    user.run([] { openDialog(Module::Sal, dlg::CustomerStatement); }).fill("From", "151126");
    const std::pair<std::string, const char*> cases[] = {
        {layoutPath("MYSTAT.LYT"), "MYSTAT.LYT"},
        {"", "MYSTAT.LYT"},                                    // left without saving
        {company.home().path("Elsewhere.LYT"), "MYSTAT.LYT"},  // where a statement cannot be printed from
        {layoutPath("NEW.LYT"), "NEW.LYT"},
    };
    for (const auto& [saved, named] : cases) {
        SCOPED_TRACE(saved);
        desktopSeam().programSaid = saved;
        user.press("Edit");
        EXPECT_EQ(user.text("Name"), named);
        EXPECT_EQ(user.text("From"), "15/11/26");
    }
    desktopSeam().programSaid = layoutPath("BLANK.LYT");
    user.press("New");
    EXPECT_EQ(user.text("Name"), "BLANK.LYT");
}

}  // namespace
}  // namespace app
