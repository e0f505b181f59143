/*
 * Runs the four stages of a check and writes what they find into three report files, one for each
 * severity. RunDataCheck creates the reports and passes them to checkDataFiles as the sink where
 * logged problems end up, then finishes them. checkDataFiles can also be given another sink, and
 * then writes no reports itself.
 */
#include "app/maintenance/rules/check/data_check.h"

#include <deque>

#include "app/maintenance/rules/check/check.h"
#include "app/reports/rules/report_writer.h"
#include "app/res/texts/medic.h"
#include "app/shell/rules/folders.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

// What sets one report apart from the others. The lead is a pattern for the path of the data file
// and opens each line, before the message.
struct CheckReport {
    Msg file;
    const char* key;
    const char* title;
    const char* lead;
    Msg cannotCreate;
};

// By Severity.
constexpr CheckReport kReports[kSeverityCount] = {
    {msg::ErrorsFile, "Errors", "Data Medic - Errors Report", "Error on %-12s : ", msg::CantCreateErrors},
    {msg::WarningsFile, "Warnings", "Data Medic - Warnings Report", "Warning on %-12s : ", msg::CantCreateWarnings},
    {msg::CommentsFile, "Comments", "Data Medic - Comments Report", "Comment on %-12s : ", msg::CantCreateComments},
};

std::string reportPath(const Books& books, const CheckReport& report) {
    return CompanyFolderPath(books, report.file.text, FolderKind::Reports);
}

// The messages start at the usual place unless the company's path is so long that the two would overlap.
std::vector<print::ReportColumn> columnsFor(Books& books) {
    constexpr int kUsualPlace = 50;
    constexpr int kMessageWidth = 82;
    const std::string longest = pathOf(books, DataFile::PurchaseIndex);
    // The lead of the warnings is measured because neither of the others is longer. A path of 40
    // characters makes it 11 + 40 + 3 = 54, so messages start at 54; up to 36 characters they stay
    // at 50.
    const auto lead = static_cast<int>(platform::format(kReports[1].lead, longest.c_str()).size());
    const int place = std::max(kUsualPlace, lead);
    return {textColumn(0, 0), textColumn(place, 0), endColumn(place + kMessageWidth)};
}

class CheckReports : public ProblemSink {
public:
    explicit CheckReports(Books& books) : books_(books) {}

    // The result of making the folder is dropped, because a folder that cannot be made shows when
    // the first heading cannot be written.
    Outcome create() {
        (void)platform::makeFolders(companyFolder(books_.folder(), FolderKind::Reports));
        // The writers are added in the order of kReports, which is that of Severity, because add()
        // picks both by the same index.
        for (const CheckReport& report : kReports) {
            const std::string path = reportPath(books_, report);
            writers_.emplace_back(books_, path, ReportForm{report.key, report.file.text, columnsFor(books_)});
            if (!writers_.back().WriteReportHeading(report.title))
                return failed(report.cannotCreate, platform::textFromPath(path));
        }
        return done();
    }

    void add(Severity severity, DataFile file, std::string_view message) override {
        const auto kind = static_cast<std::size_t>(severity);
        const std::string path = pathOf(books_, file);
        writers_[kind].detail(ReportLine().AddReportField(kReports[kind].lead, path.c_str()).text(message));
    }

    Outcome finish() {
        for (ReportWriter& writer : writers_)
            if (Outcome written = writer.finish(); !written) return written;
        return done();
    }

private:
    Books& books_;
    // A deque leaves its elements where they are when it grows at the end, so writers already
    // started are not moved.
    std::deque<ReportWriter> writers_;
};

}  // namespace

std::string pathOf(Books& books, DataFile file) {
    return platform::textFromPath(books[file].path);
}

bool checkDataFiles(Books& books, ProblemSink& problems, CheckProgress& progress, Findings& findings) {
    // Cleared first, since Check only adds to the counts and flags and an earlier run would
    // otherwise show through.
    findings = {};
    Check check(books, problems, progress, findings);
    // The first stage that the user cancels ends the run. The control files come first because
    // they load the company and control records into books.
    return CheckControlFiles(check) && CheckLedgerAccounts(check) && CheckStockFiles(check) &&
           CheckDocumentFiles(check);
}

Outcome RunDataCheck(Books& books, CheckProgress& progress, Findings& findings) {
    CheckReports reports(books);
    if (Outcome created = reports.create(); !created) return created;

    const bool completed = checkDataFiles(books, reports, progress, findings);
    // The reports are finished after a cancelled run too, so they hold what was found until then.
    // Cancelling then hides a failure to write them.
    const Outcome written = reports.finish();
    return completed ? written : cancelled();
}

std::string checkReportPath(const Books& books, Severity severity) {
    return reportPath(books, kReports[static_cast<std::size_t>(severity)]);
}

void deleteCheckReports(const Books& books) {
    // The paths come from the same function that create() uses, so what is deleted here is what a
    // check writes.
    for (const CheckReport& report : kReports) platform::removeFile(reportPath(books, report));
}

}  // namespace app::medic
