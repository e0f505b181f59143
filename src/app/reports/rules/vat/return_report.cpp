/*
 * Lays out the printed VAT return in three sizes that share one form and one opening page.
 * writeReport opens the file, writes the page of nine boxes and then runs whatever the caller
 * adds: nothing, the breakdown pages, or those and the lists of postings. The figures come ready
 * worked out in a VatReturn; the postings are read again just for the detailed report. Lines are
 * built by counting columns, so each helper that makes a line depends on the order of the table in
 * columns().
 */
#include "app/reports/rules/vat/return_report.h"

#include "app/res/texts/report_pages.h"
#include "app/shell/rules/labels.h"
#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/vat_mark.h"
#include "kit/utils/dates.h"

using namespace records;

namespace app::vat {
namespace {

using utils::DATENUMBERTOFULLSTRING;

// One table serves three kinds of page, each of which uses a few of its columns.
std::vector<print::ReportColumn> columns() {
    // Columns are counted from 0 in this order, and the skip() calls below rely on it. A column
    // put in or taken out shifts whatever stands after it on all three kinds of page.
    const auto text = [](int position) { return textColumn(position, 0); };
    const auto amount = [](int position) { return amountColumn(position, 0); };
    return {text(0),    amount(10),  text(11),    text(16),   text(24), amount(32), text(32),
            text(42),   amount(50),  amount(68),  amount(72), text(73), text(74),   text(86),
            amount(90), amount(104), amount(105), text(110),  text(112)};
}

// Column 16 ends at character 105, one past the amounts of column 15, so the rules reach just
// beyond the figures.
constexpr int kLastRuledColumn = 16;
constexpr int kRulePen = 5;

// A bar is drawn as an upright rule.
ReportLine boxLine(int number, double value) {
    ReportLine line;
    // The label is in column 2. Skipping 8 leads to column 11 for the first bar, then the number
    // in 12 and the second bar in 13; one more skip puts the value in column 15.
    line.skip(2).text(kBoxLabels[number - 1]).skip(8);
    return line.mark('|').AddReportField("%6d", number).mark('|').skip().amount(value);
}

using GroupTexts = std::array<std::string, kGroupCount>;

// Code and rate take columns 0 and 1, and the five groups columns 5, 8, 9, 14 and 15. Headings,
// details and totals all come through here, which keeps them in line with one another.
ReportLine breakdownLine(std::string_view code, std::string_view rate, const GroupTexts& groups) {
    ReportLine line;
    line.text(code).text(rate).skip(3).text(groups[0]).skip(2).text(groups[1]).text(groups[2]);
    return line.skip(4).text(groups[3]).text(groups[4]);
}

GroupTexts textsOf(const GroupAmounts& amounts) {
    GroupTexts texts;
    for (std::size_t group = 0; group < kGroupCount; ++group) texts[group] = utils::amountText(amounts[group]);
    return texts;
}

// The number of earlier postings is shown when there are any; otherwise a line of text takes its
// place, one column further in than the text beside a count.
void writeScope(ReportWriter& report, const VatReturn& vatReturn) {
    const PostingCounts& counts = vatReturn.counts;
    report.detail(ReportLine().skip().number(counts.all).text(msg::VatTransactionsCounted.text));
    if (counts.earlier != 0) {
        report.detail(ReportLine().skip().number(counts.earlier).text(msg::VatEarlierCounted.text));
    } else {
        report.detail(ReportLine().skip(3).text(msg::VatEarlierLeftOut.text));
    }
    // The scope stands one column in from the counts, and its dates three columns after it.
    report.detail(
        ReportLine().skip(3).text(msg::VatPeriodFrom.text).skip(2).text(DATENUMBERTOFULLSTRING(vatReturn.scope.from)));
    report.detail(
        ReportLine().skip(3).text(msg::VatPeriodTill.text).skip(2).text(DATENUMBERTOFULLSTRING(vatReturn.scope.till)));
}

void WriteVatReturnPage(ReportWriter& report, const VatReturn& vatReturn) {
    // Follows a line with a rule from the first column to column 16, so that the lines of the form
    // look like the rows of a table.
    const auto ruled = [&](std::string_view line) { report.detail(line).rule(0, kLastRuledColumn, kRulePen); };

    report.columnHeadings({}).columnHeadings({});
    writeScope(report, vatReturn);
    report.blank().blank().blank();
    // Stands in column 15, as the values of the boxes do, so the heading of pounds and pence ends
    // where they end.
    ruled(ReportLine().skip(kLastRuledColumn - 1).text("\xA3  p"));
    for (int number = 1; number <= kBoxesOnForm; ++number) {
        ruled(boxLine(number, vatReturn.box(number)));
        // An empty ruled row after boxes 5 and 7 sets apart the tax boxes, the general boxes and
        // those for EC trade.
        if (number == kLastTaxBox || number == kLastGeneralBox) ruled({});
    }
    report.blank().blank();
}

// Each title stands on two lines: "Sales" over "Invoices".
void writeGroupTitles(ReportWriter& report, const Box& box, bool cashAccounting) {
    GroupTexts above;
    GroupTexts below;
    for (std::size_t group = 0; group < kGroupCount; ++group) {
        const std::string_view title = groupTitle(box.side, static_cast<Group>(group), cashAccounting);
        // The split is at the first space, so any further words stay together on the lower line. A
        // title without a space would appear whole on both lines, as find() gives npos and npos +
        // 1 is 0.
        above[group] = title.substr(0, title.find(' '));
        below[group] = title.substr(title.find(' ') + 1);
    }
    report.groupHeading(breakdownLine(msg::VatTaxHeading.text, "", above))
        .groupHeading(breakdownLine(msg::VatCodeHeading.text, msg::VatRateHeading.text, below))
        .blank();
}

Outcome WriteVatBreakdownPages(const ReportJob& job, ReportWriter& report, const VatReturn& vatReturn) {
    for (std::size_t index = 0; index < kBoxCount; ++index) {
        const Box& box = kBoxes[index];
        // Breakdowns are kept in the order of kBoxes, so one index serves both.
        const VatBreakdown& breakdown = vatReturn.breakdowns[index];
        report.pageBreak().groupHeading(ReportLine().text(box.pageTitle)).blank();
        writeGroupTitles(report, box, vatReturn.cashAccounting);
        for (const int code : listedCodes(job.books.control, box)) {
            const std::string rate = utils::amountText(job.books.control.taxCode(code).rate);
            report.detail(breakdownLine(TaxCodeLabel(code), rate, textsOf(breakdown[code])));
        }
        // Credits are added up here as positive amounts, while the box below has them taken off
        // unless cash accounting is used. With invoices of 100 and credits of 20, the columns show
        // 100 and 20 and the box 80.
        report.blank().total(breakdownLine(kTotalsLabel, "", textsOf(SectionGroupTotals(breakdown)))).blank();
        report.total(ReportLine().AddReportField(msg::VatBoxTotal.text, box.number, vatReturn.box(box.number)));
        // Progress is counted in boxes, and a cancel takes effect after a whole page.
        if (!job.progress.step(index + 1, kBoxCount)) return cancelled();
    }
    return done();
}

void WriteVatDetailLine(ReportWriter& report, const Books& books, RecordNo number, const PostingRecord& posting) {
    ReportLine line;
    // The number goes in column 1, then type, account and nominal in 2 to 4. The date is in 6, the
    // details in 7 and the tax code in 12; net and tax are in 14 and 15, and the mark in 17.
    line.skip().number(number).text(TransactionTypeCode(posting.type)).text(posting.account).text(posting.nominal);
    line.skip().text(DATENUMBERTOFULLSTRING(posting.date)).text(posting.details).skip(4).taxCode(posting.taxCode);
    report.detail(line.skip().amount(posting.net).amount(posting.tax).skip().mark(VatReconcileMark(books, posting)));
}

// Prints one of the two lists, and is called once for each. The postings are those the return
// included, so the lists match its figures even if the scope would now choose differently.
Outcome writePostings(const ReportJob& job, ReportWriter& report, const VatReturn& vatReturn, bool reconciled) {
    report.pageBreak().groupHeading(reconciled ? msg::VatReconciledPostings.text : msg::VatUnreconciledPostings.text);
    report.groupHeading({}).groupHeading(msg::VatPostingHeadings.text);
    report.blank();

    bool any = false;
    const auto write = [&](RecordNo number, const PostingRecord& posting) {
        if (!vatReturn.includes(number) || (posting.vatReconciled != 0) != reconciled) return;
        WriteVatDetailLine(report, job.books, number, posting);
        any = true;
    };
    // Stops at the return's last posting, so that postings entered since it was worked out stay
    // off the list.
    const Outcome outcome = forEachPosting(job, 1, vatReturn.lastPosting(), write);
    if (!any) report.message(kNoTransactionsLine);
    return outcome;
}

// The page of the return, and then whatever `writeRest` adds.
template <class Writer>
Outcome writeReport(const ReportJob& job, const VatReturn& vatReturn, std::string_view fileName, std::string_view title,
                    Writer&& writeRest) {
    // The three reports share one key, and with it the printer, fonts and margins remembered; the
    // file name is what differs.
    ReportWriter report(job.books, job.path, {"VATReturn", fileName, columns()});
    if (!report) return report.finish();
    WriteVatReturnPage(beginReport(job, report, title), vatReturn);
    return finishReport(report, writeRest(report));
}

}  // namespace

Outcome WriteVatReturnReport(const ReportJob& job, const VatReturn& vatReturn) {
    return writeReport(job, vatReturn, "VATRET.RPT", msg::VatReturnTitle.text, [](ReportWriter&) { return done(); });
}

Outcome WriteVatSummaryReport(const ReportJob& job, const VatReturn& vatReturn) {
    return writeReport(job, vatReturn, "VATSUM.RPT", msg::VatSummaryTitle.text,
                       [&](ReportWriter& report) { return WriteVatBreakdownPages(job, report, vatReturn); });
}

Outcome WriteVatDetailedReport(const ReportJob& job, const VatReturn& vatReturn) {
    return writeReport(job, vatReturn, "VATDET.RPT", msg::VatDetailedTitle.text, [&](ReportWriter& report) {
        Outcome outcome = WriteVatBreakdownPages(job, report, vatReturn);
        // Unreconciled postings come first. An outcome that is not a success, such as a cancel
        // among the breakdown pages, skips the lists still to come.
        for (const bool reconciled : {false, true})
            if (outcome) outcome = writePostings(job, report, vatReturn, reconciled);
        return outcome;
    });
}

}  // namespace app::vat
