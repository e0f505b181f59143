// What a posting is worth to a nominal account, and the two-letter codes of the transaction types.
#pragma once

#include "app/shell/rules/books.h"
#include "kit/post/chains.h"
#include "kit/utils/money.h"

namespace app {

// The nominal code of a posting that the audit-trail clear has folded into a balance.
constexpr std::string_view kFoldedNominal = "XXXXXX";

// "SI" to "JC", then the four codes that are only ever shown; empty for anything else.
[[nodiscard]] std::string_view TransactionTypeCode(records::TransactionType type);

// "Sales Credit Note"; empty for a type that cannot be posted.
[[nodiscard]] std::string_view transactionTypeName(records::TransactionType type);

// None when the code is not exactly that of a type that can be posted.
[[nodiscard]] records::TransactionType TransactionTypeFromCode(std::string_view code);

// The part that a nominal account plays, which decides what it sees in a posting.
struct AccountView {
    records::Code code;
    bool bank = false;
    std::optional<records::ControlSlot> slot;
    bool bothTaxes = false;  // one account serves for sales tax and for purchase tax

    // Bank accounts and the main control accounts are moved by postings that are not on their chains.
    [[nodiscard]] bool seesBeyondChain() const;
};

// `record` is the account's place in the nominal file.
[[nodiscard]] AccountView viewOf(const records::ControlRecord& control, const records::NominalRecord& account,
                                 records::RecordNo record);
[[nodiscard]] AccountView viewOf(Books& books, const records::NominalRecord& account);

// Debits are positive; 0 for a posting that does not touch the account.
[[nodiscard]] double PostingValue(const AccountView& view, const records::PostingRecord& posting);

struct DebitsAndCredits {
    double debits = 0;
    double credits = 0;

    void add(double value) { utils::accumulate(value > 0 ? debits : credits, value > 0 ? value : -value); }
};

// Visits, oldest first, every posting that is worth something to the account, as visit(number, posting, value).
// The visitor returns false to stop.
template <class Visitor>
[[nodiscard]] recfile::WalkEnd walkActivity(Books& books, const records::NominalRecord& account, Visitor&& visit) {
    const AccountView view = viewOf(books, account);
    const auto valued = [&](records::RecordNo number, const records::PostingRecord& posting) -> bool {
        const double value = PostingValue(view, posting);
        return utils::isZero(value) || visit(number, posting, value);
    };
    if (!view.seesBeyondChain()) return post::walkPostings(books.files, account, valued);
    return recfile::scanRecords<records::PostingRecord>(books[DataFile::Postings], 1, books.control.lastPosting,
                                                        valued);
}

}  // namespace app
