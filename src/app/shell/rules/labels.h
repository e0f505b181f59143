// Short texts that dialogs and reports have in common.
#pragma once

#include <string>
#include <string_view>

#include "app/res/texts/labels.h"
#include "kit/records/company.h"

namespace app {

// By ControlSlot.
constexpr std::string_view kControlSlotNames[] = {
    msg::DebtorsControlName.text,    msg::CreditorsControlName.text,
    msg::DefaultBankName.text,       msg::PettyCashName.text,
    msg::SalesTaxName.text,          msg::PurchaseTaxName.text,
    msg::SalesDiscountSlotName.text, msg::PurchaseDiscountSlotName.text,
    msg::RetainedProfitName.text,    msg::DefaultSalesName.text,
    msg::AccrualsName.text,          msg::PrepaymentsName.text,
    msg::BadDebtsName.text,          msg::DepreciationSlotName.text,
    msg::MispostingsName.text,       msg::SuspenseName.text,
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
