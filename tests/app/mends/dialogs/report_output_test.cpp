// Printing what only reads the books: where it goes is remembered, and nothing else is written.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/shell/dialogs/application.h"
#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "print/print.h"
#include "support/journey/journey.h"

using namespace records;
using namespace platform;

namespace app {
namespace {

using ChangeTimes = std::map<std::string, std::filesystem::file_time_type>;
using Names = std::vector<std::string>;

// Every file and folder of the company, by the time of its last change: any write moves it on, and a journal made and
// removed moves on its folder's.
ChangeTimes changeTimesBelow(const std::string& folder) {
    ChangeTimes times{{".", std::filesystem::last_write_time(folder)}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        times[std::filesystem::relative(entry.path(), folder).string()] = entry.last_write_time();
    return times;
}

Names changedSince(const ChangeTimes& before, const std::string& folder) {
    Names changed;
    for (const auto& [name, time] : changeTimesBelow(folder))
        if (!before.contains(name) || before.at(name) != time) changed.push_back(name);
    return changed;
}

class ReportOutput : public support::Journey {
protected:
    ReportOutput() {
        company.addCustomer("ACME", "Acme Ltd");
        EXPECT_TRUE(makeFolders(companyFolder(company.folder(), FolderKind::Letter)));
        EXPECT_TRUE(copyFile(shippedFolder() + "/layouts/ADDRESS.SLB",
                             CompanyFolderPath(company, "ADDRESS.SLB", FolderKind::Letter)));
    }

    // A report of the books and their labels, both to the preview, whose windows are then closed.
    void previewProfitAndLabels() {
        user.menu("Options", "Financials").press("P && L").tick("Preview").press("Run");
        EXPECT_TRUE(user.waitUntil([] { return bool(print::LASTPRINTWINDOW()); }));
        user.closeWindow().activate("Financials").closeWindow();

        user.run([] { openDialog(Module::Sal, dlg::CustomerLabels); });
        user.fill("Name", "ADDRESS.SLB").tick("Preview").press("Print");
        EXPECT_TRUE(user.waitUntil([this] { return !user.window("Create Report") && print::LASTPRINTWINDOW(); }));
        user.closeWindow().activate("Customer Labels").press("Close");
    }
};

// The first time, the choice of output and of layout are stored; the same choice again writes nothing at all.
TEST_F(ReportOutput, TheSameChoiceAgainWritesNothingToTheBooks) {
    start();
    previewProfitAndLabels();
    const support::TempCompany& stored = reload();
    EXPECT_TRUE(stored.company.output.preview && !stored.company.output.display);

    const ChangeTimes before = changeTimesBelow(company.folder());
    previewProfitAndLabels();
    EXPECT_EQ(changedSince(before, company.folder()), Names{});
}

}  // namespace
}  // namespace app
