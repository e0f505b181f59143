// The controls of the dialogs that keep tax codes, categories and the other lists of codes, and of Financials.
#pragma once

#include "app/res/ids/common.h"

namespace app::id {

constexpr int TaxCodeNumber = 256;
constexpr int TaxRate = 1004;
constexpr int TaxInUse = 1006;
constexpr int TaxEuropean = 1007;

constexpr int Country = 1082;
constexpr int CountryCode = 1083;

constexpr int LowestCode = 498;
constexpr int HighestCode = 499;
constexpr int CategoryTable = 1330;  // the working copy of all categories
constexpr int TestCategories = 451;
constexpr int ListChart = 563;
constexpr int RenameGroup = 1282;

constexpr int FirstControlName = 1400;  // sixteen, beside the control accounts' codes

// The buttons of the Financials window.
constexpr int OpenTrialBalance = 492;
constexpr int OpenProfitAndLoss = 491;
constexpr int OpenBalanceSheet = 212;
constexpr int OpenBudget = 493;
constexpr int OpenCategories = 563;
constexpr int OpenVatReturn = 945;
constexpr int OpenPriorYear = 222;
constexpr int OpenAssets = 1080;
constexpr int CloseFinancials = 269;

}  // namespace app::id
