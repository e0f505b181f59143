/*
 * Prints the rows of a user's own report, and separately a listing of its design.
 * WriteGeneratedReport lays out the columns and hands the rows in turn to a GroupedReport, which
 * closes a group when a key changes and adds each row to the running totals. A key is compared
 * only with that of the row before, so the rows of one group must come together. Lines that are
 * not printed take no column but can still cause a break.
 */
#include "app/reports/rules/generator/output.h"

#include <cmath>

#include "app/reports/rules/generator/expression.h"
#include "app/reports/rules/report_writer.h"
#include "app/res/texts/report_pages.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app::generator {
namespace {

using namespace platform;

constexpr int kNarrowestReport = 80;
constexpr char kMask = '*';

// A line of the definition, and what it has gathered from the rows so far.
struct Column {
    // Both are references, so the definition must outlive the column and keep its lines and
    // variables unchanged.
    const ReportLineDesign& line;
    const ReportVariable& variable;
    std::string groupKey;
    double groupTotal = 0;
    double grandTotal = 0;

    // A text column has no total, whatever its option says.
    bool hasTotal() const { return line.totalled() && isNumeric(variable.type); }

    std::string keyOf(std::string_view cell) const {
        const int length = line.groupLength();
        // Grouping on 3 characters in a width of 8 makes ABCDE into ABC*****, so ABCDE and ABCXY
        // fall into one group. A length that covers the whole width needs no mask.
        if (length == 0 || length >= variable.width) return std::string(cell);
        return padded(cell, length).append(variable.width - length, kMask);
    }

    std::string_view shown(std::string_view cell) const { return isNumeric(variable.type) ? trimmed(cell) : cell; }

    std::string totalText(double total) const {
        return isAmount(variable.type) ? utils::amountText(total) : format("%.0f", std::trunc(total));
    }
};

std::vector<print::ReportColumn> reportColumns(const ReportDefinition& definition, const ReportRows& rows) {
    std::vector<print::ReportColumn> columns;
    int position = 0;
    for (std::size_t index = 0; index < definition.lines.size(); ++index) {
        // printedLine() leaves out the same lines, which keeps the texts in step with the columns.
        if (!definition.lines[index].printed()) continue;
        const ReportVariable& variable = definition.variableOf(definition.lines[index]);
        // A text of width 8 followed by a number of width 11, with no wider cells, puts the text
        // at 0 and moves the position to 10; the number is then placed at 23 and the next column
        // would start at 24. The end column still goes to 80.
        const int width = std::max(variable.width, rows.widestCell(index));
        if (isNumeric(variable.type)) {
            columns.push_back(amountColumn(position + width + 2, width + 1));
            position += width + 3;
        } else {
            columns.push_back(textColumn(position, width + 1));
            position += width + 2;
        }
    }
    columns.push_back(endColumn(std::max(position, kNarrowestReport)));
    return columns;
}

class GroupedReport {
public:
    GroupedReport(ReportWriter& report, const ReportDefinition& definition, const ReportRows& rows)
        : report_(report), rows_(rows) {
        for (const ReportLineDesign& line : definition.lines) {
            columns_.push_back({line, definition.variableOf(line)});
            // One printed line with totals only turns the whole report into a summary, without
            // detail lines.
            summary_ = summary_ || (line.printed() && line.totals == kTotalsOnly);
            totalled_ = totalled_ || (line.printed() && line.totalled());
        }
    }

    void writeHeadings() {
        report_.columnHeadings(printedLine([](const Column& column, std::size_t) { return column.line.heading; }));
    }

    void writeRow(std::size_t row) {
        // The order matters: the break is found against the keys of the row before, the old group
        // is closed, and only then does gather() take in this row. Gathered sooner, the row would
        // hide its own break and count in the wrong group.
        const Break found = breakAt(row);
        // Keys start out empty, so the first row normally breaks, but there is no group before it
        // to close. The break still counts below, where it makes the keys show.
        if (found != Break::None && row > 0) endGroup(found);

        // The key of an account shows only on the first line of its group.
        if (!summary_) {
            report_.detail(printedLine([&](const Column& column, std::size_t index) {
                const bool repeats = found == Break::None && column.line.groups() && !column.variable.perPosting;
                return repeats ? "" : column.shown(rows_.cell(row, index));
            }));
        }
        gather(row);
    }

    void writeClosingTotals() {
        // No later row comes to close the last group, so its total is written here.
        if (totalled_) writeGroupTotal();
        // If no group was closed before this one, the grand total would only repeat the group's.
        if (!grouped_) return;
        report_.blank().total(printedLine([](const Column& column, std::size_t) {
            return column.hasTotal() ? column.totalText(column.grandTotal) : "";
        }));
    }

private:
    // In rising order of force: breakAt() keeps the greatest, so a page break in one column wins
    // over a plain break in another.
    enum class Break { None, Group, Page };

    template <class TextOf>
    ReportLine printedLine(TextOf textOf) const {
        ReportLine line;
        for (std::size_t index = 0; index < columns_.size(); ++index) {
            // The index passed on is the line's place in the definition, not on the page, because
            // that is how the cells of a row are found.
            if (columns_[index].line.printed()) line.text(textOf(columns_[index], index));
        }
        return line;
    }

    Break breakAt(std::size_t row) const {
        Break found = Break::None;
        for (std::size_t index = 0; index < columns_.size(); ++index) {
            const Column& column = columns_[index];
            if (!column.line.groups() || column.keyOf(rows_.cell(row, index)) == column.groupKey) continue;
            found = std::max(found, column.line.grouping == kPageBreak ? Break::Page : Break::Group);
        }
        return found;
    }

    void gather(std::size_t row) {
        for (std::size_t index = 0; index < columns_.size(); ++index) {
            Column& column = columns_[index];
            const std::string_view cell = rows_.cell(row, index);
            if (column.line.groups()) column.groupKey = column.keyOf(cell);
            if (!column.hasTotal()) continue;
            // The number is read back from the cell's text, so the totals add up what the cells
            // say.
            const double value = leadingNumber(cell);
            utils::accumulate(column.groupTotal, value);
            utils::accumulate(column.grandTotal, value);
        }
    }

    // With no detail lines to say which group a total belongs to, the total says so itself.
    void writeGroupTotal() {
        if (!summary_) report_.blank();
        // The keys are still those of the group that is ending. With rows A1 10.00, A1 5.00 and B1
        // 7.00, the third row brings out 15.00 for A1, and the closing totals are 7.00 for B1 and
        // 22.00 in all.
        report_.total(printedLine([&](const Column& column, std::size_t) {
            if (column.hasTotal()) return column.totalText(column.groupTotal);
            return std::string(summary_ ? column.shown(column.groupKey) : "");
        }));
    }

    void endGroup(Break kind) {
        writeGroupTotal();
        if (kind == Break::Page) {
            report_.pageBreak();
        } else if (!summary_) {
            report_.blank();
        }
        // There is one level of groups: a break in any column closes and clears the group totals
        // of every column.
        for (Column& column : columns_) column.groupTotal = 0;
        grouped_ = true;
    }

    ReportWriter& report_;
    const ReportRows& rows_;
    std::vector<Column> columns_;
    bool summary_ = false;
    bool totalled_ = false;
    bool grouped_ = false;
};

}  // namespace

Outcome WriteGeneratedReport(const Books& books, const ReportDefinition& definition, const ReportRows& rows,
                             const RunRequest& request, Progress& progress) {
    // The rows must be complete by now, since the widest cell of each column decides the layout
    // before the first line is written.
    ReportWriter report(books, request.reportPath, {"Repgen", request.name, reportColumns(definition, rows)});
    if (!report) return report.finish();
    report.WriteReportHeading(request.title, request.ranges.fromDate, request.ranges.toDate);

    GroupedReport body(report, definition, rows);
    body.writeHeadings();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Asked before the row is written, so a run that is stopped adds neither that row nor the
        // closing totals.
        if (!progress.step(static_cast<std::int64_t>(row), std::ssize(rows))) return cancelled();
        body.writeRow(row);
    }
    body.writeClosingTotals();
    return report.finish();
}

Outcome writeDefinitionTemplate(const Books& books, const ReportDefinition& definition, const std::string& path) {
    const auto textAt = [](int position) { return textColumn(position, 0); };
    // The calls that fill a line below must keep to the order of these columns: letter, name,
    // heading, width, print, sort, grouping, totals, sign, criteria.
    ReportWriter report(books, path,
                        {"REPGEN",
                         "REPGEN",
                         {textAt(0), textAt(3), textAt(40), amountColumn(64, 0), textAt(65), textAt(70), textAt(75),
                          textAt(80), textAt(85), textAt(90), endColumn(120)}});
    report.WriteReportHeading(platform::format(msg::TemplateReportTitle.text, definition.description.c_str()))
        .columnHeadings(msg::TemplateReportHeadings.text)
        .blank();

    int index = 0;
    for (const ReportLineDesign& line : definition.lines) {
        ReportLine text;
        // A line without a name uses up its letter too, so the letters agree with those in the
        // expressions, which count places in the definition.
        text.mark(letterOfLine(index++));
        if (!line.name.empty()) {
            text.text(line.name).text(line.heading).number(definition.variableOf(line).width).mark(line.print);
            text.text(line.sort).mark(line.grouping).mark(line.totals).mark(line.sign).text(line.criteria);
        }
        report.detail(text);
    }
    return report.finish();
}

}  // namespace app::generator
