#include "app/shell/rules/company_files.h"

#include <algorithm>

#include "app/shell/rules/passwords.h"
#include "kit/records/company.h"
#include "kit/records/control.h"
#include "kit/records/document.h"
#include "kit/records/interlock.h"
#include "platform/base/clock.h"
#include "platform/base/paths.h"

namespace app {
namespace {

using namespace records;
using namespace recfile;
using File = DataFileNumber;

constexpr double kFirstStandardRate = 17.5;
constexpr int kEuropeanTaxCodes[] = {4, 7, 8};

template <class Field, std::size_t Count>
void setAll(std::array<Field, Count>& fields, const std::array<std::string_view, Count>& texts) {
    std::ranges::copy(texts, fields.begin());
}

AccountDefaults newAccountDefaults() {
    AccountDefaults defaults;
    setAll(defaults.analysisLabels, {"Analysis1", "Analysis2", "Analysis3"});
    defaults.terms = "";
    defaults.taxCode = kStandardTaxCode;
    return defaults;
}

CompanyRecord newCompanyRecord() {
    CompanyRecord company;
    company.mark = CompanyRecord::kMark;
    company.initialised = true;
    company.name = "";
    company.address.fill(Name(""));
    company.password = storedPassword("");
    setAll(company.addressLabels, {"Street1", "Street2", "Town", "County", "Post Code"});
    company.customerDefaults = company.supplierDefaults = newAccountDefaults();
    company.stockDefaults.units = "";
    company.stockDefaults.taxCode = kStandardTaxCode;
    company.output.display = true;

    ScreenOptions& screen = company.screenOptions;
    screen.updateOptions.fill(1);
    screen.toolbarCards = screen.dialogCards = screen.controlCards = screen.look3d = 1;
    company.outstandingItemsOnly = 1;
    company.criteria.customers.allAccounts = company.criteria.suppliers.allAccounts = true;

    company.startYear = static_cast<Byte>(platform::localTime().year - CompanyRecord::kBaseYear);
    company.wallpaper.setUnpadded(platform::joinPath(platform::programFolder(), "KEST.BMP"));
    company.wallpaperPosition = 1;
    company.wallpaperShown = company.printGraphics = true;
    setAll(company.groupTitles, {"Sales", "Purchases", "Direct Expenses", "Overheads", "Fixed Assets", "Current Assets",
                                 "Current Liabilities", "Financed By"});
    return company;
}

std::vector<DepartmentRecord> newDepartments() {
    std::vector departments(kDepartmentCount, DepartmentRecord{Text<26>("")});
    departments.front().name = "***  Not Applicable ***";
    return departments;
}

std::vector<CurrencyRecord> newCurrencies() {
    const auto currency = [](std::string_view name, std::string_view country, std::string_view code) {
        return CurrencyRecord{Text<26>(name), Text<26>(country), Text<3>(code)};
    };
    std::vector currencies{
        currency("Pound Sterling", "United Kingdom", "GB"),
        currency("Belgium Franc", "Belgium", "BE"),
        currency("Krona", "Denmark", "DK"),
        currency("French Franc", "France", "FR"),
        currency("German Mark", "Germany", "DE"),
        currency("Drachma", "Greece", "EL"),
        currency("Punt", "Ireland", "IE"),
        currency("Lira", "Italy", "IT"),
        currency("Lux. Franc", "Luxembourg", "LU"),
        currency("Guilder", "Netherlands", "NL"),
        currency("Escudo", "Portugal", "PT"),
        currency("Peseta", "Spain", "ES"),
    };
    currencies.resize(kCurrencyCount, currency("", "", ""));
    return currencies;
}

template <StoredRecord Record>
bool writeAll(FileControlBlock& file, const std::vector<Record>& all) {
    return writeRecords(file, 1, static_cast<RecordNo>(all.size()), all.data());
}

bool writeFirstRecords(FileTable& files) {
    const DocumentItemRecord freeListHead;
    return WRITEREC(files[File::Setup], 1, newCompanyRecord()) &&
           WRITEREC(files[File::Control], 1, newControlRecord()) &&
           writeAll(files[File::Categories],
                    std::vector(kCategoryCount, CategoryRecord{Name(""), Code(""), Code("")})) &&
           writeAll(files[File::StockCategories],
                    std::vector(kStockCategoryCount, StockCategoryRecord{Text<26>("")})) &&
           writeAll(files[File::Departments], newDepartments()) && writeAll(files[File::Currencies], newCurrencies()) &&
           WRITEREC(files[File::InvoiceItems], 1, freeListHead) &&
           WRITEREC(files[File::SalesOrderItems], 1, freeListHead) &&
           WRITEREC(files[File::PurchaseOrderItems], 1, freeListHead) &&
           WRITEREC(files[File::Queue], 1, InterlockRecord{.state = InterlockState::Free});
}

}  // namespace

ControlRecord newControlRecord() {
    ControlRecord control;
    for (int code = 0; code <= kOutsideVatTaxCode; ++code) control.taxCodes[code].inUse = true;
    for (const int code : kEuropeanTaxCodes) control.taxCodes[code].european = true;
    control.taxCodes[kStandardTaxCode].rate = kFirstStandardRate;
    return control;
}

bool CreateCompanyFiles(FileTable& files, std::string_view companyName) {
    return std::ranges::all_of(files.blocks, FILETRUNCATE) && writeFirstRecords(files) &&
           SeedDefaultChart(files, companyName);
}

}  // namespace app
