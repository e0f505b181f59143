// The ranges by which the reports dialog narrows a report of postings.
#pragma once

#include "app/shell/rules/books.h"
#include "kit/utils/dates.h"

namespace app {

// Both ends count, in the order of the key files.
struct CodeRange {
    records::Code from{""};
    records::Code to{"ZZZZZZ"};

    [[nodiscard]] bool holds(std::string_view code) const;
};

struct PostingRanges {
    records::DateNumber fromDate = 0;
    records::DateNumber toDate = utils::kLastDate;
    records::RecordNo firstPosting = 1;
    records::RecordNo lastPosting = records::kMostPostings;
    CodeRange customers;
    CodeRange suppliers;
    CodeRange nominal;

    // By its date and its codes. The numbers say which postings to try.
    [[nodiscard]] bool selects(const records::PostingRecord& posting) const;
};

}  // namespace app
