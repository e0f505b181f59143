// The frame's menu and toolbar.
#pragma once

#include <vector>

#include "app/res/ids/commands.h"
#include "dentry/cards/card_file.h"
#include "dentry/frame.h"
#include "platform/window/menu.h"

namespace app::res {

// Supplies the contents of the frame's menu and toolbar as plain lists, made afresh at each call.
// Menu entries, buttons and hint cards are tied together by command number alone, so the same
// command does the same work wherever it is chosen. The seven toolbar buttons repeat the Options
// menu in the same order. The functions are inline because the header may be included in more than
// one place.
constexpr int kWindowMenuPosition = 6;
constexpr int kToolbarHeight = 60;

// An entry is a caption, a command and, for a menu that opens, its own entries; those that open
// have 0 for a command. The top-level order is tied to kWindowMenuPosition, which counts from
// nought: File is 0, Options 1, Features 2, Defaults 3, Data 4, Period End 5 and Window 6. Putting
// a menu before Window, or taking one away, means changing that constant too. An ampersand marks
// the letter that chooses an entry from the keyboard.
inline std::vector<platform::MenuItem> frameMenu() {
    // A default-made entry, with no caption or command set, stands for the dividing line. The
    // lists copy it, so one is enough for every menu.
    const platform::MenuItem separator;
    // clang-format off
    return {
        {"&File", 0, {
            {"&Open Company", cmd::OpenCompany}, {"&New Company", cmd::NewCompany},
            {"&Delete Company", cmd::DeleteCompany}, separator,
            {"&Printer Setup", cmd::PrinterSetup}, separator,
            {"E&xit", cmd::Exit}}},
        {"&Options", 0, {
            {"Cus&tomers", cmd::Customers}, {"Supp&liers", cmd::Suppliers}, {"&Nominal Ledger", cmd::Nominal},
            {"&Bank", cmd::Bank}, {"C&ash", cmd::Cash}, {"&Financials", cmd::Financials}, {"&Reports", cmd::Reports}}},
        {"Fea&tures", 0, {
            {"&Customer Features", 0, {
                {"&Invoice Refunds", cmd::CustomerRefunds}, {"&Cheque Returns", cmd::CustomerReturns},
                {"Write off &Account", cmd::CustomerWriteOffAccount},
                {"&Write off transactions", cmd::CustomerWriteOffItems}, {"C&ontra Entries", cmd::ContraEntries}}},
            {"&Supplier Features", 0, {
                {"&Invoice Refunds", cmd::SupplierRefunds}, {"&Cheque Returns", cmd::SupplierReturns},
                {"Write off &Account", cmd::SupplierWriteOffAccount},
                {"&Write off transactions", cmd::SupplierWriteOffItems}}},
            {"&Log Off", cmd::LogOff}}},
        {"Defa&ults", 0, {
            {"&Company Preferences", cmd::CompanyPreferences}, {"&Financial Year", cmd::FinancialYear}, separator,
            {"C&ustomer Defaults", cmd::CustomerDefaults}, {"&Supplier Defaults", cmd::SupplierDefaults},
            {"&Tax Codes", cmd::TaxCodes}, {"Currenc&y", cmd::Currencies}, {"&Departments", cmd::Departments},
            {"Control &Accounts", cmd::ControlAccounts}, {"Access R&ights", cmd::AccessRights},
            {"C&hange Password", cmd::ChangePassword}, separator,
            {"U&pdate Defaults", cmd::UpdateDefaults}, {"&Report Defaults", cmd::ReportDefaults},
            {"&Wallpaper Defaults", cmd::WallpaperDefaults}, separator,
            {"Tool&bar", cmd::Toolbar}}},
        {"&Data", 0, {
            {"&Backup", cmd::Backup}, {"&Restore", cmd::Restore}, separator,
            {"&Import", cmd::Import}, separator,
            {"&Data Medic", cmd::DataMedic}}},
        {"Period E&nd", 0, {
            {"&Month End", cmd::MonthEnd}, {"&Year End", cmd::YearEnd}, {"&Consolidation", cmd::Consolidation}}},
        {"&Window", 0, {
            {"&Tile", cmd::Tile}, {"&Cascade", cmd::Cascade}, {"Arrange &Icons", cmd::ArrangeIcons},
            {"Mi&nimise All", cmd::MinimiseAll}, {"Close &All", cmd::CloseAllWindows}}},
        {"&Help", 0, {
            {"&Index", cmd::HelpIndex}, {"&Search for Help on..", cmd::HelpSearch}, {"H&elp on Help", cmd::HelpOnHelp},
            {"&Help", cmd::HelpIndex}, separator,
            {"&About", cmd::About}}},
    };
    // clang-format on
}

// Each text holds two parts with a comma between them, the caption first, so a caption must not
// contain a comma itself. The second part for Reports, repgen1, is also the icon of the reports
// window.
inline std::vector<dentry::ToolbarButton> toolbarButtons() {
    // One width for all the buttons, whatever the length of their captions: seven at 80 take 560.
    constexpr int kWidth = 80;
    return {
        {cmd::Customers, "Customers,cust1", kWidth}, {cmd::Suppliers, "Suppliers,supp1", kWidth},
        {cmd::Nominal, "Nominal,nom1", kWidth},      {cmd::Bank, "Bank,bank1", kWidth},
        {cmd::Cash, "Cash,cash1", kWidth},           {cmd::Financials, "Financials,finan1", kWidth},
        {cmd::Reports, "Reports,repgen1", kWidth},
    };
}

// There is one card for each button of toolbarButtons, under the same command. Nothing checks that
// the two lists agree, so a button added there needs a card here.
inline std::vector<dentry::HintCard> toolbarCards() {
    return {
        {cmd::Customers, 0, "Those you sell to: their records, invoices, credit notes and statements."},
        {cmd::Suppliers, 0, "Those you buy from: their records, invoices and credit notes."},
        {cmd::Nominal, 0, "The accounts that make up your books, with journals, prepayments and depreciation."},
        {cmd::Bank, 0, "Money in and out of your bank accounts: payments, receipts, transfers and reconciliation."},
        {cmd::Cash, 0, "Petty cash payments and receipts."},
        {cmd::Financials, 0, "The trial balance, profit and loss, balance sheet and VAT return."},
        {cmd::Reports, 0, "The audit trail, the day books and reports of your own design."},
    };
}

}  // namespace app::res
