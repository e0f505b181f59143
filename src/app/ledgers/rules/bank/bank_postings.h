// The bank's two small postings: an adjustment for what only the statement shows, and a transfer between accounts.
#pragma once

#include "app/shell/rules/books.h"

namespace app {

struct Adjustment {
    std::string bank;
    std::string nominal;
    std::string details;
    records::DateNumber date = 0;
    double value = 0;  // including tax; a receipt is positive
    int taxCode = records::kOutsideVatTaxCode;
};

// When it is done, the adjustment is the last posting of the books. A value of nothing counts as cancelled.
Outcome postAdjustment(Books& books, const Adjustment& adjustment);

struct Transfer {
    std::string from;
    std::string to;
    std::string reference;
    std::string details;
    records::DateNumber date = 0;
    double amount = 0;
};

// A pair of journals: both are posted, or neither.
Outcome PostBankTransfer(Books& books, const Transfer& transfer);

}  // namespace app
