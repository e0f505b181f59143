// The controls of the bank's reconciliation, adjustments and transfers, and of the entries that come every month.
#pragma once

#include "app/res/ids/batches.h"

namespace app::id {

namespace reconcile {
constexpr int Payments = 224;  // a column, and the total of what is listed in it
constexpr int Receipts = 462;  // likewise
constexpr int TickedPayments = 1270;
constexpr int TickedReceipts = 1279;
constexpr int OpeningBalance = 1275;
constexpr int StatementBalance = 1276;
constexpr int Difference = 1277;
constexpr int BookBalance = 1278;
constexpr int OpenAdjustment = 654;
}  // namespace reconcile

constexpr int AdjustmentPayment = 1193;
constexpr int AdjustmentReceipt = 1194;
constexpr int TransferDetails = 1160;

// The columns of the prepayments and of the accruals, besides NominalCode.
namespace spread {
constexpr int Description = 383;
constexpr int Value = 386;
constexpr int Months = 387;
constexpr int MonthsPosted = 388;
constexpr int Monthly = 389;
}  // namespace spread

// The columns of the recurring entries, besides NominalCode, BankCode, Net, LineTaxCode and Tax.
namespace recurring {
constexpr int Type = 383;
constexpr int NextDate = 385;
constexpr int EntryReference = 386;
constexpr int Description = 388;
constexpr int Posted = 391;
constexpr int DayOfMonth = 392;
}  // namespace recurring

}  // namespace app::id
