// What is posted month after month: recurring entries, prepayments, accruals and the depreciation of assets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/records/stored.h"
#include "kit/records/transaction_type.h"

namespace records {

struct RecurringEntryRecord {
    TransactionType type;  // BP, BR, JD or JC
    Text<7> nominal;
    Text<7> bank;  // blank for a journal
    Text<7> reference;
    Text<31> details;
    std::uint8_t posted;  // for its next date
    Stored<double> net;
    Stored<double> tax;
    Stored<std::int16_t> nextDate;
    std::uint8_t taxCode;
    std::uint8_t dayOfMonth;  // so that the 31st survives February; 0 until the first month end
};
static_assert(sizeof(RecurringEntryRecord) == 74 && offsetof(RecurringEntryRecord, net) == 54);

struct PrepayAccrualRecord {
    Text<31> details;
    Text<7> nominal;
    std::array<std::uint8_t, 7> unused;
    Stored<double> value;  // the whole amount to spread
    Stored<std::int16_t> months;
    Stored<std::int16_t> monthsPosted;
};
static_assert(sizeof(PrepayAccrualRecord) == 57 && offsetof(PrepayAccrualRecord, value) == 45);

enum class DepreciationMethod : std::uint8_t { StraightLine, ReducingBalance, WriteOff };

struct AssetRecord {
    DepreciationMethod method;
    Text<31> description;
    Text<7> nominal;
    std::uint8_t postingsMade;
    Stored<double> cost;
    Stored<double> rate;  // percent a year
    Stored<double> currentValue;
    Stored<std::int16_t> lastDepreciated;
};
static_assert(sizeof(AssetRecord) == 66 && offsetof(AssetRecord, cost) == 40);

}  // namespace records
