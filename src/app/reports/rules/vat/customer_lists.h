// The two customer reports that go with a VAT return.
#pragma once

#include <span>

#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"

namespace app::vat {

struct EcSalesRange {
    records::DateNumber from = 0;
    records::DateNumber to = 0;
    records::RecordNo lastPosting = records::kMostPostings;
    std::string firstCustomer;
    std::string lastCustomer = "ZZZZZZ";
};

// Each customer's sales on the EC sales code, in detail and then in summary. Refused when there are none.
Outcome WriteEcSalesList(Books& books, const std::string& path, const EcSalesRange& range, Progress& progress);

// Those of the customers, given by their numbers in the data file, that have a registration number.
Outcome WriteVatRegistrationList(Books& books, const std::string& path, std::span<const records::RecordNo> customers,
                                 Progress& progress);
// The same for every customer.
Outcome WriteVatRegistrationList(Books& books, const std::string& path, Progress& progress);

}  // namespace app::vat
