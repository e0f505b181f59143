// The history of one account: the rows that its window lists, and the totals under them.
#pragma once

#include <unordered_map>

#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/progress.h"
#include "kit/records/product.h"

namespace app {

// A row is the number of a posting or a stock movement, with these flags; or else the one row of an empty history.
using HistoryRow = std::uint32_t;
constexpr HistoryRow kEndsGroup = 1u << 29;
constexpr HistoryRow kAmountOutstanding = 1u << 31;  // an extra row after an item that is partly paid
constexpr HistoryRow kNoTransactions = 2'000'000'001;

constexpr records::RecordNo recordOf(HistoryRow row) {
    return static_cast<records::RecordNo>(row & ~(kEndsGroup | kAmountOutstanding));
}

struct History {
    std::vector<HistoryRow> rows;                               // never empty
    std::unordered_map<records::RecordNo, double> groupTotals;  // by the posting that ends the group
    DebitsAndCredits totals;  // of a product: the quantities out and in; of a customer or supplier: `paid` instead
    double paid = 0;          // receipts or payments that have not been cancelled
    bool complete = true;     // false when the records could not all be read
};

// Postings of one type, date and reference, as the lines of one invoice are. Money on account counts as a payment.
[[nodiscard]] bool belongTogether(const records::PostingRecord& one, const records::PostingRecord& other);

// What a posting of a customer or supplier adds to the amount paid. A returned cheque adds nothing.
[[nodiscard]] double paymentIn(const records::PostingRecord& posting);

[[nodiscard]] History historyOf(Books& books, const records::CustomerSupplierRecord& account);
[[nodiscard]] History historyOf(Books& books, const records::NominalRecord& account, Progress& progress);
[[nodiscard]] History historyOf(Books& books, const records::ProductRecord& product);

}  // namespace app
