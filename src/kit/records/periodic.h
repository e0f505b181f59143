// What is posted month after month: recurring entries, prepayments, accruals and the depreciation of assets.
#pragma once

#include "kit/records/posting.h"
#include "kit/records/stored.h"

namespace records {

struct RecurringEntryRecord {
    TransactionType type{};  // BP, BR, JD or JC
    Code nominal;
    Code bank;  // blank for a journal
    Text<7> reference;
    Name details;
    Byte posted = 0;  // for its next date
    Double net;
    Double tax;
    Date nextDate;
    Byte taxCode = 0;
    Byte dayOfMonth = 0;  // so that the 31st survives February; 0 until the first month end
};
static_assert(sizeof(RecurringEntryRecord) == 74 && offsetof(RecurringEntryRecord, net) == 54);

struct PrepayAccrualRecord {
    Name details;
    Code nominal;
    Unused<7> unused{};
    Double value;  // the whole amount to spread
    Int16 months;
    Int16 monthsPosted;
};
static_assert(sizeof(PrepayAccrualRecord) == 57 && offsetof(PrepayAccrualRecord, value) == 45);

enum class DepreciationMethod : Byte { StraightLine, ReducingBalance, WriteOff };

struct AssetRecord {
    DepreciationMethod method{};
    Name description;
    Code nominal;
    Byte postingsMade = 0;
    Double cost;
    Double rate;  // percent a year
    Double currentValue;
    Date lastDepreciated;
};
static_assert(sizeof(AssetRecord) == 66 && offsetof(AssetRecord, cost) == 40);

}  // namespace records
