/*
 * Holds the steps common to the reports: turning the end of a walk into an outcome, listing
 * records by key, and opening and closing a report.
 */
#include "app/reports/rules/report_job.h"

#include "app/shell/rules/folders.h"

using namespace records;

namespace app {

Outcome outcomeOfWalk(Books& books, DataFile file, recfile::WalkEnd end) {
    if (isBroken(end)) return readFailure(books, file);
    return end == recfile::WalkEnd::Stopped ? cancelled() : done();
}

ChosenRecords recordsInKeyOrder(Books& books, LedgerType ledger) {
    const auto keys = readLiveKeys(books[recfile::GETINDEXFILENUMBER(ledger)]);
    if (!keys) return std::nullopt;
    std::vector<RecordNo> numbers;
    // Index order is kept, so the report follows the keys and not the data file.
    for (const recfile::IndexEntry& entry : *keys) numbers.push_back(entry.record);
    return numbers;
}

DateNumber reportedDate(const PostingRecord& posting) {
    return posting.date != 0 ? posting.date : posting.datePaid;
}

ReportWriter& beginReport(const ReportJob& job, ReportWriter& report, std::string_view title, DateNumber from,
                          DateNumber to) {
    job.progress.stage(title);
    return report.WriteReportHeading(title, from, to);
}

Outcome finishReport(ReportWriter& report, const Outcome& walked) {
    // A walk that failed or was cancelled returns its own outcome, and finish is not called.
    return walked ? report.finish() : walked;
}

}  // namespace app
