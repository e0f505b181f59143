// Which postings of a customer or supplier each way of settling them can act on, and how they are listed.
#pragma once

#include "app/shell/rules/books.h"

namespace app::period {

enum class ItemKind {
    Contra,     // unpaid invoices
    Refund,     // invoices paid with money
    Return,     // receipts or payments
    SmallDebt,  // unpaid invoices not yet written off
    WholeDebt,  // everything unpaid
};

[[nodiscard]] bool qualifies(ItemKind kind, records::LedgerSide side, const records::PostingRecord& posting);

// What the item counts for in a total: for a refund or a return its gross, else what is unpaid of it. In a whole
// debt everything but invoices counts against.
[[nodiscard]] double itemValue(ItemKind kind, const records::PostingRecord& posting);

[[nodiscard]] std::string itemRow(ItemKind kind, records::RecordNo number, const records::PostingRecord& posting);

struct Items {
    std::vector<records::RecordNo> numbers;
    double total = 0;
    Outcome outcome;  // failed, and no items, when the postings could not all be read
};

// An unknown account has none.
[[nodiscard]] Items itemsOfAccount(Books& books, ItemKind kind, records::LedgerSide side, std::string_view reference);

// Every invoice of the ledger of which no more than `limit` is unpaid.
[[nodiscard]] Items smallDebts(Books& books, records::LedgerSide side, double limit);

}  // namespace app::period
