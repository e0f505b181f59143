// While it lives, whatever the program prints goes to one PDF without a question being asked.
#pragma once

#include "platform/desktop/seam.h"
#include "support/pdf.h"

namespace support {

class PdfPrinter {
public:
    explicit PdfPrinter(std::string path) : path_(std::move(path)) {
        platform::desktopSeam().print = [](platform::PRINTDLG& request) {
            request.printer = platform::installedPrinters().back();
            return true;
        };
        platform::desktopSeam().file = [this](platform::OPENFILENAME& request) {
            request.file = path_;
            return true;
        };
    }
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;
    ~PdfPrinter() { platform::desktopSeam() = {}; }

    // Also the answer to any other question for a file.
    const std::string& path() const { return path_; }

    // Of what was printed last.
    std::vector<std::string> pages() const { return wordsOfPdfPages(path_); }
    std::string words() const {
        std::string words;
        for (const std::string& page : pages()) words += page + ' ';
        return words;
    }

private:
    std::string path_;
};

inline testing::AssertionResult holds(const std::string& words, std::string_view part) {
    if (words.find(part) != words.npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << part << "\" is not in \"" << words << '"';
}

}  // namespace support
