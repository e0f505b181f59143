// The texts of period end, of the asset register and of corrections.
#pragma once

#include "app/res/texts/batches.h"

namespace app::msg {

// Covers the wording of month end, year end, the asset register, consolidation, settlements and
// corrections. Three kinds of text stand side by side: whole sentences for boxes, short stage
// names for long work, and fragments that are completed by joining something on. A trailing space
// or a leading tab marks where a fragment meets its neighbour, so neither may be trimmed. Where %s
// or %d appears, the values have to be given in the order in which they stand.
constexpr Msg NominalNotEntered{7, "Nominal Code not Entered"};
constexpr Msg ControlSetupCorrupt{57, "Control Account Setup Corrupt"};
constexpr Msg RunInstall{89, "*** Run INSTALL Program ***"};
constexpr Msg RecurringOutstanding{124, "Outstanding Recurring Entries found"};
constexpr Msg SystemDateOutsideYear{3141,
                                    "System Date must be within current\nfinancial year for this feature to work."};

// Month end.
constexpr Msg ResettingSalesTurnovers{3200, "Resetting Sales Turnovers"};
constexpr Msg ResettingPurchaseTurnovers{3201, "Resetting Purchase Turnovers"};
constexpr Msg PostingPrepayments{3202, "Posting Prepayments"};
constexpr Msg PostingAccruals{3203, "Posting Accruals"};
constexpr Msg PostingDepreciation{3204, "Posting Depreciation"};
constexpr Msg ResettingRecurring{3205, "Resetting Recurring Entries"};
// The date goes in as ready-made text, through %s, so its layout is decided before this template
// is filled. The same is true of the dates in MonthEndJournals and MonthEndCleared.
constexpr Msg JournalsDateIs{9455, "Today is %s."};
// What a month end has done, so that nobody runs it again to be sure: each line that applies, below the first.
constexpr Msg MonthClosed{9456,
                          "The month has been closed. Running Month End again would post its journals a second time."};
// Takes an integer and then a string: the count of journals, then their date. The plural is fixed,
// so a count of 1 gives "1 journals were posted".
constexpr Msg MonthEndJournals{9457, "%d journals were posted, dated %s."};
// The wording for a count of nought. It has no placeholders, since without journals there is no
// date to name.
constexpr Msg MonthEndNoJournals{9458, "No journals were due."};
constexpr Msg MonthEndCleared{9459, "The audit trail was cleared of the transactions before %s."};
constexpr Msg MonthEndMovedOn{9460,
                              "Recurring entries were moved on a month, and the month's turnovers set to nought."};

// Clearing the audit trail.
constexpr Msg ReconfiguringTransactions{391, "Reconfiguring Transactions"};
constexpr Msg ReconfiguringTrialBalance{392, "Reconfiguring Trial Balance"};
constexpr Msg AddingUnreconfigured{393, "Adding Unreconfigured Transactions"};
constexpr Msg CannotCreateTemporaryFile{497, "Can't create temporary file"};
constexpr Msg ResettingSalesBalances{3197, "Resetting Sales Balances"};
constexpr Msg ResettingPurchaseBalances{3198, "Resetting Purchase Balances"};
constexpr Msg ResettingNominalBalances{3199, "Resetting Nominal Balances"};

// Year end.
constexpr Msg NoRetainedEarnings{183, "Don't know what to use for default Retained Earnings account"};
constexpr Msg ResettingCustomerTurnovers{394, "Resetting Customer Turnovers"};
constexpr Msg ResettingSupplierTurnovers{395, "Resetting Supplier Turnovers"};
constexpr Msg SettingMonthEndBalances{396, "Setting Nominal Month End Balances"};
constexpr Msg ClearingYearEndBalances{398, "Clearing Nominal Year End Balances"};
// Each tab opens a column, so this makes four: Acct, Name, Debit and Credit. The characters are
// the same as in TrialBalanceHeadings of report_pages.h, but the numbers differ (399 and 9511), so
// a change to one leaves the other as it was.
constexpr Msg YearEndHeadings{399, "\tAcct\tName\tDebit\tCredit"};
constexpr Msg YearEndReportTitle{739, "Year End - Update Audit Trail"};

// Assets.
constexpr Msg AssetValuation{817, "Asset Valuation"};
// Nine columns, from Description to Current. The fifth is headed by a bare % sign, which is not a
// placeholder: the text has to be output as it stands and never used as a format, where "%"
// followed by a tab would be an invalid conversion.
constexpr Msg AssetHeadings{818, "\tDescription\tN/C\tValue\tTp\t%\tAmount\tPst\tDepreciation\tCurrent"};
constexpr Msg InvalidType{2613, "Invalid type"};
constexpr Msg Depreciation{2710, "Depreciation"};

// Consolidation.
constexpr Msg BuildingTemporaryData{2546, "Building Temporary Data"};
constexpr Msg NominalAccountLine{2547, "Nominal A/C:"};
constexpr Msg ConsolidatingNominalData{2548, "Consolidating Nominal Data"};
constexpr Msg BuildingAuditTrail{2549, "Building Audit Trail"};
constexpr Msg ConsolidationCaption{2867, "Consolidation"};
constexpr Msg MemberBooksDamaged{9925,
                                 "A file of a company to be consolidated is damaged: it opens, but cannot be read as "
                                 "the books need it. Nothing was consolidated, and these books are as they were."};
// The colon and space at the end lead up to the company, which is joined on after them.
constexpr Msg MemberCanBeChecked{9926, "To check that company, open it and run Data Medic: "};
constexpr Msg ConfirmConsolidation{
    3251,
    "Warning, the currently selected company will\nbe used as the parent company.\n"
    "All ledger data in this company will be deleted.\nAre you sure you want to continue?"};

// Contras, refunds, returns and write-offs.
constexpr Msg ValueTooSmall{122, "Value must be greater than 0.00"};
constexpr Msg ValueTooLarge{123, "Value must be less than 9999999.99"};
// The two \n characters leave an empty line before the question. The break between the literals is
// only in the source: "All " keeps its space so that the sentence runs on.
constexpr Msg NotForCashAccounting{143,
                                   "Use of this Option is not recommended when operating VAT cash accounting mode. All "
                                   "transactions are posted using T9 only\n\nAre you sure you wish to continue"};
constexpr Msg ConfirmSettlement{3098, "Confirm"};
constexpr Msg AskRefund{3099, "Refund invoice?"};
constexpr Msg AskReturn{3100, "Return cheque?"};
constexpr Msg AskWriteOffItems{3113, "Write off does not affect VAT\nWrite off Transactions?"};
constexpr Msg AskWriteOffAccount{3114, "Write off does not affect VAT\nWrite off Account?"};

// Correction.
constexpr Msg DateAfterYear{511, "This date falls after the end of the current financial year"};
constexpr Msg AskPostChanges{9410, "Are you sure you want to post these changes ?"};
constexpr Msg PostChangesCaption{9411, "Post Changes"};
constexpr Msg DateMustStayInMonth{9412, "This type of transaction can not be moved to another month."};
constexpr Msg TaxCodeLeavesTaxOut{
    9413, "The VAT return would leave out the tax of this transaction under that tax code. Change the tax as well."};
// One text serves two separate grounds, payment or the lack of an opposite type, so seeing it does
// not tell which of them applied.
constexpr Msg TaxCodeFixed{9414,
                           "The tax code of this transaction can not be changed: it has been paid, or it has no "
                           "opposite type to reverse it with."};

// The details of the postings that refunds, contra entries, void cheques and write-offs make.
constexpr Msg VoidChequeDetails{9839, "Void Cheque"};
constexpr Msg ContraReceiptDetails{9840, "Contra Receipt"};
constexpr Msg ContraPaymentDetails{9841, "Contra Payment"};
constexpr Msg RefundDetails{9842, "Refund"};
constexpr Msg RefundAllocationDetails{9843, "Allocation - Refund"};
// This and the next three end in a space, so that a name or other detail can follow directly. The
// details above them, such as "Refund", are complete in themselves.
constexpr Msg CustomerRefundsDetails{9844, "Refunds (S) - "};
constexpr Msg SupplierRefundsDetails{9845, "Refunds (P) - "};
constexpr Msg VoidChequeAccountDetails{9846, "Void Cheque - "};
constexpr Msg BadDebtDetails{9847, "Bad Debt Write Off "};

}  // namespace app::msg
