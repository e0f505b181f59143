// Reads a report file back as text.
#pragma once

#include <string>
#include <vector>

namespace support {

struct ReportText {
    std::vector<std::string> heading;  // "6 Trial Balance": the row and the text of each line that has one
    std::vector<std::string> lines;    // "4000|Sales||100.00": the columns of each line, the empty lines left out
};

// Fails the test when the file is not a whole report.
ReportText readReport(const std::string& path);

}  // namespace support
