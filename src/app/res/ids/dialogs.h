// The numbers of the dialogs. A number is unique across all modules, so all of them stand here, by module.
#pragma once

namespace app::dlg {

// The main module.
constexpr int CompanyPreferences = 110;
// The command of the same name is cmd::Import, 10053. A dialog is known by the number here, a menu
// entry by the one in app::cmd.
constexpr int Import = 111;
constexpr int PasswordEntry = 112;
constexpr int TaxCodes = 113;
constexpr int FinancialYear = 114;
constexpr int Reports = 115;
constexpr int NewCompanyStatus = 116;
constexpr int Consolidation = 117;
constexpr int UncompressedRestore = 118;
constexpr int TaxCodeEdit = 119;
constexpr int Departments = 120;
constexpr int DepartmentEdit = 121;
constexpr int ConsolidationStatus = 122;
constexpr int ImportStatus = 123;
// Has the same layout and handlers as CompanyDefaults: defaults() in company.cpp builds both, and
// the number decides only which name the dialog gets.
constexpr int NewCompanyDefaults = 124;
constexpr int NewCompanyContinue = 125;
constexpr int LogOn = 126;
constexpr int About = 128;
constexpr int MonthEnd = 129;
constexpr int YearEnd = 130;
constexpr int Reconfiguration = 131;
constexpr int MonthEndConfirm = 132;
constexpr int YearEndConfirm = 133;
constexpr int CompanyDefaults = 134;
constexpr int NewCompany = 135;
constexpr int BatchDepartment = 136;
// The main module's first block ends at 136, because 137 is SupplierOpening. From here on its
// numbers are scattered among those of other modules: 256 is NominalBalances and 257
// InvoiceDefaults.
constexpr int ReportDefaults = 254;
constexpr int WallpaperDefaults = 255;
constexpr int PrinterSetup = 266;
constexpr int OpenCompany = 269;
constexpr int DeleteCompany = 275;
constexpr int AccessRights = 276;
constexpr int NewUser = 277;
constexpr int CopyUser = 278;
constexpr int UserModules = 279;
constexpr int UserScreens = 280;
constexpr int NamedLogOn = 281;
constexpr int UpdateDefaults = 282;
constexpr int BackupProgress = 290;
constexpr int NextDisk = 291;
constexpr int BackupStart = 309;
constexpr int RestoreStart = 310;
constexpr int ChangePassword = 311;
// Not to be confused with id::AddCompany, the button in the company list. That is 275, which as a
// dialog number means DeleteCompany.
constexpr int AddCompany = 312;
constexpr int EditUser = 313;

// SAL.
constexpr int CustomerCriteria = 175;
constexpr int CustomerFinder = 176;
constexpr int CustomerStatement = 177;
constexpr int CustomerDialler = 178;
constexpr int CustomerOpening = 179;
constexpr int CustomerDefaults = 180;
constexpr int CustomerRefunds = 181;
constexpr int CustomerReturns = 182;
constexpr int CustomerRecord = 183;
constexpr int CustomerWriteOffItems = 184;
constexpr int CustomerWriteOffAccount = 185;
constexpr int Customers = 186;
constexpr int CustomerInvoice = 187;
constexpr int CustomerCredit = 188;
constexpr int CustomerHistory = 189;
constexpr int CustomerBalances = 190;
constexpr int CustomerAged = 191;
constexpr int CustomerReports = 192;
// The two followers have no names of their own: 194 is the save dialog and 195 the delete dialog.
// A number without a name is therefore not necessarily free.
constexpr int CustomerCriteriaOpen = 193;   // followed by its save and delete dialogs
// Takes 196 to 198 in the same way, which is why the next named dialog is 199.
constexpr int CustomerSelectionOpen = 196;  // likewise
constexpr int CustomerReportCreation = 199;
constexpr int CustomerLetters = 200;
constexpr int PickUpPhone = 202;
// Stands after PickUpPhone although its number is lower; 201 and 202 are both taken.
constexpr int CustomerLabels = 201;
constexpr int CustomerLetterList = 203;
constexpr int CustomerFacsimile = 204;
constexpr int ContraEntries = 205;
// The last number before the sales orders, which begin at 207, so SAL cannot grow upwards from
// here.
constexpr int NewCustomer = 206;

// PUR.
constexpr int SupplierOpening = 137;
constexpr int SupplierDefaults = 138;
constexpr int SupplierRefunds = 139;
constexpr int SupplierReturns = 140;
constexpr int SupplierWriteOffItems = 141;
constexpr int SupplierWriteOffAccount = 142;
constexpr int SupplierRecord = 143;
constexpr int SupplierCriteria = 144;
constexpr int SupplierFinder = 145;
constexpr int SupplierInvoice = 146;
constexpr int SupplierDialler = 147;
// A supplier dialog cannot be worked out from its customer twin by subtraction: Customers less
// Suppliers is 38, but CustomerCredit less SupplierCredit is 35.
constexpr int Suppliers = 148;
constexpr int SupplierHistory = 149;
constexpr int SupplierBalances = 150;
constexpr int SupplierAged = 151;
constexpr int SupplierReports = 152;
constexpr int SupplierCredit = 153;
// Covers 154 to 156, and SupplierSelectionOpen covers 157 to 159, so the six dialogs fill the
// space up to SupplierReportCreation at 160.
constexpr int SupplierCriteriaOpen = 154;   // followed by its save and delete dialogs
constexpr int SupplierSelectionOpen = 157;  // likewise
constexpr int SupplierReportCreation = 160;
constexpr int SupplierLetters = 161;
constexpr int SupplierLabels = 162;
constexpr int SupplierLetterList = 164;
constexpr int SupplierFacsimile = 165;
constexpr int NewSupplier = 166;

// NOM.
constexpr int Assets = 70;
constexpr int AssetsReport = 71;
constexpr int NominalCriteria = 72;
constexpr int NominalFinder = 73;
constexpr int Accruals = 74;
constexpr int Prepayments = 75;
constexpr int Depreciation = 76;
constexpr int Nominal = 77;
constexpr int NominalRecord = 78;
constexpr int CategoryEdit = 79;
constexpr int Journal = 80;
constexpr int NominalHistory = 83;
constexpr int NominalReports = 84;
// Covers 85 to 87, with the selection's three dialogs at 88 to 90. Moving either start moves its
// save and delete dialogs too.
constexpr int NominalCriteriaOpen = 85;   // followed by its save and delete dialogs
constexpr int NominalSelectionOpen = 88;  // likewise
constexpr int NominalReportCreation = 91;
constexpr int ControlAccounts = 92;
constexpr int NominalGraph = 93;
constexpr int NewNominal = 94;
constexpr int NominalOpening = 95;
// Outside the module's block of 70 to 95, since PurchaseOrders begins at 96.
constexpr int NominalBalances = 256;

// BANK.
constexpr int Recurring = 2;
constexpr int BankTransfer = 3;
constexpr int Currencies = 4;
constexpr int CurrencyEdit = 5;
constexpr int Bank = 6;
constexpr int BankPayments = 7;
constexpr int BankReceipts = 8;
constexpr int SupplierPayment = 9;
constexpr int CustomerReceipt = 10;
constexpr int OnAccountTaxCode = 11;
constexpr int Remittance = 12;
constexpr int BankRecord = 13;
constexpr int BankReconciliation = 14;
constexpr int BankStatement = 15;
constexpr int BankFinder = 16;
// BANK's first block stops at 16, just before Cash. This number lies among those of FIN, between
// ChartFormats (35) and VatReturn (37).
constexpr int BankAdjustment = 36;
constexpr int BankEnquiry = 251;
constexpr int BankOpening = 260;
constexpr int NewBank = 265;

// CASH.
constexpr int Cash = 17;
// CASH fills 17 to 20 exactly, between BankFinder at 16 and DataMedic at 21.
constexpr int CashStatement = 18;
constexpr int CashPayments = 19;
constexpr int CashReceipts = 20;

// FIN.
constexpr int TrialBalance = 27;
constexpr int ProfitAndLoss = 28;
constexpr int BudgetReport = 29;
constexpr int Financials = 30;
constexpr int Categories = 31;
constexpr int BalanceSheet = 32;
constexpr int TrialBalancePrint = 33;
constexpr int ChartListing = 34;
constexpr int ChartFormats = 35;
constexpr int VatReturn = 37;
constexpr int VatBreakdown = 38;
constexpr int VatTransactions = 39;
constexpr int VatPrint = 40;
constexpr int PriorYearReport = 45;
// Apart from its module's block, whose last number, 45, is followed at once by ProductInvoice.
constexpr int CategoryTitle = 259;

// REP.
constexpr int VariableFinder = 167;
constexpr int ReportDesigner = 169;
constexpr int ReportDesignerLines = 170;
// Here the order is save, delete, open, with a name for each. The rule of the criteria dialogs,
// where opening comes first and the others follow it, does not hold.
constexpr int DefinitionSave = 171;
constexpr int DefinitionDelete = 172;
constexpr int DefinitionOpen = 173;

// DOC.
constexpr int DataMedic = 21;
constexpr int ErrorCorrection = 22;
constexpr int EditTransaction = 23;
constexpr int CheckSummary = 26;
// Errors, warnings and comments come in the same order as the runs in maintenance.h. The warnings,
// for example, are one past the start in both: 263 here, and button 1234 from FirstViewProblems.
constexpr int MedicErrors = 262;
constexpr int MedicWarnings = 263;
constexpr int MedicComments = 264;
constexpr int RepairProgress = 270;

// STK, INV, SOP and POP: the stock, invoice and order modules, whose dialogs are supplied separately.
constexpr int ProductInvoice = 46;
constexpr int PrintInvoice = 48;
constexpr int ProductCredit = 50;
constexpr int ServiceInvoice = 57;
constexpr int UpdateLedgers = 58;
// The followers are in the opposite order to the other criteria dialogs: 60 deletes and 61 saves.
// After PurchaseOrderCriteriaOpen, 107 saves and 108 deletes.
constexpr int InvoiceCriteriaOpen = 59;  // followed by its delete and save dialogs
constexpr int Invoices = 62;
constexpr int InvoiceFinder = 63;
constexpr int InvoiceCriteria = 64;
constexpr int PurchaseOrders = 96;
constexpr int PurchaseOrder = 97;
constexpr int PurchaseOrderDetails = 98;
constexpr int PurchaseOrderReports = 100;
constexpr int PurchaseOrderCriteriaOpen = 106;  // followed by its save and delete dialogs
constexpr int SalesOrders = 207;
constexpr int SalesOrder = 208;
constexpr int SalesOrderDetails = 209;
constexpr int SalesOrderReports = 212;
// Follows the purchase orders' pattern, not the invoices': 221 saves and 222 deletes.
constexpr int SalesOrderCriteriaOpen = 220;  // likewise
constexpr int Products = 225;
constexpr int ProductCriteria = 226;
constexpr int ProductFinder = 227;
constexpr int ProductCriteriaOpen = 228;   // likewise
constexpr int ProductSelectionOpen = 231;  // likewise
constexpr int ProductReports = 234;
constexpr int NewProduct = 235;
constexpr int ProductRecord = 236;
constexpr int ProductSales = 237;
constexpr int ProductOpening = 239;
constexpr int ProductMakeup = 241;
constexpr int AdjustmentIn = 243;
constexpr int AdjustmentOut = 244;
constexpr int StockTransfer = 245;
constexpr int ProductDefaults = 246;
constexpr int ProductCategories = 247;
constexpr int ProductCategoryEdit = 248;
constexpr int InvoiceDefaults = 257;
constexpr int OrderDefaults = 258;
constexpr int ProductHistory = 261;
constexpr int DeliveryNote = 267;
// The plural is a dialog of its own: PrintInvoice is 48. The order dialogs have the same pairs,
// such as PrintSalesOrder (271) and PrintSalesOrders (273).
constexpr int PrintInvoices = 268;
constexpr int PrintSalesOrder = 271;
constexpr int PrintPurchaseOrder = 272;
constexpr int PrintSalesOrders = 273;
constexpr int PrintPurchaseOrders = 274;

}  // namespace app::dlg
