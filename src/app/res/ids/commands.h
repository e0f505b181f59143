// The commands of the frame's menu and toolbar.
#pragma once

namespace app::cmd {

// Options.
constexpr int Customers = 10000;
// The same names recur in app::dlg with other numbers, and both are plain ints, so the compiler
// accepts either: Suppliers is 10001 as a command but 148 as a dialog.
constexpr int Suppliers = 10001;
constexpr int Nominal = 10002;
constexpr int Bank = 10003;
constexpr int Cash = 10004;
constexpr int Financials = 10008;
constexpr int Reports = 10009;

// File.
constexpr int OpenCompany = 10071;
// The numbers follow no menu order: this group goes 10071, 10018, 10072, 10007. Test for single
// commands, not for a range.
constexpr int NewCompany = 10018;
constexpr int DeleteCompany = 10072;
constexpr int PrinterSetup = 10007;
constexpr int TidyRegister = 10100;
constexpr int Exit = 11000;
constexpr int ExitUnasked = 10101;

// Features.
constexpr int CustomerRefunds = 10042;
constexpr int CustomerReturns = 10043;
constexpr int CustomerWriteOffItems = 10044;
constexpr int CustomerWriteOffAccount = 10045;
constexpr int ContraEntries = 10046;
constexpr int SupplierRefunds = 10057;
constexpr int SupplierReturns = 10058;
// No fixed step leads from a customer command to its supplier twin: refunds are 15 apart (10042,
// 10057), these write-offs 24 (10044, 10068).
constexpr int SupplierWriteOffItems = 10068;
constexpr int SupplierWriteOffAccount = 10056;
constexpr int LogOff = 10079;

// Defaults.
constexpr int CompanyPreferences = 10016;
constexpr int FinancialYear = 10019;
constexpr int CustomerDefaults = 10035;
constexpr int SupplierDefaults = 10036;
constexpr int TaxCodes = 10038;
constexpr int Currencies = 10039;
constexpr int Departments = 10040;
constexpr int ControlAccounts = 10055;
constexpr int AccessRights = 10074;
constexpr int ChangePassword = 10099;
constexpr int UpdateDefaults = 10075;
constexpr int ReportDefaults = 10066;
constexpr int WallpaperDefaults = 10067;
constexpr int Toolbar = 10073;

// Data.
constexpr int Backup = 10065;
constexpr int Restore = 10064;
constexpr int Import = 10053;
constexpr int DataMedic = 10063;

// Period End.
constexpr int MonthEnd = 10028;
// MonthEnd to Consolidation, 10028 to 10030, is hemmed in by Reserved, which holds 10027 below and
// 10031 above.
constexpr int YearEnd = 10029;
constexpr int Consolidation = 10030;

// Window.
constexpr int MinimiseAll = 11001;
constexpr int Tile = 11002;
constexpr int Cascade = 11003;
constexpr int CloseAllWindows = 11004;
constexpr int ArrangeIcons = 11005;
// The highest command here. As the start of a run it needs the numbers above it kept free;
// id::CloseAll already takes 12000.
constexpr int FirstWindow = 11006;

// Help.
constexpr int HelpIndex = 10012;
constexpr int HelpSearch = 10013;
constexpr int HelpOnHelp = 10014;
constexpr int About = 10015;
constexpr int Calculator = 10020;

// The stock, invoice and order modules, which have no place in the menu.
constexpr int Invoices = 10005;
// These share the number block of the menu's commands: 10005 and 10006 lie between Cash (10004)
// and PrinterSetup (10007).
constexpr int Products = 10006;
constexpr int SalesOrders = 10022;
constexpr int PurchaseOrders = 10023;
constexpr int ProductDefaults = 10037;
constexpr int ProductCategories = 10041;
constexpr int InvoiceDefaults = 10069;
constexpr int OrderDefaults = 10070;

// Known, but without an action.
constexpr int Reserved[] = {10017, 10024, 10025, 10026, 10027, 10031, 10032, 10033, 10034,
                            10047, 10048, 10049, 10050, 10051, 10052, 10054, 10061};

}  // namespace app::cmd
