// Writes a report file, for the printing library to show, print or save:
//
//     ReportWriter report(books, path, {"Trial", "TRIAL.RPT", {textColumn(0, 7), amountColumn(30), endColumn(40)}});
//     if (!report) return report.finish();
//     report.WriteReportHeading("Nominal Ledger Trial Balance").columnHeadings("\tAcct\tBalance").blank();
//     report.detail(ReportLine().text(account.code).amount(account.balance));
//     report.blank().total(ReportLine().skip().amount(sum));
//     return report.finish();
#pragma once

#include <vector>

#include "app/shell/rules/books.h"
#include "platform/base/files.h"
#include "print/format/report_format.h"

namespace app {

// Positions and widths are in characters. A text starts at its position, and an amount ends there.
constexpr print::ReportColumn reportColumn(int position, std::uint16_t flags, int width) {
    return {static_cast<std::uint16_t>(position), flags, static_cast<std::uint16_t>(width)};
}
constexpr print::ReportColumn textColumn(int position, int width) {
    return reportColumn(position, print::kTextColumn, width);
}
constexpr print::ReportColumn amountColumn(int position, int width = 14) {
    return reportColumn(position, print::kAmountColumn, width);
}
// The last of every table: it takes the tab that ends each line, and marks the right-hand edge.
constexpr print::ReportColumn endColumn(int position) {
    return reportColumn(position, 0, 0);
}

struct ReportForm {
    std::string_view key;       // under which the report's printer, fonts and margins are remembered
    std::string_view fileName;  // in the REPORTS folder, where Save will put it
    std::vector<print::ReportColumn> columns;
    print::Paging paging = print::Paging::ByHeight;
};

// The text of one line, built up column by column from the first.
class ReportLine {
public:
    // `margin` stands at the left margin, before the first column.
    explicit ReportLine(std::string_view margin = {});

    // Each fills one column. Blanks at the end are dropped.
    ReportLine& text(std::string_view text);
    ReportLine& amount(double amount);
    ReportLine& number(std::int64_t number);
    ReportLine& date(records::DateNumber date);  // DDMMYY
    ReportLine& taxCode(int code);
    ReportLine& mark(char letter);
    [[gnu::format(printf, 2, 3)]] ReportLine& AddReportField(const char* pattern, ...);

    // Keeps the blanks at the end, by which amounts with and without brackets line up.
    ReportLine& verbatim(std::string_view text);

    ReportLine& skip(int columns = 1);

    // Fills two columns: the first with a debit, or the second with the size of a credit.
    ReportLine& debitOrCredit(double balance);

    operator std::string_view() const { return text_; }

private:
    std::string text_;
};

// The file appears at its path only when finish() succeeds, so a report that is given up leaves nothing behind.
// A failure to write is remembered until then.
class ReportWriter {
public:
    using Kind = print::ReportRecordKind;

    ReportWriter(const Books& books, std::string_view path, const ReportForm& form);

    // False when the file could not be created, or a write has failed.
    explicit operator bool() const { return file_.ok(); }

    // The top of every page: logo, date and time, the company's name and address, and the title. With no date it
    // shows today's; with two, a range.
    ReportWriter& WriteReportHeading(std::string_view title, records::DateNumber date = 0,
                                     records::DateNumber secondDate = 0);
    // A further centred line of that heading, below the title.
    ReportWriter& subtitle(std::string_view text);

    // Each takes a ReportLine, or a text with its own tabs.
    ReportWriter& WriteReportLine(Kind kind, std::string_view line = {});
    ReportWriter& columnHeadings(std::string_view line) { return WriteReportLine(Kind::ColumnHeadingLine, line); }
    ReportWriter& groupHeading(std::string_view line) { return WriteReportLine(Kind::GroupHeading, line); }
    ReportWriter& detail(std::string_view line) { return WriteReportLine(Kind::DetailLine, line); }
    ReportWriter& total(std::string_view line) { return WriteReportLine(Kind::TotalLine, line); }
    ReportWriter& message(std::string_view line) { return WriteReportLine(Kind::MessageLine, line); }
    ReportWriter& blank() { return detail({}); }

    // A line across the page between two columns, counted from 0. Drawn only when the company prints graphics.
    ReportWriter& rule(int firstColumn, int lastColumn, int penWidth, Kind colourOf = Kind::GroupHeading);

    ReportWriter& pageBreak() { return WriteReportLine(Kind::PageBreak); }

    // With Paging::KeepTogether, what stands between these two is not split between pages.
    ReportWriter& beginGroup() { return WriteReportLine(Kind::GroupBegin); }
    ReportWriter& endGroup() { return WriteReportLine(Kind::GroupEnd); }

    // Puts the report on the disk still under a temporary name, so that finish() needs no room on it. Nothing more
    // can be written to it then.
    [[nodiscard]] bool writeOut() { return file_.finish(); }

    Outcome finish();

private:
    ReportWriter& append(std::string_view bytes);
    ReportWriter& headingRow(int row, print::Alignment alignment, std::string_view text);
    void writeCompanyRows();

    const records::CompanyRecord& company_;
    std::string path_;
    platform::ReplacementFile file_;
    bool created_;
};

}  // namespace app
