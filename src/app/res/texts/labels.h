// Short texts that rules put together: the control accounts' and months' names, amounts in words, the details of the
// postings that corrections and the year end make, and the small labels of lists.
#pragma once

#include "app/res/texts/message.h"

namespace app::msg {

// The names of the control accounts, in the order of their slots.
constexpr Msg DebtorsControlName{9110, "Debtors Control"};
constexpr Msg CreditorsControlName{9111, "Creditors Control"};
constexpr Msg DefaultBankName{9112, "Default Bank"};
constexpr Msg PettyCashName{9113, "Petty Cash"};
constexpr Msg SalesTaxName{9114, "Sales Tax"};
constexpr Msg PurchaseTaxName{9115, "Purchase Tax"};
constexpr Msg SalesDiscountSlotName{9116, "Sales Discount"};
constexpr Msg PurchaseDiscountSlotName{9117, "Purchase Discount"};
constexpr Msg RetainedProfitName{9118, "Retained P & L"};
constexpr Msg DefaultSalesName{9119, "Default Sales"};
constexpr Msg AccrualsName{9120, "Accruals"};
constexpr Msg PrepaymentsName{9121, "Prepayments"};
constexpr Msg BadDebtsName{9122, "Bad Debts"};
constexpr Msg DepreciationSlotName{9123, "Depreciation"};
constexpr Msg MispostingsName{9124, "Mispostings"};
constexpr Msg SuspenseName{9125, "Suspense"};

// The months as the headings of period columns name them.
constexpr Msg JanuaryShort{9126, "Jan"};
constexpr Msg FebruaryShort{9127, "Feb"};
constexpr Msg MarchShort{9128, "Mar"};
constexpr Msg AprilShort{9129, "Apr"};
constexpr Msg MayShort{9130, "May"};
constexpr Msg JuneShort{9131, "June"};
constexpr Msg JulyShort{9132, "July"};
constexpr Msg AugustShort{9133, "Aug"};
constexpr Msg SeptemberShort{9134, "Sep"};
constexpr Msg OctoberShort{9135, "Oct"};
constexpr Msg NovemberShort{9136, "Nov"};
constexpr Msg DecemberShort{9137, "Dec"};

// Amounts in words, as a cheque writes them: "One hundred twenty Pounds and 50p".
constexpr Msg WordZero{9138, "zero"};
constexpr Msg WordOne{9139, "one"};
constexpr Msg WordTwo{9140, "two"};
constexpr Msg WordThree{9141, "three"};
constexpr Msg WordFour{9142, "four"};
constexpr Msg WordFive{9143, "five"};
constexpr Msg WordSix{9144, "six"};
constexpr Msg WordSeven{9145, "seven"};
constexpr Msg WordEight{9146, "eight"};
constexpr Msg WordNine{9147, "nine"};
constexpr Msg WordTen{9148, "ten"};
constexpr Msg WordEleven{9149, "eleven"};
constexpr Msg WordTwelve{9150, "twelve"};
constexpr Msg WordThirteen{9151, "thirteen"};
constexpr Msg WordFourteen{9152, "fourteen"};
constexpr Msg WordFifteen{9153, "fifteen"};
constexpr Msg WordSixteen{9154, "sixteen"};
constexpr Msg WordSeventeen{9155, "seventeen"};
constexpr Msg WordEighteen{9156, "eighteen"};
constexpr Msg WordNineteen{9157, "nineteen"};
constexpr Msg WordTwenty{9158, "twenty"};
constexpr Msg WordThirty{9159, "thirty"};
constexpr Msg WordForty{9160, "forty"};
constexpr Msg WordFifty{9161, "fifty"};
constexpr Msg WordSixty{9162, "sixty"};
constexpr Msg WordSeventy{9163, "seventy"};
constexpr Msg WordEighty{9164, "eighty"};
constexpr Msg WordNinety{9165, "ninety"};
constexpr Msg WordHundred{9166, "hundred"};
constexpr Msg WordThousand{9167, "thousand"};
constexpr Msg WordMillion{9168, "million"};
constexpr Msg WordPounds{9169, "Pounds"};
constexpr Msg PoundsAndPence{9170, " and %dp"};
constexpr Msg PenceOnly{9171, "%dp"};
constexpr Msg AmountTooLargeForWords{9172, "*** Number too large ***"};

// What corrections and the year end write in the postings they make.
constexpr Msg ErrorCorrectionDetails{9173, "Error Correction"};
constexpr Msg CancelledDetails{9174, "Cancelled"};
constexpr Msg LedgerYearEndDetails{9175, "Ledger Year End"};

// The kinds of invoice and the states of orders, as their lists show them.
constexpr Msg InvoiceKindShort{9176, "Inv"};
constexpr Msg ServiceKindShort{9177, "Srv"};
constexpr Msg CreditKindShort{9178, "Crd"};
constexpr Msg OrderPart{9179, "PART"};
constexpr Msg OrderFull{9180, "FULL"};
constexpr Msg OrderCancelled{9181, "CANCEL"};
constexpr Msg OrderPartUnallocated{9182, "PART (U)"};
constexpr Msg OrderPartPartly{9183, "PART (P)"};
constexpr Msg OrderPartFull{9184, "PART (F)"};
constexpr Msg OrderPartCancelled{9185, "PART/CAN"};
constexpr Msg OrderComplete{9186, "COMPLETE"};
constexpr Msg OrderNotApplicable{9187, "N/A"};
constexpr Msg OrderOnOrder{9188, "ON-ORDER"};
constexpr Msg OrderPartDelivered{9189, "PART DEL"};

// Small labels of lists and problems.
constexpr Msg RecurringLineLabel{9191, "Line %d, %.*s to %s"};
constexpr Msg FirstCompanyName{9192, "My Company"};

}  // namespace app::msg
