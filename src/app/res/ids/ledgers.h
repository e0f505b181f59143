// The controls of the ledger windows and of their records, finders, criteria and enquiries.
#pragma once

#include "app/res/ids/common.h"

namespace app::id {

// The buttons of the ledger windows.
constexpr int OpenRecord = 270;
constexpr int OpenRecordForAdding = 1090;
constexpr int OpenRecordForEditing = 1091;
constexpr int OpenActivity = 566;
constexpr int OpenInvoice = 632;
constexpr int OpenCredit = 460;
constexpr int OpenReports = 283;
constexpr int OpenStatements = 335;
constexpr int OpenLetters = 272;
constexpr int OpenLabels = 285;
constexpr int OpenFacsimile = 219;
constexpr int OpenDialler = 229;
constexpr int OpenJournal = 271;
constexpr int OpenPrepayments = 1206;
constexpr int OpenDepreciation = 1207;
constexpr int OpenAccruals = 1208;
constexpr int OpenReconciliation = 465;
constexpr int OpenBankPayments = 900;
constexpr int OpenSupplierPayment = 901;
constexpr int OpenCustomerReceipt = 902;
constexpr int OpenBankReceipts = 903;
constexpr int OpenTransfer = 1238;
constexpr int OpenBankEnquiry = 1239;
constexpr int OpenBankStatement = 463;
constexpr int OpenRecurring = 1084;
constexpr int OpenCashReceipts = 494;
constexpr int OpenCashPayments = 495;
constexpr int OpenCriteria = 275;
constexpr int SwapSelection = 286;
constexpr int ClearSelection = 300;

// Commands without a control. For the four that move rows, lParam is the record's position in its key file.
constexpr int Refill = 290;
constexpr int RowAdded = 1255;
constexpr int RowChanged = 1256;
constexpr int RowDeleted = 1257;
constexpr int RowBalanceChanged = 1258;
constexpr int RowsRenumbered = 1331;
constexpr int Repaint = 1281;
constexpr int RecordCreated = 1285;   // to a finder; lParam: the position
constexpr int AccountChosen = 600;    // lParam: the ledger
constexpr int AccountRejected = 601;  // likewise
constexpr int ShowComparisons = 199;

// Fields and columns.
constexpr int ProductCode = 467;
constexpr int SecondNominalCode = 1077;
constexpr int SecondBankCode = 1243;
constexpr int Balance = 212;
constexpr int CreditLimit = 213;
constexpr int Turnover = 231;
constexpr int Details = 239;
constexpr int TransactionCode = 263;
constexpr int Reference = 276;
constexpr int NominalName = 308;
constexpr int Credit = 460;
constexpr int Debit = 461;

// The record windows.
constexpr int NextRecord = 277;
constexpr int PreviousRecord = 294;
constexpr int Memo = 273;
constexpr int OpeningBalances = 725;
constexpr int OpeningPosted = 718;  // stored: an opening balance has been posted from this window
constexpr int Graph = 908;
constexpr int Contact = 214;
constexpr int Telephone = 229;
constexpr int Fax = 219;
constexpr int Terms = 226;
constexpr int DueDays = 227;
constexpr int TaxId = 230;
constexpr int TurnoverMonth = 232;
constexpr int TurnoverLastYear = 235;
constexpr int FirstAnalysisLabel = 346;  // three
constexpr int FirstAnalysis = 207;       // three
constexpr int AccountKind = 574;
constexpr int FirstBudget = 434;  // twelve
constexpr int BudgetTotal = 447;
constexpr int ActualTotal = 305;
constexpr int FirstLastYear = 1127;  // twelve
constexpr int LastYearTotal = 1139;
constexpr int ProductSalesButton = 337;
constexpr int ProductMakeupButton = 249;
constexpr int NonStockButton = 242;
constexpr int StockButton = 244;

// The criteria. Each has a check box from FirstOption, a button, and fields from FirstValue and FirstSecondValue.
constexpr int FirstComparison = 349;
constexpr int AllAccounts = 380;
constexpr int OverCreditLimit = 381;
constexpr int OwingInPeriod[] = {382, 475, 476, 477, 478};
constexpr int LoadCriteria = 448;
constexpr int OrderStatusChoice = 387;

// The enquiries. The totals of the aged analysis run from FirstValue.
constexpr int OpenHistory = 284;
constexpr int OpenAged = 289;
constexpr int PrintTrialBalance = 748;
constexpr int HistoryAccount = 264;
constexpr int HistoryDebits = 383;
constexpr int HistoryCredits = 384;  // of a customer or supplier, what has been paid
constexpr int DebitBalance = 385;
constexpr int CreditBalance = 386;

}  // namespace app::id
