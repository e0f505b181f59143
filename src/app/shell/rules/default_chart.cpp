// The chart of accounts that a new company starts with.

#include "app/shell/rules/company_files.h"
#include "kit/recfile/ledger.h"
#include "kit/records/accounts.h"
#include "kit/records/company.h"

namespace app {
namespace {

using namespace records;
using namespace recfile;
using File = DataFileNumber;

// The number is the record of the categories file that the entry is written to, so the order of
// the table does not matter, and the gaps, such as 5 to 15, are simply not written. Both ends
// belong to the range: the last one, 9998 to 9999, has to take in the Mispostings Account at 9999.
// Two numbers may cover the same range, as 116 and 131 do for 1200 to 1209.
struct ChartCategory {
    RecordNo number;
    std::string_view name;
    std::string_view lowest;
    std::string_view highest;
};

// The bank and VAT accounts are in two groups, being assets or liabilities according to their balances.
constexpr ChartCategory kCategories[] = {
    {91, "Property", "0010", "0019"},
    {92, "Plant and Machinery", "0020", "0029"},
    {93, "Office Equipment", "0030", "0039"},
    {94, "Furniture and Fixtures", "0040", "0049"},
    {95, "Motor Vehicles", "0050", "0059"},
    {106, "Stock", "1000", "1099"},
    {107, "Debtors", "1100", "1199"},
    {116, "Bank Account", "1200", "1209"},
    {131, "Bank Account", "1200", "1209"},
    {108, "Deposits and Cash", "1210", "1299"},
    {121, "Creditors : Short Term", "2100", "2199"},
    {117, "VAT Liability", "2200", "2209"},
    {132, "VAT Liability", "2200", "2209"},
    {122, "Taxation", "2210", "2299"},
    {123, "Creditors : Long Term", "2300", "2399"},
    {136, "Share Capital", "3000", "3099"},
    {137, "Reserves", "3100", "3299"},
    {1, "Product Sales", "4000", "4099"},
    {2, "Export Sales", "4100", "4199"},
    {3, "Sales of Assets", "4200", "4299"},
    {4, "Other Sales", "4900", "4999"},
    {16, "Purchases", "5000", "5099"},
    {17, "Purchase Charges", "5100", "5199"},
    {18, "Stock", "5200", "5299"},
    {31, "Labour", "6000", "6099"},
    {32, "Commissions", "6100", "6199"},
    {33, "Sales Promotion", "6200", "6299"},
    {34, "Miscellaneous Expenses", "6900", "6999"},
    {46, "Salaries and Wages", "7000", "7099"},
    {47, "Rent and Rates", "7100", "7199"},
    {48, "Heat, Light and Power", "7200", "7299"},
    {49, "Motor Expenses", "7300", "7399"},
    {50, "Travelling and Entertainment", "7400", "7499"},
    {51, "Printing and Stationery", "7500", "7599"},
    {52, "Professional Fees", "7600", "7699"},
    {53, "Equipment Hire and Rental", "7700", "7799"},
    {54, "Maintenance", "7800", "7899"},
    {55, "Bank Charges and Interest", "7900", "7999"},
    {56, "Depreciation", "8000", "8099"},
    {57, "Bad Debts", "8100", "8199"},
    {58, "General Expenses", "8200", "8299"},
    {59, "Uncleared Items", "9998", "9999"},
};

// An entry with only a code and a name is an ordinary account without a role. Kind and slot go
// together: an account with a slot is of kind Control, except the default bank, which is of kind
// Bank. assignControlAccounts keeps to the same rule when a slot moves later. A Bank account needs
// no slot, as 1210 and 1220 show.
struct ChartAccount {
    std::string_view code;
    std::string_view name;
    NominalRecord::Kind kind = NominalRecord::Ordinary;
    std::optional<ControlSlot> slot = {};
};

// No control slot stands for purchases, so this code cannot be picked up from the table as the
// sales code is. It has to be the code of an entry in kAccounts, because nothing checks it when it
// is stored.
constexpr std::string_view kDefaultPurchasesCode = "5000";
// Deposits and withdrawals are counted apart, so each bank starts both at this number. The leading
// zeros are part of the stored text.
constexpr std::string_view kFirstSlipNumber = "000001";

// Each code must appear once, because accounts are saved and found by code. Each slot must also
// appear once: for a repeated slot defaultControlCode would answer with the first entry, while
// SeedDefaultChart would leave the last one in place. Every code here lies in a range of
// kCategories, and a new account needs the same to belong to a category.
constexpr ChartAccount kAccounts[] = {
    {"0010", "Freehold Property"},
    {"0011", "Leasehold Property"},
    {"0020", "Plant and Machinery"},
    {"0021", "Plant/Machinery Depreciation"},
    {"0030", "Office Equipment"},
    {"0031", "Office Equipment Depreciation"},
    {"0040", "Furniture and Fixtures"},
    {"0041", "Furniture/Fixture Depreciation"},
    {"0050", "Motor Vehicles"},
    {"0051", "Motor Vehicles Depreciation"},
    {"1001", "Stock"},
    {"1002", "Work in Progress"},
    {"1003", "Finished Goods"},
    {"1100", "Debtors Control Account", NominalRecord::Control, ControlSlot::DebtorsControl},
    {"1101", "Sundry Debtors"},
    {"1102", "Other Debtors"},
    {"1103", "Prepayments", NominalRecord::Control, ControlSlot::Prepayments},
    {"1200", "Bank Current Account", NominalRecord::Bank, ControlSlot::DefaultBank},
    {"1210", "Bank Deposit Account", NominalRecord::Bank},
    {"1220", "Building Society Account", NominalRecord::Bank},
    {"1230", "Petty Cash", NominalRecord::Control, ControlSlot::PettyCash},
    {"2100", "Creditors Control Account", NominalRecord::Control, ControlSlot::CreditorsControl},
    {"2101", "Sundry Creditors"},
    {"2102", "Other Creditors"},
    {"2109", "Accruals", NominalRecord::Control, ControlSlot::Accruals},
    {"2200", "Sales Tax Control Account", NominalRecord::Control, ControlSlot::SalesTax},
    {"2201", "Purchase Tax Control Account", NominalRecord::Control, ControlSlot::PurchaseTax},
    {"2202", "VAT Liability"},
    {"2210", "P.A.Y.E."},
    {"2211", "National Insurance"},
    {"2230", "Pension Fund"},
    {"2300", "Loans"},
    {"2310", "Hire Purchase"},
    {"2320", "Corporation Tax"},
    {"2330", "Mortgages"},
    {"3000", "Ordinary Shares"},
    {"3001", "Preference Shares"},
    {"3100", "Reserves"},
    {"3101", "Undistributed Reserves"},
    {"3200", "Profit and Loss Account", NominalRecord::Control, ControlSlot::RetainedProfit},
    {"4000", "Sales Type A", NominalRecord::Control, ControlSlot::DefaultSales},
    {"4001", "Sales Type B"},
    {"4002", "Sales Type C"},
    {"4009", "Discounts Allowed", NominalRecord::Control, ControlSlot::SalesDiscount},
    {"4100", "Sales Type D"},
    {"4101", "Sales Type E"},
    {"4200", "Sales of Assets"},
    {"4900", "Miscellaneous Income"},
    {"4901", "Royalties Received"},
    {"4902", "Commissions Received"},
    {"4903", "Insurance Claims"},
    {"4904", "Rent Income"},
    {"4905", "Distribution and Carriage"},
    {"5000", "Materials Purchases"},
    {"5001", "Materials Imported"},
    {"5002", "Miscellaneous Purchases"},
    {"5003", "Packaging"},
    {"5009", "Discounts Taken", NominalRecord::Control, ControlSlot::PurchaseDiscount},
    {"5100", "Carriage"},
    {"5101", "Import Duty"},
    {"5102", "Transport Insurance"},
    {"5200", "Opening Stock"},
    {"5201", "Closing Stock"},
    {"6000", "Productive Labour"},
    {"6001", "Cost of Sales Labour"},
    {"6002", "Sub-Contractors"},
    {"6100", "Sales Commissions"},
    {"6200", "Sales Promotions"},
    {"6201", "Advertising"},
    {"6202", "Gifts and Samples"},
    {"6203", "P.R. (Literature & Brochures)"},
    {"6900", "Miscellaneous Expenses"},
    {"7001", "Directors Salaries"},
    {"7002", "Directors Remuneration"},
    {"7003", "Staff Salaries"},
    {"7004", "Wages - Regular"},
    {"7005", "Wages - Casual"},
    {"7006", "Employers N.I."},
    {"7007", "Employers Pensions"},
    {"7008", "Recruitment Expenses"},
    {"7100", "Rent"},
    {"7102", "Water Rates"},
    {"7103", "General Rates"},
    {"7104", "Premises Insurance"},
    {"7200", "Electricity"},
    {"7201", "Gas"},
    {"7202", "Oil"},
    {"7203", "Other Heating Costs"},
    {"7300", "Fuel and Oil"},
    {"7301", "Repairs and Servicing"},
    {"7302", "Licences"},
    {"7303", "Vehicle Insurance"},
    {"7304", "Miscellaneous Motor Expenses"},
    {"7400", "Travelling"},
    {"7401", "Car Hire"},
    {"7402", "Hotels"},
    {"7403", "U.K. Entertainment"},
    {"7404", "Overseas Entertainment"},
    {"7405", "Overseas Travelling"},
    {"7406", "Subsistence"},
    {"7500", "Printing"},
    {"7501", "Postage and Carriage"},
    {"7502", "Telephone"},
    {"7503", "Telex/Telegram/Facsimile"},
    {"7504", "Office Stationery"},
    {"7505", "Books etc."},
    {"7600", "Legal Fees"},
    {"7601", "Audit and Accountancy Fees"},
    {"7602", "Consultancy Fees"},
    {"7603", "Professional Fees"},
    {"7700", "Equipment Hire"},
    {"7701", "Office Machine Maintenance"},
    {"7800", "Repairs and Renewals"},
    {"7801", "Cleaning"},
    {"7802", "Laundry"},
    {"7803", "Premises Expenses"},
    {"7900", "Bank Interest Paid"},
    {"7901", "Bank Charges"},
    {"7902", "Currency Charges"},
    {"7903", "Loan Interest Paid"},
    {"7904", "H.P. Interest"},
    {"7905", "Credit Charges"},
    {"8000", "Depreciation", NominalRecord::Control, ControlSlot::Depreciation},
    {"8001", "Plant/Machinery Depreciation"},
    {"8002", "Furniture/Fitting Depreciation"},
    {"8003", "Vehicle Depreciation"},
    {"8004", "Office Equipment Depreciation"},
    {"8100", "Bad Debt Write Off", NominalRecord::Control, ControlSlot::BadDebts},
    {"8102", "Bad Debt Provision"},
    {"8200", "Donations"},
    {"8201", "Subscriptions"},
    {"8202", "Clothing Costs"},
    {"8203", "Training Costs"},
    {"8204", "Insurance"},
    {"8205", "Refreshments"},
    {"9998", "Suspense Account", NominalRecord::Control, ControlSlot::Suspense},
    {"9999", "Mispostings Account", NominalRecord::Control, ControlSlot::Mispostings},
};

// The bank record gets the code of its nominal account, so one code finds both. Three accounts get
// such a record: 1200, 1210 and 1220. Petty Cash at 1230 does not, being of kind Control.
bool addBankRecord(FileTable& files, const ChartAccount& account, std::string_view companyName) {
    // name is the title of the account, such as "Bank Current Account", while accountName is its
    // holder. carryCompanyName compares the holder with the company's old name, so a bank stored
    // with another holder would be passed over when the company is renamed.
    BankRecord bank{.code = Code(account.code), .name = Name(account.name), .accountName = Name(companyName)};
    bank.accountNumber = bank.sortCode = bank.nextCheque = "";
    bank.nextDeposit = bank.nextWithdrawal = kFirstSlipNumber;
    bank.address.fill(Name(""));
    // The number of the saved bank record is not passed on, because control slots hold record
    // numbers of the nominal file only.
    return static_cast<bool>(SAVERECORD(files, LedgerType::Bank, bank.code, bank));
}

}  // namespace

// DebtorsControl, for instance, gives "1100". Entries without a slot never match, and a slot that
// the table does not name gives an empty code. The view points into the constant table, so it
// stays valid.
std::string_view defaultControlCode(ControlSlot slot) {
    for (const ChartAccount& account : kAccounts)
        if (account.slot == slot) return account.code;
    return {};
}

// The order matters: a slot needs the record number of its account, which is known only once the
// account is saved, so the control record is written after all the accounts. The first failure
// ends the work and leaves what was already written, so after false the files may hold part of a
// chart.
bool SeedDefaultChart(FileTable& files, std::string_view companyName) {
    const HeldFiles held(files, {File::Setup, File::Control, File::Categories, File::NominalIndex, File::Nominal},
                         OpenMode::ReadWrite);
    CompanyRecord company;
    ControlRecord control;
    // Both records are read first because they are written back whole at the end: whatever is not
    // set here, such as the tax codes in the control record, has to survive. The hold is tested
    // before either read.
    if (!held || !READREC(files[File::Setup], 1, company) || !READREC(files[File::Control], 1, control)) return false;

    for (const ChartCategory& category : kCategories) {
        const CategoryRecord record{Name(category.name), Code(category.lowest), Code(category.highest)};
        // Written by number and not appended, because the number of a category is its place in the
        // file.
        if (!WRITEREC(files[File::Categories], category.number, record)) return false;
    }
    for (const ChartAccount& account : kAccounts) {
        NominalRecord nominal{.code = Code(account.code), .name = Name(account.name), .kind = account.kind};
        const Found saved = SAVERECORD(files, LedgerType::Nominal, nominal.code, nominal);
        // The nominal account is saved first, so no bank record is made for an account that could
        // not be stored.
        if (!saved || (nominal.isBank() && !addBankRecord(files, account, companyName))) return false;

        // The slot takes the record number that the save reports, not the place in the table.
        // Account 1100 is the fourteenth entry, but nothing here counts on its being record 14.
        // FindControlAccount later compares these numbers.
        if (account.slot) control.slot(*account.slot) = saved.record;
        // Unlike a slot, these defaults hold the code itself: customers and stock items both start
        // with 4000.
        if (account.slot == ControlSlot::DefaultSales)
            company.customerDefaults.nominal = company.stockDefaults.nominal = account.code;
    }
    company.supplierDefaults.nominal = kDefaultPurchasesCode;
    // As these writes come last, a failure among the accounts leaves the stored control record
    // without any of the new slots. The company record is written only if the control record was.
    return WRITEREC(files[File::Control], 1, control) && WRITEREC(files[File::Setup], 1, company);
}

}  // namespace app
