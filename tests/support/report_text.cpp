/*
 * Reads a report file record by record and parts its text into heading lines and lines of columns,
 * as plain strings a test can compare.
 */
#include "support/report_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "print/format/report_file.h"

namespace support {
namespace {

// Drops one leading tab and the trailing ones, so "\t4000\tSales\t\t100.00\t" gives
// "4000|Sales||100.00" and a text of nothing but tabs gives "".
std::string columnsOf(std::string_view text) {
    if (text.starts_with('\t')) text.remove_prefix(1);
    std::string line(text.substr(0, text.find_last_not_of('\t') + 1));
    std::ranges::replace(line, '\t', '|');
    return line;
}

}  // namespace

ReportText readReport(const std::string& path) {
    ReportText text;
    print::ReportFile file;
    bool whole = static_cast<bool>(file.open(path));

    print::ReportRecord record;
    // A failed open or read clears `whole`, which ends the walk.
    for (auto at = file.bodyStart(); whole && !file.atEnd(at);) {
        whole = static_cast<bool>(file.read(at, record));
        if (record.kind == print::ReportRecordKind::HeaderLine && !record.text().empty())
            text.heading.push_back(std::to_string(record.row()) + ' ' + std::string(record.text()));
        if (record.isText() && !columnsOf(record.text()).empty()) text.lines.push_back(columnsOf(record.text()));
    }
    EXPECT_TRUE(whole) << path << " is not a whole report";
    return text;
}

}  // namespace support
