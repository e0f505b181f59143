// Reads a report file, checking everything it takes from it.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/files.h"
#include "print/format/report_format.h"
#include "print/format/result.h"

namespace print {

// The five fonts of a report.
enum class FontClass { Header, Title, Text, Total, Message };
constexpr int kFontClassCount = 5;

// The font of such lines; Message for kinds that have none.
FontClass fontClassOf(ReportRecordKind kind);

// Each accessor is for the kinds that have such a part.
struct ReportRecord {
    ReportRecordKind kind{};
    std::string payload;

    // True for what belongs to the page heading.
    bool isHeading() const;
    // True for the lines that are laid out on the columns.
    bool isText() const;

    // Of a line, or the path of a logo.
    std::string_view text() const;
    int row() const;
    // Of a heading row or a logo.
    Alignment alignment() const;
    RuleHead rule() const;
    BoxesHead boxes() const;
    int shadedLine() const;
    // Those that name columns of the table.
    std::vector<ColumnPair> pairs(std::size_t columnCount) const;
    std::vector<FieldAttributeItem> attributes() const;
};

// Told the percentage done; false stops the work.
using Progress = std::function<bool(int percent)>;

class ReportFile {
public:
    using Offset = std::int64_t;

    // Reads the header and the columns. A file that is no report at all gives Invalid.
    Status open(std::string_view path);

    const std::string& path() const { return path_; }
    std::string name() const { return std::string(header_.name.view()); }
    std::string savePath() const { return std::string(header_.savePath.view()); }
    Paging paging() const { return paging_; }
    const std::vector<ReportColumn>& columns() const { return columns_; }
    bool columnsInMm() const { return columnsInMm_; }

    Offset bodyStart() const { return bodyStart_; }
    // True when no whole record, trailing length and all, follows.
    bool atEnd(Offset at);
    int percentAt(Offset at) const;

    // Reads the record at `at`, and moves that on to the next.
    Status read(Offset& at, ReportRecord& record);

    // Visits every record with its offset.
    Status walk(const Progress& progress, const std::function<Status(const ReportRecord&, Offset)>& visit);

private:
    // Null when the file does not have that many bytes there.
    const char* bytesAt(Offset at, std::size_t count);
    template <class T>
    bool take(Offset& at, T& value);
    Status invalid() const;

    std::string path_;
    platform::File file_;
    Offset size_ = 0;
    ReportHeader header_;
    Paging paging_ = Paging::ByHeight;  // from the header, which every record of a page asks
    std::vector<ReportColumn> columns_;
    bool columnsInMm_ = false;
    Offset bodyStart_ = 0;
    std::string buffer_;
    Offset bufferStart_ = 0;
};

// To two decimals, as every length of a page layout is rounded.
double roundedToHundredths(double value);

// In device units, before the fraction is dropped.
double unitsFromMillimetres(int millimetres, int unitsPerInch);

}  // namespace print
