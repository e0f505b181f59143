// What the user is told about log-on, passwords and rights.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

constexpr Msg InvalidPassword{8015, "You have entered an invalid password"};
constexpr Msg InvalidLogonName{8016, "You have entered an invalid logon name"};

constexpr Msg OverwriteUserCaption{8000, "Overwrite User"};
constexpr Msg OverwriteUser{8001, "User %s already exists.\n\nOverwrite the users current settings ?"};
constexpr Msg DeleteUserCaption{8004, "Delete User"};
constexpr Msg DeleteUser{8005, "Are you sure you wish to delete User %s?"};
constexpr Msg ModulesTitle{8009, "Modules for %s "};
constexpr Msg FullAccess{8010, "Full"};
constexpr Msg NoAccess{8011, "None"};
constexpr Msg PartialAccess{8012, "Partial"};
constexpr Msg ScreensTitle{8014, "Screens for %s (%s)"};
constexpr Msg SelectModuleFirst{6708, "You must select a module before using this option"};
constexpr Msg NameReserved{9003, "That logon name is reserved for the supervisor"};

// The access rights table: each part of the program, and the screens within it that a right can cover.
constexpr Msg CustomersRights{9700, "Customers"};
constexpr Msg RecordScreen{9701, "Record"};
constexpr Msg ActivityScreen{9702, "Activity"};
constexpr Msg InvoiceScreen{9703, "Invoice"};
constexpr Msg CreditNoteScreen{9704, "Credit Note"};
constexpr Msg ReportScreen{9705, "Report"};
constexpr Msg StatementScreen{9706, "Statement"};
constexpr Msg LetterScreen{9707, "Letter"};
constexpr Msg LabelsScreen{9708, "Labels"};
constexpr Msg SuppliersRights{9709, "Suppliers"};
constexpr Msg NominalRights{9710, "Nominal"};
constexpr Msg JournalsScreen{9711, "Journals"};
constexpr Msg PrepayScreen{9712, "Prepay"};
constexpr Msg AccrualsScreen{9713, "Accruals"};
constexpr Msg DeprecScreen{9714, "Deprec"};
constexpr Msg BankRights{9715, "Bank"};
constexpr Msg RecordsScreen{9716, "Records"};
constexpr Msg ReconcileScreen{9717, "Reconcile"};
constexpr Msg PaymentScreen{9718, "Payment"};
constexpr Msg SupplierScreen{9719, "Supplier"};
constexpr Msg ReceiptsScreen{9720, "Receipts"};
constexpr Msg CustomerScreen{9721, "Customer"};
constexpr Msg TransferScreen{9722, "Transfer"};
constexpr Msg RecurringScreen{9723, "Recurring"};
constexpr Msg CashRights{9724, "Cash"};
constexpr Msg PaymentsScreen{9725, "Payments"};
constexpr Msg FinancialsRights{9726, "Financials"};
constexpr Msg TrialScreen{9727, "Trial"};
constexpr Msg ProfitAndLossScreen{9728, "P & L"};
constexpr Msg BalanceScreen{9729, "Balance"};
constexpr Msg BudgetScreen{9730, "Budget"};
constexpr Msg LayoutScreen{9731, "Layout"};
constexpr Msg VatScreen{9732, "VAT"};
constexpr Msg PriorScreen{9733, "Prior"};
constexpr Msg AssetsScreen{9734, "Assets"};
constexpr Msg ReportsRights{9735, "Reports"};
constexpr Msg FileMenuRights{9736, "File Menu"};
constexpr Msg OpenCompanyScreen{9737, "Open Company"};
constexpr Msg NewCompanyScreen{9738, "New Company"};
constexpr Msg DeleteCompanyScreen{9739, "Delete Company"};
constexpr Msg PrinterSetupScreen{9740, "Printer Setup"};
constexpr Msg FeaturesMenuRights{9741, "Features Menu"};
constexpr Msg LogOffScreen{9742, "Log Off"};
constexpr Msg DefaultsMenuRights{9743, "Defaults Menu"};
constexpr Msg CompanyPreferenceScreen{9744, "Company Preference"};
constexpr Msg FinancialYearScreen{9745, "Financial Year"};
constexpr Msg CustomerDefaultsScreen{9746, "Customer Defaults"};
constexpr Msg SupplierDefaultsScreen{9747, "Supplier Defaults"};
constexpr Msg TaxCodesScreen{9748, "Tax Codes"};
constexpr Msg CurrencyScreen{9749, "Currency"};
constexpr Msg DepartmentsScreen{9750, "Departments"};
constexpr Msg ControlAccountsScreen{9751, "Control Accounts"};
constexpr Msg AccessRightsScreen{9752, "Access Rights"};
constexpr Msg ChangePasswordScreen{9753, "Change Password"};
constexpr Msg UpdatesScreen{9754, "Updates"};
constexpr Msg ReportDefaultsScreen{9755, "Report Defaults"};
constexpr Msg WallpaperDefaultsScreen{9756, "Wallpaper Defaults"};
constexpr Msg DataMenuRights{9757, "Data Menu"};
constexpr Msg BackupScreen{9758, "Backup"};
constexpr Msg RestoreScreen{9759, "Restore"};
constexpr Msg ImportScreen{9760, "Import"};
constexpr Msg DataMedicScreen{9761, "Data Medic"};
constexpr Msg PeriodEndMenuRights{9762, "Period End Menu"};
constexpr Msg MonthEndScreen{9763, "Month End"};
constexpr Msg YearEndScreen{9764, "Year End"};
constexpr Msg ConsolidationScreen{9765, "Consolidation"};

}  // namespace app::msg
