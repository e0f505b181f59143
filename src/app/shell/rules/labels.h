// Short texts that dialogs and reports have in common.
#pragma once

#include <string>
#include <string_view>

#include "kit/records/company.h"

namespace app {

// By ControlSlot.
constexpr std::string_view kControlSlotNames[] = {
    "Debtors Control", "Creditors Control", "Default Bank",   "Petty Cash",    "Sales Tax", "Purchase Tax",
    "Sales Discount",  "Purchase Discount", "Retained P & L", "Default Sales", "Accruals",  "Prepayments",
    "Bad Debts",       "Depreciation",      "Mispostings",    "Suspense",
};

// "T7 " or "T17".
[[nodiscard]] std::string TaxCodeLabel(int code);

// 0 is the name and 1 to 5 are the address, each without trailing blanks. Any other line is empty, but this one.
constexpr int kVersionHeadingLine = 7;
[[nodiscard]] std::string CompanyHeadingLine(const records::CompanyRecord& company, int line);

// Periods count from 1. The first gives the calendar month, from 1; the second "10 - January 2027".
[[nodiscard]] int monthOfPeriod(const records::CompanyRecord& company, int period);
[[nodiscard]] std::string periodTitle(const records::CompanyRecord& company, int period);

[[nodiscard]] std::string_view shortMonthName(int month);

}  // namespace app
