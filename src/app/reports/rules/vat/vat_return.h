// Working out a VAT return from the audit trail, and flagging what went into it.
#pragma once

#include "app/reports/rules/vat/boxes.h"
#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"

namespace app::vat {

struct Scope {
    records::DateNumber from = 0;
    records::DateNumber till = 0;
    bool includeReconciled = false;  // those within the dates
    bool includeEarlier = true;      // those that are unreconciled
};

[[nodiscard]] bool IsVatReturnPosting(const Books& books, const Scope& scope, const records::PostingRecord& posting);

struct PostingCounts {
    records::RecordNo all = 0;
    records::RecordNo earlier = 0;  // of those, how many are dated before the period
};

// What a posting of the return adds to a box's breakdown, in which credits are positive too.
class BoxShares {
public:
    BoxShares() = default;
    explicit BoxShares(Books& books);

    [[nodiscard]] double of(const records::PostingRecord& posting, const Box& box) const;

private:
    std::array<std::optional<records::Code>, 2> taxAccounts_;
    double standardRate_ = 0;
};

using GroupAmounts = std::array<double, kGroupCount>;

// One box, by tax code and group.
using VatBreakdown = std::array<GroupAmounts, records::kTaxCodeCount>;

[[nodiscard]] GroupAmounts SectionGroupTotals(const VatBreakdown& breakdown);

// A return as it was calculated. It knows its own postings, so nothing entered or flagged since can change what it
// shows, prints or flags.
struct VatReturn {
    Scope scope;
    bool cashAccounting = false;
    BoxShares shares;

    PostingCounts counts;
    std::vector<bool> counted;  // by posting number less one, for the whole audit trail of the time
    std::array<double, kBoxesOnForm> boxes{};
    std::array<VatBreakdown, kBoxCount> breakdowns{};  // in the order of kBoxes

    [[nodiscard]] double box(int number) const { return boxes[number - 1]; }
    [[nodiscard]] records::RecordNo lastPosting() const { return static_cast<records::RecordNo>(counted.size()); }
    [[nodiscard]] bool includes(records::RecordNo number) const { return counted[number - 1]; }
};

Outcome CountVatReturnPostings(Books& books, const Scope& scope, PostingCounts& counts, Progress& progress);

// Unless it is done, the return is left empty.
Outcome CalcVatReturn(Books& books, const Scope& scope, VatReturn& result, Progress& progress);

// Marks as reconciled the postings of the return, and every posting of the time that is outside VAT: all or none.
Outcome FlagVatTransactions(Books& books, const VatReturn& vatReturn, Progress& progress);

struct Cell {
    std::size_t box = 0;  // in kBoxes
    Group group = Group::Invoices;
    int taxCode = 0;
};

// The postings that add something to one cell of a breakdown.
Outcome ListVatCellPostings(Books& books, const VatReturn& vatReturn, Cell cell,
                            std::vector<records::RecordNo>& postings, Progress& progress);

}  // namespace app::vat
