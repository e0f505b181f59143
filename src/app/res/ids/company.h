// The controls of the dialogs that create, open and describe a company, and that ask for passwords.
#pragma once

#include "app/res/ids/common.h"

namespace app::id {

constexpr int Password = 767;
constexpr int PasswordLabel = 101;
constexpr int LogonName = 1316;
constexpr int Logo = 742;
constexpr int FirstSpinner = 743;  // two pictures, shown in turn
constexpr int SecondSpinner = 744;

constexpr int Defaults = 768;
constexpr int MenuGroup = 570;
constexpr int MenuTitle = 790;
constexpr int Folder = 789;
constexpr int Year = 309;
constexpr int AddCompany = 275;
constexpr int TidyCompanies = 276;

// Company Preferences Defaults.
constexpr int DesktopColours = 366;
constexpr int CashAccounting = 369;
constexpr int PageThrow = 370;
constexpr int NamedUsers = 371;
constexpr int ToolbarHelp = 372;
constexpr int FieldHelp = 373;
constexpr int GroupTransactions = 375;
constexpr int Look3D = 376;
constexpr int SetColour = 1296;
constexpr int Editor = 769;
constexpr int ModemPort = 771;
constexpr int DialType = 772;
constexpr int DialDelay = 773;
constexpr int F11Program = 774;
constexpr int F12Program = 775;
constexpr int FirstCustomerLabel = 776;     // three
constexpr int FirstSupplierLabel = 779;     // three
constexpr int FirstAddressLabelText = 782;  // five

// Customer Defaults and Supplier Defaults.
constexpr int GroupOnStatements = 366;
constexpr int OutstandingOnly = 367;
constexpr int DefaultCreditLimit = 213;
constexpr int DefaultTerms = 226;
constexpr int DefaultDueDays = 227;

}  // namespace app::id
