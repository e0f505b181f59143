// Small reports for the tests of the printing library.
#pragma once

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "print/format/report_format.h"

namespace print::sample {

using enum ReportRecordKind;

// A code, a name and an amount, in 40 characters.
constexpr ReportColumn kColumns[] = {{0, kTextColumn, 7}, {8, kTextColumn, 13}, {38, kAmountColumn, 11}, {40, 0, 0}};
constexpr ColumnPair kWholeWidth[] = {{0, 3}};

// With a heading of three lines.
inline std::string start(Paging paging = Paging::ByHeight, std::string_view savePath = "SAMPLE.RPT") {
    return encodeReportStart(paging, "Sample", savePath, kColumns) +
           encodeRow(HeaderLine, 0, Alignment::Left, "Date: 26/12/26") +
           encodeRow(HeaderLine, 1, Alignment::Centre, "Acme Ltd") +
           encodeRecord(ColumnHeadingLine, "\tCode\tName\tAmount\t");
}

// Lines whose codes run from "L0001".
inline std::string details(int count, int first = 1) {
    std::string bytes;
    for (int n = first; n < first + count; ++n) {
        bytes += encodeRecord(DetailLine, platform::format("\tL%04d\tWidgets\t%d.00\t", n, n));
    }
    return bytes;
}

inline std::string written(std::string path, std::string_view bytes) {
    EXPECT_TRUE(platform::replaceFile(path, bytes));
    return path;
}

}  // namespace print::sample
