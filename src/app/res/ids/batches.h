// The controls of the dialogs in which transactions are entered.
#pragma once

#include "app/res/ids/ledgers.h"

namespace app::id {

// The heading.
constexpr int TitleBand = 970;
constexpr int ChooseDepartment = 1078;

// The columns of the grid, besides NominalCode, NominalName, Details, Debit and Credit.
constexpr int LineTaxCode = 256;
constexpr int Net = 310;
constexpr int Tax = 641;
constexpr int CalculateNet = 599;  // a button

// The totals. A journal's are Debit, Credit and Balance.
constexpr int NetTotal = 305;
constexpr int TaxTotal = 306;
constexpr int GrossTotal = 307;

// Where money goes into or out of a bank account.
constexpr int BankNominalName = 474;
constexpr int BankAccountName = 552;
constexpr int BalanceBefore = 484;
constexpr int BalanceAfter = 306;
constexpr int ChequeNumber = 638;
constexpr int Amount = 310;
constexpr int AmountFollows = 366;  // stored: Amount is not typed, but follows LinesTotal
constexpr int AmountInWords = 315;
constexpr int LinesTotal = 305;
constexpr int Cheque = 971;
constexpr int PoundSign = 972;

// The columns in which a receipt or payment is shared out over the items of an account.
constexpr int PaidNow = 224;
constexpr int DiscountNow = 267;
constexpr int PayInFull = 483;  // buttons
constexpr int OpenRemittance = 1155;

}  // namespace app::id
