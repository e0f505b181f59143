// Reading back what was printed to the PDF printer.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace support {

// What the program says once it has printed to a PDF file, which a test answers.
inline std::string pdfSavedAs(const std::string& path) {
    return "The PDF has been saved as\n" + path;
}

// Laid out as on the paper. Each page ends in a form feed.
inline std::string textOfPdf(const std::string& path) {
    EXPECT_EQ(std::system(("pdftotext -layout '" + path + "' '" + path + ".txt'").c_str()), 0);
    return platform::readFile(path + ".txt").value_or("");
}

// For each page, its words in reading order with one blank between them.
inline std::vector<std::string> wordsOfPdfPages(const std::string& path) {
    std::vector<std::string> pages;
    std::string page;
    for (const char character : textOfPdf(path)) {
        if (character == '\f') {
            pages.emplace_back(platform::trimmed(page));
            page.clear();
        } else if (character != ' ' && character != '\n') {
            page += character;
        } else if (!page.ends_with(' ')) {
            page += ' ';
        }
    }
    return pages;
}

}  // namespace support
