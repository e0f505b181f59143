// What the user is told about companies, their folders and the register that lists them.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

// Holds the wording for work on companies: making, opening, deleting and adding one, and tidying
// the register that lists them. Each of those first four tasks has its own caption, followed by
// its questions, refusals or closing message. Some entries are formats that must be filled in
// before they are shown. The last part is starting content for a new company's files rather than
// messages: labels, group titles, a department and currencies.
constexpr Msg CouldNotInitialise{10, "Could not initialise company"};
constexpr Msg InvalidDataPath{202, "Specified data path is invalid"};
constexpr Msg InvalidCompany{203, "This company is not a valid company"};
constexpr Msg MissingName{6715, "????????"};
constexpr Msg TidyQuestion{
    6711, "This option will clear the company file\nof any unused or invalid companies.\n\nDo you wish to continue ?"};

constexpr Msg NewCompanyCaption{2877, "New Company"};
constexpr Msg NoValidDataPath{112, "You have not entered a valid data path"};
// This refusal is for a folder that belongs to another company; FolderNotEmpty covers one that
// merely holds something. Testing for the company first gives the user the more exact reason.
constexpr Msg FolderInUse{
    201, "Cannot install into selected directory.\nThe directory is already in use by another company."};
// Ends in a colon, so the folder or its contents must be put after it for the sentence to be
// complete.
constexpr Msg FolderNotEmpty{204, "A new company needs a new or an empty folder. This folder is not empty:"};
// Both limits are written into the text. If the range that is accepted changes, this sentence must
// change with it, or users will be told the wrong years.
constexpr Msg YearOutOfRange{9002, "The financial year must start between 1980 and 2058"};
constexpr Msg CreatingFolders{515, "Creating program subdirectories"};
constexpr Msg InitialisingFiles{516, "Initialising Data Files"};
constexpr Msg SettingMenuEntry{517, "Setting Program Manager Data"};
constexpr Msg CopyingLayouts{518, "Copying Layout Files"};
constexpr Msg CopyingReports{6139, "Copying Report Files"};
constexpr Msg CannotCopyLayouts{520, "Can't copy layouts - Check Disk Space and directory name"};
constexpr Msg CannotInitialiseFiles{521, "Initialising Data Files - Check Disk Space"};
constexpr Msg InstallationUnsuccessful{522, "New Company Installation Unsuccessful"};
constexpr Msg CannotWriteRegister{2544, "Can't create or open COMPANY file"};
// Takes one string, the company. For "Smith Ltd" the second line reads "Now using the new company
// Smith Ltd", so it is true only once the switch to that company has been made.
constexpr Msg InstallationComplete{6140, "New Company installation complete\nNow using the new company %s"};
constexpr Msg DefaultMenuGroup{1600, "Kest"};

constexpr Msg OpenCompanyCaption{6717, "Open Company"};
constexpr Msg NoOtherCompanies{2551, "No other companies could be found"};
constexpr Msg CannotOpenMissing{6718, "Cannot find data files for the chosen company.\nUnable to open the company."};

constexpr Msg DeleteCompanyCaption{5413, "Delete Company"};
// Takes two strings in this order: the company, then the words that go before "data-files". Both
// must be passed even if they are the same, because a format with too few arguments has undefined
// behaviour.
constexpr Msg DeleteQuestion{
    5412,
    "You have chosen to delete\nthe company, %s.\n\nAll %s data-files will be deleted.\n\nDo you wish to continue ?"};
// For an entry whose data files are gone. Agreeing takes the company off the list only, whereas
// DeleteQuestion is about deleting the files themselves.
constexpr Msg RemoveMissingQuestion{6716,
                                    "Cannot find data files for the chosen company\nto Delete.\nDo you wish to remove "
                                    "this company from the\ncompany file ?"};
constexpr Msg SureToDelete{5414, "Are you sure you wish to delete\nthe company ?"};
constexpr Msg CompanyDeleted{5415, "Company has been deleted"};
// The string is the folder, and the colon calls for a list of what remains there. With nothing
// left over, CompanyDeleted is the text that fits.
constexpr Msg CompanyDeletedLeaving{
    5417, "Company has been deleted.\n\nThese were not part of the company, and have been left in %s:"};
constexpr Msg NotFromProgramFolder{5416, "You may not delete a company\nfrom the program directory"};

constexpr Msg AddCompanyCaption{6712, "Add Company"};
constexpr Msg NoDataInPath{6713, "Cannot find data files in specified path"};
constexpr Msg CompanyAdded{6714, "New company has been added to the company file"};
constexpr Msg InvalidDataFiles{6721, "Unable to add company.\nInvalid data files"};
constexpr Msg AlreadyListed{6724, "Unable to add company.\nCompany already exists in the company file."};

// Holds a bare percent sign, so it must be shown as plain text. Passed to a printf-style function
// as the format, the sign would start an incomplete conversion.
constexpr Msg DiscountOverWhole{30, "Discount cannot be greater than 100%"};
constexpr Msg VatModeLocked{2887, "You cannot change the VAT mode because\nthere are unreconciled transactions"};
constexpr Msg VatModeCaption{2888, "VAT mode"};

constexpr Msg AccountHasTransactions{45, "Account has outstanding transactions"};
constexpr Msg DuplicateControlAccounts{79, "Can't have duplicate Control Accounts"};
constexpr Msg MustBeBankAccount{138, "Account must be marked as Bank Account"};
constexpr Msg ControlAccountNotFound{2562, "Control Account not found"};

// What a new company's files hold until the user changes it: the captions of the analysis fields and the address
// lines, the titles of the category groups, the department that stands for none, and the currencies of the EC.
constexpr Msg DefaultAnalysis1Label{9930, "Analysis1"};
// These defaults go into a company's files, so rewording one here does not alter what existing
// companies already hold.
constexpr Msg DefaultAnalysis2Label{9931, "Analysis2"};
constexpr Msg DefaultAnalysis3Label{9932, "Analysis3"};
constexpr Msg DefaultStreet1Label{9933, "Street1"};
constexpr Msg DefaultStreet2Label{9934, "Street2"};
constexpr Msg DefaultTownLabel{9935, "Town"};
constexpr Msg DefaultCountyLabel{9936, "County"};
constexpr Msg DefaultPostCodeLabel{9937, "Post Code"};
constexpr Msg DefaultSalesGroup{9938, "Sales"};
// The eight group titles fall into two halves: Sales to Overheads belong to the profit and loss
// account, Fixed Assets to Financed By to the balance sheet.
constexpr Msg DefaultPurchasesGroup{9939, "Purchases"};
constexpr Msg DefaultDirectExpensesGroup{9940, "Direct Expenses"};
constexpr Msg DefaultOverheadsGroup{9941, "Overheads"};
constexpr Msg DefaultFixedAssetsGroup{9942, "Fixed Assets"};
constexpr Msg DefaultCurrentAssetsGroup{9943, "Current Assets"};
constexpr Msg DefaultCurrentLiabilitiesGroup{9944, "Current Liabilities"};
constexpr Msg DefaultFinancedByGroup{9945, "Financed By"};
// The two spaces after the first asterisks are part of the text, so anything that compares with it
// must have them too.
constexpr Msg DefaultNotApplicableDepartment{9946, "***  Not Applicable ***"};
constexpr Msg DefaultPoundSterlingCurrency{9947, "Pound Sterling"};
// From here the entries run in pairs, a currency and then its country, with adjoining numbers:
// 9947 is Pound Sterling and 9948 United Kingdom, and so on to 9969 and 9970. Keep each pair
// together when adding one. Franc appears under three different names, so the country is what
// tells similar currencies apart at a glance.
constexpr Msg DefaultUnitedKingdomCountry{9948, "United Kingdom"};
constexpr Msg DefaultBelgiumFrancCurrency{9949, "Belgium Franc"};
constexpr Msg DefaultBelgiumCountry{9950, "Belgium"};
constexpr Msg DefaultKronaCurrency{9951, "Krona"};
constexpr Msg DefaultDenmarkCountry{9952, "Denmark"};
constexpr Msg DefaultFrenchFrancCurrency{9953, "French Franc"};
constexpr Msg DefaultFranceCountry{9954, "France"};
constexpr Msg DefaultGermanMarkCurrency{9955, "German Mark"};
constexpr Msg DefaultGermanyCountry{9956, "Germany"};
constexpr Msg DefaultDrachmaCurrency{9957, "Drachma"};
constexpr Msg DefaultGreeceCountry{9958, "Greece"};
constexpr Msg DefaultPuntCurrency{9959, "Punt"};
constexpr Msg DefaultIrelandCountry{9960, "Ireland"};
constexpr Msg DefaultLiraCurrency{9961, "Lira"};
constexpr Msg DefaultItalyCountry{9962, "Italy"};
constexpr Msg DefaultLuxFrancCurrency{9963, "Lux. Franc"};
constexpr Msg DefaultLuxembourgCountry{9964, "Luxembourg"};
constexpr Msg DefaultGuilderCurrency{9965, "Guilder"};
constexpr Msg DefaultNetherlandsCountry{9966, "Netherlands"};
constexpr Msg DefaultEscudoCurrency{9967, "Escudo"};
constexpr Msg DefaultPortugalCountry{9968, "Portugal"};
constexpr Msg DefaultPesetaCurrency{9969, "Peseta"};
constexpr Msg DefaultSpainCountry{9970, "Spain"};

}  // namespace app::msg
