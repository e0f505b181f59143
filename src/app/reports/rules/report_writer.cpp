/*
 * Writes a report as a stream of encoded records. A ReportLine gathers the fields of one line,
 * each closed by a tab, and a ReportWriter encodes such lines, heading rows, rules and the logo
 * and appends them to the file. The start record goes out on construction, so the heading and the
 * lines come after it. Nothing but finish yields an outcome, so a report is not complete until
 * that has been called.
 */
#include "app/reports/rules/report_writer.h"

#include <algorithm>

#include "app/res/texts/common.h"
#include "app/res/texts/report_pages.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/labels.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using print::Alignment;

// The company's name and address take rows 1 to 5 at most, so the title is clear of them.
constexpr int kTitleRow = 6;
constexpr int kSubtitleRow = 7;

}  // namespace

// The margin is a column of its own, so even an empty one is followed by a tab.
ReportLine::ReportLine(std::string_view margin) : text_(platform::trimmedRight(margin)) {
    constexpr std::size_t kUsualLength = 160;  // so that filling a line seldom has to move it
    text_.reserve(kUsualLength);
    text_ += '\t';
}

ReportLine& ReportLine::text(std::string_view text) {
    return verbatim(platform::trimmedRight(text));
}

// A tab inside a stored text would push every later field into the wrong column.
ReportLine& ReportLine::verbatim(std::string_view text) {
    // Only the text just added is cleaned; starting from the front would also turn the tabs
    // between earlier fields into spaces.
    const std::size_t start = text_.size();
    text_ += text;
    std::replace_if(
        text_.begin() + static_cast<std::ptrdiff_t>(start), text_.end(),
        [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
    return skip();
}

ReportLine& ReportLine::amount(double amount) {
    return text(utils::amountText(amount));
}

ReportLine& ReportLine::number(std::int64_t number) {
    return text(std::to_string(number));
}

ReportLine& ReportLine::date(DateNumber date) {
    return text(utils::DATENUMBERTOSTRING(date));
}

ReportLine& ReportLine::taxCode(int code) {
    return text(TaxCodeLabel(code));
}

// The view covers the parameter itself, which lasts as long as the call that copies it.
ReportLine& ReportLine::mark(char letter) {
    return text({&letter, 1});
}

// The values must match the pattern in number and type, as for printf, since the compiler cannot
// convert them.
ReportLine& ReportLine::AddReportField(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    text(platform::vformat(pattern, values));
    va_end(values);
    return *this;
}

ReportLine& ReportLine::skip(int columns) {
    // A negative count adds nothing; unchecked, the cast would make it enormous.
    text_.append(static_cast<std::size_t>(std::max(columns, 0)), '\t');
    return *this;
}

// Fills one of two columns and passes over the other, so either way the line moves on by two. A
// balance of 25 goes in the first, and one of -25 goes in the second as 25.
ReportLine& ReportLine::debitOrCredit(double balance) {
    return utils::isNegative(balance) ? skip().amount(-balance) : amount(balance).skip();
}

// Whether the file could be opened is noted at once, so that finish can tell a failure to open
// from a failure to write.
ReportWriter::ReportWriter(const Books& books, std::string_view path, const ReportForm& form)
    : company_(books.company), path_(path), file_(path), created_(file_.ok()) {
    const std::string savePath = CompanyFolderPath(books, form.fileName, FolderKind::Reports);
    append(encodeReportStart(form.paging, form.key, savePath, form.columns));
}

ReportWriter& ReportWriter::WriteReportHeading(std::string_view title, DateNumber date, DateNumber secondDate) {
    if (company_.printGraphics && !company_.logo.blank())
        append(encodeLogo(static_cast<Alignment>(company_.logoJustification), company_.logo.str()));

    // With one date the rows are date 0 and time 1; with two they are from 0, to 1 and time 2. A
    // first date of 0 means today.
    int row = 0;
    const std::string firstDate = utils::DATENUMBERTOFULLSTRING(date != 0 ? date : utils::GETSYSTEMDATE());
    headingRow(row++, Alignment::Left,
               std::string(secondDate != 0 ? msg::ReportDateFrom.text : msg::ReportDate.text) + firstDate);
    if (secondDate != 0)
        headingRow(row++, Alignment::Left,
                   std::string(msg::ReportDateTo.text) + utils::DATENUMBERTOFULLSTRING(secondDate));
    headingRow(row, Alignment::Left, std::string(msg::ReportTime.text) + utils::GETSYSTEMTIME());

    writeCompanyRows();
    title = platform::trimmedRight(title);
    if (!title.empty()) headingRow(kTitleRow, Alignment::Centre, title);
    return subtitle({});  // makes every heading equally high
}

// The name and five lines of address share five rows, so the last two lines stand together. Empty ones take no row.
void ReportWriter::writeCompanyRows() {
    const auto line = [&](int number) { return CompanyHeadingLine(company_, number); };
    // The comma appears only when both lines have text.
    const std::string lastLines = line(4) + (line(4).empty() || line(5).empty() ? "" : ", ") + line(5);

    int row = 0;
    // An empty text is written to the row already reached, so no gap is left. If only the third of
    // the five is empty, the rows are 1, 2, 2, 3 and 4.
    for (const std::string& text : {line(0), line(1), line(2), line(3), lastLines})
        headingRow(text.empty() ? row : ++row, Alignment::Centre, text);
}

ReportWriter& ReportWriter::subtitle(std::string_view text) {
    return headingRow(kSubtitleRow, Alignment::Centre, text);
}

ReportWriter& ReportWriter::WriteReportLine(Kind kind, std::string_view line) {
    return append(encodeRecord(kind, line));
}

ReportWriter& ReportWriter::rule(int firstColumn, int lastColumn, int penWidth, Kind colourOf) {
    const print::ColumnPair pair{static_cast<std::uint16_t>(firstColumn), static_cast<std::uint16_t>(lastColumn)};
    // Without graphics the rule is left out, and the chain of calls goes on as usual.
    return company_.printGraphics ? append(encodeRule({&pair, 1}, penWidth, colourOf)) : *this;
}

Outcome ReportWriter::finish() {
    if (file_.commit()) return done();
    return failed(created_ ? msg::UnableToWriteFile : msg::UnableToOpenFile, platform::textFromPath(path_));
}

ReportWriter& ReportWriter::append(std::string_view bytes) {
    file_.append(bytes);
    return *this;
}

ReportWriter& ReportWriter::headingRow(int row, Alignment alignment, std::string_view text) {
    return append(encodeRow(Kind::HeaderLine, row, alignment, text));
}

}  // namespace app
