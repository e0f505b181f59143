/*
 * Prints one line for each posting that the ranges select, by filtering a walk between the first
 * and last posting number. The layout is held in three places that must agree: the headings, the
 * column positions and the order in which a line is filled. Each has the same 17 columns, or 19
 * with the chain links, so a column added to one must be added at the same place in the others.
 */
#include "app/reports/rules/fixed/audit_trail.h"

#include "app/ledgers/rules/bank/bank_mark.h"
#include "app/res/texts/reports.h"
#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/vat_mark.h"

using namespace records;

namespace app {
namespace {

// The details start at 31 and the date after them at 48, so 48 - 31 = 17 characters fit before the
// two would overlap.
constexpr std::size_t kDetailsShown = 17;

constexpr std::string_view kHeadings =
    "\tNo.\tTp\tA/C\tN/C\tDep\tDetails\tDate\tRef.\tNet Amount\tVAT Amount\tTC\tPaid\tDate\tP Ref."
    "\tAmount Paid\tBank\tVAT";
constexpr std::string_view kLinkHeadings = "\tN-AC\tN-NC";

std::vector<print::ReportColumn> columnsOf(ChainLinks links) {
    std::vector columns{textColumn(0, 6),   textColumn(7, 3),  textColumn(10, 7), textColumn(20, 7),  textColumn(27, 3),
                        textColumn(31, 31), textColumn(48, 7), textColumn(55, 7), amountColumn(72),   amountColumn(84),
                        textColumn(85, 4),  textColumn(88, 5), textColumn(94, 7), textColumn(101, 7), amountColumn(121),
                        textColumn(122, 4), textColumn(127, 4)};
    if (links == ChainLinks::Shown) columns.insert(columns.end(), {textColumn(131, 8), textColumn(139, 8)});
    // The end moves from 130 to 146 to make room for the two link columns at 131 and 139.
    columns.push_back(endColumn(links == ChainLinks::Shown ? 146 : 130));
    return columns;
}

ReportLine lineOf(Books& books, RecordNo number, const PostingRecord& posting, ChainLinks links) {
    ReportLine line;
    line.number(number).text(TransactionTypeCode(posting.type)).text(posting.account).text(posting.nominal);
    line.number(posting.department).text(posting.details.view().substr(0, kDetailsShown));
    line.date(reportedDate(posting)).text(posting.reference);
    line.amount(posting.net).amount(posting.tax).taxCode(posting.taxCode);
    line.mark(posting.paid ? 'Y' : ' ')
        .date(posting.datePaid)
        .text(posting.paymentReference)
        .amount(posting.amountPaid);
    line.mark(BankReconcileMark(books, posting)).mark(VatReconcileMark(books, posting));
    // These fill the 18th and 19th columns, so `links` must be the value that was given to
    // columnsOf.
    if (links == ChainLinks::Shown) line.number(posting.nextOfAccount).number(posting.nextOfNominal);
    return line;
}

}  // namespace

Outcome WriteAuditTrailReport(const ReportJob& job, const PostingRanges& ranges, ChainLinks links) {
    ReportWriter report(job.books, job.path, {"Audit", "AUDIT.RPT", columnsOf(links)});
    if (!report) return report.finish();
    beginReport(job, report, "Audit Trail Report", ranges.fromDate, ranges.toDate);
    report.columnHeadings(std::string(kHeadings).append(links == ChainLinks::Shown ? kLinkHeadings : "")).blank();

    const recfile::HeldFiles held(job.books.files, {DataFile::Nominal, DataFile::NominalIndex},
                                  recfile::OpenMode::Read);
    bool listed = false;
    const auto list = [&](RecordNo number, const PostingRecord& posting) {
        if (!ranges.selects(posting)) return;
        report.detail(lineOf(job.books, number, posting, links));
        listed = true;
    };
    const Outcome walked = forEachPosting(job, ranges.firstPosting, ranges.lastPosting, list);
    // The walk's own failure comes first: a walk that broke off before it listed anything is
    // reported as that failure, not as an empty selection.
    return walked && !listed ? refused(msg::NoInformation) : finishReport(report, walked);
}

}  // namespace app
