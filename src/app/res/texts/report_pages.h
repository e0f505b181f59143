// The titles and column headings of the fixed reports. A tab begins each column of a heading.
#pragma once

#include "app/res/texts/message.h"

namespace app::msg {

// Lays out the fixed reports in words: titles, column headings, labels and the pieces from which
// longer lines are joined. In a heading row the text after the first tab is column 1, and two tabs
// together leave a column without a heading, so adding or removing a tab shifts every heading to
// its right. Labels and single headings carry no tabs unless they begin a line of their own.
// Titles with %s or %d are templates to be filled in order. Spaces at the start or end of a text
// are part of the layout.
constexpr Msg AgedDebtorsTitle{9500, "Aged Debtors Analysis"};
constexpr Msg AgedCreditorsTitle{9501, "Aged Creditor Analysis"};
// Eleven columns. The double tab after Turnover leaves column 4 without a heading, which puts
// Cred. Lim. in column 5 and Older in column 11.
constexpr Msg AgedHeadings{9502,
                           "\tA/C\tName\tTurnover\t\tCred. Lim.\tBalance\tCurrent\t30 days\t60 days\t90 days\tOlder"};
constexpr Msg NominalBalancesTitle{9503, "Nominal Ledger Account Balances"};
// Three tabs after Name leave columns 3 and 4 blank, so Debit is column 5 and Credit column 6.
constexpr Msg NominalBalancesHeadings{9504, "\tA/C\tName\t\t\tDebit\tCredit"};
constexpr Msg CustomerListTitle{9505, "Customer List"};
constexpr Msg SupplierListTitle{9506, "Supplier List"};
constexpr Msg AccountListHeadings{9507, "\tA/C\tName\tContact\tTelephone No\tFax No"};
constexpr Msg NominalListTitle{9508, "Nominal List"};
constexpr Msg NominalListHeadings{9509, "\tN/C\tName"};
constexpr Msg TrialBalanceTitle{9510, "Nominal Ledger Trial Balance"};
constexpr Msg TrialBalanceHeadings{9511, "\tAcct\tName\tDebit\tCredit"};
constexpr Msg ChartOfAccountsTitle{9512, "Chart of Accounts"};
// The closing tab opens a third column that has no heading; without it the row would have just
// two.
constexpr Msg ChartOfAccountsHeadings{9513, "\tAcct\tName\t"};

constexpr Msg AuditTrailTitle{9514, "Audit Trail Report"};
// Seventeen columns, of which two are headed Date and only their place tells them apart: 7 is the
// transaction's and 13 follows Paid. The second literal begins with the tab for P Ref.; without it
// "Date" and "P Ref." would run together in one column.
constexpr Msg AuditTrailHeadings{9515,
                                 "\tNo.\tTp\tA/C\tN/C\tDep\tDetails\tDate\tRef.\tNet Amount\tVAT Amount\tTC\tPaid\tDate"
                                 "\tP Ref.\tAmount Paid\tBank\tVAT"};
// Begins with a tab, so that it can be joined straight to the end of AuditTrailHeadings, where
// N-AC and N-NC become columns 18 and 19.
constexpr Msg AuditTrailLinkHeadings{9516, "\tN-AC\tN-NC"};

// The history reports' titles are the history windows' own, in ledgers.h.

constexpr Msg NominalSelectionTitle{9520, "Nominal Ledger Reports"};
constexpr Msg CustomerSelectionTitle{9521, "Customer Ledger Reports"};
constexpr Msg SupplierSelectionTitle{9522, "Supplier Ledger Reports"};

constexpr Msg VatRegistrationListTitle{9523, "Customer VAT Registration List"};
constexpr Msg EcSalesListTitle{9524, "EC Sales List"};
constexpr Msg VatCustomerHeadings{9525, "\tCustomer Name\tCountry/Registration Number"};
constexpr Msg VatReturnTitle{9526, "VAT Return Analysis - VAT Return"};
constexpr Msg VatSummaryTitle{9527, "VAT Return Analysis - Summary"};
constexpr Msg VatDetailedTitle{9528, "VAT Return Analysis - Detailed"};
// Eighteen columns, many of them blank. No is column 2, Date 7, Description 8, T/c 13, Net 15, VAT
// 16 and V 18. The four blank columns after Description leave it room to run on.
constexpr Msg VatPostingHeadings{9529, "\t\tNo\tTp\tA/C\tN/C\t\tDate\tDescription\t\t\t\t\tT/c\t\tNet\tVAT\t\tV"};

// No space stands before the last %s because each section text below brings its own. With
// "Current", "1200" and ReconciledSection it reads "Bank Statement (Current - 1200) Reconciled
// Transactions". An empty section leaves the title ending at the bracket.
constexpr Msg BankStatementTitle{9530, "Bank Statement (%s - %s)%s"};  // the account's name and code, and the section
// Takes two strings, not three: a cash statement's title has no place for a section.
constexpr Msg CashStatementTitle{9531, "Cash Statement (%s - %s)"};
constexpr Msg ReconciledSection{9532, " Reconciled Transactions"};
constexpr Msg UnreconciledPaymentsSection{9533, " Unreconciled Payments"};
constexpr Msg UnreconciledReceiptsSection{9534, " Unreconciled Receipts"};
// Column 1 is blank and No. stands in column 2; Payments, Receipts and Balance are columns 8, 9
// and 10.
constexpr Msg StatementHeadings{9535, "\t\tNo.\tTp\tDate\tRef.\tCheque\tDetails\tPayments\tReceipts\tBalance"};
constexpr Msg BankStatementStage{9536, "Bank Statement"};

constexpr Msg ProfitAndLossTitle{9537, "Profit & Loss"};
constexpr Msg BalanceSheetTitle{9538, "Balance Sheet"};
constexpr Msg BudgetReportTitle{9539, "Budget Report"};
constexpr Msg PriorYearReportTitle{9540, "Prior Year Report"};
constexpr Msg ReportFormatsTitle{9541, "Report Formats"};
// A row of group headings: This Month stands in column 4 and Year to Date in column 7, so the
// first group is three columns wide.
constexpr Msg PeriodHeadings{9542, "\t\t\t\tThis Month\t\t\tYear to Date"};
// Here the groups start at columns 4 and 8, one column wider than in PeriodHeadings. Four columns
// are what the Comparison pieces further down make when joined.
constexpr Msg ComparisonHeadings{9543, "\t\t\t\tMONTHLY\t\t\t\tYEAR-TO-DATE"};

constexpr Msg CustomerInvoicesTitle{9544, "Customer Invoices"};
constexpr Msg CustomerCreditsTitle{9545, "Customer Credits"};
constexpr Msg CustomerDiscountsTitle{9546, "Customer Discounts"};
constexpr Msg SupplierInvoicesTitle{9547, "Supplier Invoices"};
constexpr Msg SupplierCreditsTitle{9548, "Supplier Credits"};
constexpr Msg SupplierDiscountsTitle{9549, "Supplier Discounts"};
constexpr Msg PaymentsReportTitle{9550, "Payments Report"};
constexpr Msg DepositsReportTitle{9551, "Deposits Report"};
constexpr Msg CashPaymentsTitle{9552, "Cash Payments"};
constexpr Msg CashReceiptsTitle{9553, "Cash Receipts"};
constexpr Msg NominalEntriesTitle{9554, "Nominal Ledger Entries"};
constexpr Msg BackOrdersTitle{9555, "Back Orders"};
constexpr Msg OutstandingSalesOrdersTitle{9556, "Outstanding Sales Orders"};
constexpr Msg DespatchedSalesOrdersTitle{9557, "Despatched Sales Orders"};
constexpr Msg OutstandingPurchaseOrdersTitle{9558, "Outstanding Purchase Orders"};
constexpr Msg DeliveredPurchaseOrdersTitle{9559, "Delivered Purchase Orders"};

// Value is column 9, Debit 12 and Credit 13, with two blank columns before Value and two more
// before Debit.
constexpr Msg HistoryHeadings{9560, "\tNo.\tTp\tDate\tRef\tN/C\tDetails\t\t\tValue\t\t\tDebit\tCredit"};
// Lacks the N/C column of HistoryHeadings, so everything from Details on stands one column further
// left: Value 8, Debit 11, Credit 12. Rows laid out for one heading do not fit the other.
constexpr Msg NominalHistoryHeadings{9561, "\tNo.\tTp\tDate\tRef\tDetails\t\t\tValue\t\t\tDebit\tCredit"};
constexpr Msg AmountOutstandingLabel{9562, "Amount Outstanding"};
constexpr Msg PaidThisPeriodLabel{9563, "Amount paid this period"};
constexpr Msg CreditLimitLabel{9564, "Credit limit"};
constexpr Msg SalesYearToDateLabel{9565, "Sales Year to Date"};
// Brings its own colon and closing space, unlike SalesYearToDateLabel above, so code that treats
// both alike would punctuate them differently.
constexpr Msg PurchasesYearToDateLabel{9566, "Purchases Year to Date  : "};
constexpr Msg BalanceLabel{9567, "Balance :"};

// The day books' column headings, each one column.
constexpr Msg DayBookNumberHeading{9568, "No."};
constexpr Msg DayBookTypeHeading{9569, "Tp"};
constexpr Msg DayBookBankHeading{9570, "Bank"};
constexpr Msg DayBookAccountHeading{9571, "A/c"};
constexpr Msg DayBookNominalHeading{9572, "N/C"};
constexpr Msg DayBookChequeHeading{9573, "Cheque No."};
constexpr Msg DayBookDateHeading{9574, "Date"};
constexpr Msg DayBookReferenceHeading{9575, "Ref."};
constexpr Msg DayBookDetailsHeading{9576, "Details"};
constexpr Msg DayBookNetHeading{9577, "Net Amount"};
constexpr Msg DayBookTaxCodeHeading{9578, "T/c"};
constexpr Msg DayBookTaxHeading{9579, "VAT"};
constexpr Msg DayBookTotalHeading{9580, "Total"};
constexpr Msg DayBookAmountHeading{9581, "Amount"};
constexpr Msg DayBookDebitHeading{9582, "Debit"};
constexpr Msg DayBookCreditHeading{9583, "Credit"};

// The order reports: the quantity each values, an order's heading, its items' headings and the totals.
constexpr Msg BackorderQuantity{9584, "Backorder"};
constexpr Msg OutstandingQuantity{9585, "Outstanding"};
constexpr Msg DeliveredQuantity{9586, "Delivered"};
constexpr Msg OrderNumberLabel{9587, "Order No"};
constexpr Msg OrderDateLabel{9588, "Order Date"};
constexpr Msg DeliveryDateLabel{9589, "Delivery Date"};
constexpr Msg DespatchDateLabel{9590, "Despatch Date"};
constexpr Msg OrderNotesLabel{9591, "Notes"};
constexpr Msg TakenByLabel{9592, "Taken By"};
constexpr Msg CustomerReferenceLabel{9593, "Customer Ref."};
constexpr Msg SupplierReferenceLabel{9594, "Supplier Ref."};
constexpr Msg CustomerNameLabel{9595, "Customer Name"};
constexpr Msg SupplierNameLabel{9596, "Supplier Name"};
constexpr Msg CustomerAddressLabel{9597, "Customer Address"};
constexpr Msg SupplierAddressLabel{9598, "Supplier Address"};
constexpr Msg TelephoneNumberLabel{9599, "Telephone Number"};
constexpr Msg StockCodeHeading{9600, "Stock Code"};
constexpr Msg StockDescriptionHeading{9601, "Stock Description"};
constexpr Msg CommentHeading{9602, "Comment 1"};
constexpr Msg TotalQuantityHeading{9603, "Tot Quantity"};
constexpr Msg DiscountHeading{9604, "Disc"};
constexpr Msg PriceHeading{9605, "Price"};
constexpr Msg CarriageLabel{9606, "Carriage"};
constexpr Msg OrderTotalLabel{9607, "Order Total"};
constexpr Msg OrdersTotalValueLabel{9608, "Orders Total Value"};

// The selection reports' column headings. The aged ones stand right, over their figures.
constexpr Msg SelectionAccountHeading{9770, "A/C"};
constexpr Msg SelectionNameHeading{9771, "Name"};
constexpr Msg SelectionContactHeading{9772, "Contact"};
constexpr Msg SelectionTelephoneHeading{9773, "Telephone"};
constexpr Msg SelectionFaxHeading{9774, "Fax"};
constexpr Msg SelectionBalanceHeading{9775, "Balance"};
constexpr Msg SelectionCreditLimitHeading{9776, "Cred. Lim."};
constexpr Msg SelectionTurnoverMonthHeading{9777, "MTD"};
constexpr Msg SelectionTurnoverYearHeading{9778, "YTD"};
constexpr Msg SelectionLastYearHeading{9779, "Last Year"};
constexpr Msg SelectionTermsHeading{9780, "Terms"};
constexpr Msg SelectionDueDaysHeading{9781, "Due Days"};
constexpr Msg SelectionTaxCodeHeading{9782, "T/C"};
constexpr Msg SelectionTaxIdHeading{9783, "Tax ID"};
constexpr Msg SelectionNominalHeading{9784, "N/C"};
constexpr Msg SelectionDepartmentHeading{9785, "Department"};
constexpr Msg SelectionAddressHeading{9786, "Address"};
constexpr Msg SelectionBroughtForwardHeading{9787, "B/Fwd"};
// The closing space here and in SelectionBudgetHeading keeps the words apart from whatever is
// joined on, as in "Period 3".
constexpr Msg SelectionPeriodHeading{9788, "Period "};
constexpr Msg SelectionPeriodTotalHeading{9789, "Tot Period"};
constexpr Msg SelectionBudgetHeading{9790, "Budget "};
constexpr Msg SelectionBudgetTotalHeading{9791, "Tot Budget"};
// The five aged headings are padded with leading spaces to the same width of 11 characters: four
// spaces and "Current", six and "30-60", five and "90-120". A reworded heading needs its padding
// recounted to stay in line.
constexpr Msg SelectionAgedCurrentHeading{9792, "    Current"};
constexpr Msg SelectionAged30Heading{9793, "      30-60"};
constexpr Msg SelectionAged60Heading{9794, "      60-90"};
constexpr Msg SelectionAged90Heading{9795, "     90-120"};
constexpr Msg SelectionAgedOlderHeading{9796, "      Older"};

// The profit and loss account, the balance sheet and their comparisons: the results, the lines that stand in
// no category, the date of the figures, and the headings of the comparisons.
constexpr Msg GrossProfitLabel{9800, "Gross Profit"};
constexpr Msg NetProfitLabel{9801, "Net Profit"};
// The results come in three wordings: profit, loss, and this one for a line whose figure may be
// either, with the loss in brackets.
constexpr Msg GrossProfitOrLossLabel{9802, "Gross Profit / (Loss)"};
constexpr Msg NetProfitOrLossLabel{9803, "Net Profit / (Loss)"};
constexpr Msg GrossLossLabel{9804, "Gross Loss"};
constexpr Msg NetLossLabel{9805, "Net Loss"};
constexpr Msg ProfitAndLossAccountLabel{9806, "Profit / Loss Account"};
constexpr Msg PreviousYearAdjustmentLabel{9807, "Previous Year Adjustment"};
constexpr Msg NetCurrentAssetsLabel{9808, "Current Assets less Liabilities"};
constexpr Msg NetAssetsLabel{9809, "Net Assets"};
// Takes a string and then an integer, in that order.
constexpr Msg FiguresAsOf{9810, "As of %s %d"};
// The first piece of a joined heading. Its closing tab opens the column that
// ComparisonBudgetHeading or ComparisonLastYearHeading fills, and ComparisonVarianceHeading brings
// the tab for the last. Joined with Budget, the columns are Actual, Ratio(%), Budget and Variance.
// The % is a plain character, so the text must not be used as a format.
constexpr Msg ComparisonActualHeadings{9811, "\tActual\tRatio(%)\t"};
constexpr Msg ComparisonBudgetHeading{9812, "Budget"};
constexpr Msg ComparisonLastYearHeading{9813, "Last Year"};
constexpr Msg ComparisonVarianceHeading{9814, "\tVariance"};

// The VAT return's page: the count of its transactions and its period; and the foot of each box's breakdown.
constexpr Msg VatTransactionsCounted{9815, "transactions found for this VAT return."};
constexpr Msg VatEarlierCounted{9816, "of these transactions are unreconciled and before the specified period."};
constexpr Msg VatEarlierLeftOut{9817, "Unreconciled transactions before this period are not included in this report."};
// Neither this nor VatPeriodTill has a space at its ends, so the code that joins them to the dates
// has to add the spaces.
constexpr Msg VatPeriodFrom{9818, "For the period"};
constexpr Msg VatPeriodTill{9819, "to"};
constexpr Msg VatTaxHeading{9820, "Tax"};
constexpr Msg VatCodeHeading{9821, "Code"};
constexpr Msg VatRateHeading{9822, "Rate"};
// Takes the box as an integer and the total as a floating-point value, printed with two decimals
// and padded on the left to 13 characters. For 1234.5 that gives six spaces and "1234.50", so the
// totals line up at the right. A longer figure is not cut, but pushes past that edge.
constexpr Msg VatBoxTotal{9823, "Total for Return (Box %d) : %13.2f"};

// The first line of a bank or cash statement, which brings earlier entries forward.
constexpr Msg BankStatementBroughtForward{9824, "Brought Forward"};

// What stands at the head of every report, and the rest of the history reports' and the generator's page headings.
constexpr Msg ReportDateFrom{9990, "Date from: "};
constexpr Msg ReportDate{9991, "Date: "};
constexpr Msg ReportDateTo{9992, "Date to: "};
constexpr Msg ReportTime{9993, "Time: "};
// Has no space after its colon, whereas the contact and telephone labels below end in one.
constexpr Msg HistoryAccountLabel{9995, "A/C :"};
constexpr Msg HistoryContactLabel{9996, "Contact : "};
constexpr Msg HistoryTelephoneLabel{9997, "Tel : "};
constexpr Msg TemplateReportTitle{9998, "Report Generator Template ( %s )"};
// Column 1 is blank, Variable is column 2 and Selection Criteria column 10; the closing tab opens
// an eleventh without a heading.
constexpr Msg TemplateReportHeadings{9999, "\t\tVariable\tHeading\tLn\tP\tSt\tB\tT\tS\tSelection Criteria\t"};

// The line of a report that has nothing to list, and the label of its totals.
constexpr Msg NoTransactionsLine{9222, "\t*****   N O  T R A N S A C T I O N S   *****"};
constexpr Msg TotalsLabel{9223, "Totals :"};

// The rest of the EC sales list's headings, after the customer's, and the VAT return's two lists of postings.
constexpr Msg VatCustomerTotalHeadings{9224, "\t\t\tTotal Debit\tTotal Credit"};
constexpr Msg VatCustomerPostingHeadings{9225, "\tDate\tTp\tDebit\tCredit"};
constexpr Msg VatReconciledPostings{9226, "\tReconciled Transactions"};
constexpr Msg VatUnreconciledPostings{9227, "\tUnreconciled Transactions"};

}  // namespace app::msg
