// The values that belong to no stored record, yet have field numbers by which dialogs and layouts reach them.
#pragma once

#include "app/res/report_choices.h"
#include "kit/records/stored.h"

namespace app {

// Which fields a ledger's selection report prints: a byte for each. A selection file holds one ledger's bytes.
struct ReportFieldChoices {
    std::array<records::Byte, account_choice::kCount> customers{};
    std::array<records::Byte, account_choice::kCount> suppliers{};
    std::array<records::Byte, nominal_choice::kCount> nominal{};
    std::array<records::Byte, 8> products{};
    records::Byte spare = 0;
};
// Stored in selection files: a new choice needs a new format.
static_assert(sizeof(ReportFieldChoices) == 101);

// What the merge of a layout has worked out for its variables.
struct MergeCells {
    records::Int16 recordCounter;
    records::Date today;
    records::Date fromDate;
    records::Date toDate;
    records::Double value;  // a total, or the debit of the current line
    records::Double credit;
    records::Double runningBalance;
    records::Text<3> marker;
    std::array<records::Double, 6> aged;
    std::array<records::Double, 6> agedSecond;
    records::Text<15> documentType;
    records::Text<7> documentReference;
    records::Double documentTotal;
    records::Date paymentDate;  // of a remittance, as typed in its payment window
    records::Double spare;
};

// Two records that a dialog may keep for its own use.
struct ShortWorkRecord {
    std::array<records::Name, 2> texts;
    std::array<records::Double, 2> amounts;
    std::array<records::Int32, 3> numbers;
};
static_assert(sizeof(ShortWorkRecord) == 90);

struct LongWorkRecord {
    std::array<records::Name, 5> texts;
    std::array<records::Int16, 2> numbers;
    std::array<records::Double, 4> amounts;
};
static_assert(sizeof(LongWorkRecord) == 191);

}  // namespace app
