// The controls of period end, of the asset register and of corrections.
#pragma once

#include "app/res/ids/ledgers.h"

namespace app::id::period {

// Month end and year end.
constexpr int Accruals = 1142;
constexpr int Prepayments = 1143;
constexpr int Depreciation = 1144;
constexpr int ClearTrail = 1145;
constexpr int JournalsDate = 1146;  // what today's date is, for the journals to carry
constexpr int ActualsToBudgets = 794;
constexpr int Increase = 310;

// The asset register's cells, and its valuation.
constexpr int Method = 263;
constexpr int Cost = 1151;
constexpr int Rate = 1152;
constexpr int Charge = 310;
constexpr int PostingsMade = 1111;
constexpr int CurrentValue = 212;
constexpr int TotalCost = 383;
constexpr int TotalDepreciation = 384;
constexpr int TotalValue = 385;
constexpr int EditAssets = 748;  // opens the register's grid
constexpr int PrintValuation = 749;

constexpr int StartConsolidating = 100;  // a command without a control

// Lists of items to settle.
constexpr int ItemAmount = 310;
constexpr int Limit = 202;
constexpr int ListedTotal = 384;
constexpr int ChosenTotal = 645;

constexpr int SalesItems = 1093;
constexpr int PurchaseItems = 1094;
constexpr int SupplierName = 385;
constexpr int SalesTotal = 383;
constexpr int PurchaseTotal = 384;

// Correcting a posting.
constexpr int CustomerLabel = 500;
constexpr int SupplierLabel = 501;
constexpr int NominalLabel = 502;
constexpr int BankLabel = 504;
constexpr int PaidIntoLabel = 1244;
constexpr int DatePaid = 309;
constexpr int ChequeNumber = 638;
constexpr int Net = 1035;
constexpr int Tax = 641;
constexpr int PaymentReference = 1055;
constexpr int BankReconciled = 1165;
constexpr int Paid = 1166;
constexpr int VatReconciled = 1283;

}  // namespace app::id::period
