/*
 * Fills the data files of a new company: it empties every file, writes the first records and then
 * seeds the chart of accounts. The functions named new... only build records in memory;
 * writeFirstRecords puts them on disk. The first step that fails ends the work and leaves the
 * files half made, so the caller has to clear them away, as companies.cpp does by removing the
 * folder.
 */
#include "app/shell/rules/company_files.h"

#include <algorithm>

#include "app/res/texts/company.h"
#include "app/shell/rules/passwords.h"
#include "kit/recfile/writer_check.h"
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
// These are indexes into the control record's taxCodes, used without a check, so each must stay
// below kTaxCodeCount.
constexpr int kEuropeanTaxCodes[] = {4, 7, 8};

// Count comes from the field alone. Too many texts do not compile, but too few do, and the
// remaining fields are then set to empty text.
template <class Field, std::size_t Count>
void setAll(std::array<Field, Count>& fields, const std::array<std::string_view, Count>& texts) {
    std::ranges::copy(texts, fields.begin());
}

AccountDefaults newAccountDefaults() {
    AccountDefaults defaults;
    setAll(defaults.analysisLabels,
           {msg::DefaultAnalysis1Label.text, msg::DefaultAnalysis2Label.text, msg::DefaultAnalysis3Label.text});
    defaults.terms = "";
    defaults.taxCode = kStandardTaxCode;
    return defaults;
}

// Fields not assigned here keep what CompanyRecord itself starts with. As `initialised` is set,
// InitSetupDefaults leaves such a record as it is.
CompanyRecord newCompanyRecord() {
    CompanyRecord company;
    company.mark = CompanyRecord::kMark;
    company.initialised = true;
    company.name = "";
    company.address.fill(Name(""));
    // The field holds a password in its stored form, so even an empty one goes through
    // storedPassword.
    company.password = storedPassword("");
    setAll(company.addressLabels,
           {msg::DefaultStreet1Label.text, msg::DefaultStreet2Label.text, msg::DefaultTownLabel.text,
            msg::DefaultCountyLabel.text, msg::DefaultPostCodeLabel.text});
    company.customerDefaults = company.supplierDefaults = newAccountDefaults();
    company.stockDefaults.units = "";
    company.stockDefaults.taxCode = kStandardTaxCode;
    company.output.display = true;

    ScreenOptions& screen = company.screenOptions;
    screen.updateOptions.fill(1);
    screen.toolbarCards = screen.dialogCards = screen.controlCards = screen.look3d = 1;
    company.outstandingItemsOnly = 1;
    company.criteria.customers.allAccounts = company.criteria.suppliers.allAccounts = true;

    // The year is kept in one byte, as its distance from kBaseYear. A company created with
    // settings of its own has this replaced by writeDataFiles; the first company keeps it.
    company.startYear = static_cast<Byte>(platform::localTime().year - CompanyRecord::kBaseYear);
    company.wallpaper.setUnpadded(platform::joinPath(platform::programFolder(), "KEST.BMP"));
    company.wallpaperPosition = 1;
    company.wallpaperShown = company.printGraphics = true;
    setAll(company.groupTitles,
           {msg::DefaultSalesGroup.text, msg::DefaultPurchasesGroup.text, msg::DefaultDirectExpensesGroup.text,
            msg::DefaultOverheadsGroup.text, msg::DefaultFixedAssetsGroup.text, msg::DefaultCurrentAssetsGroup.text,
            msg::DefaultCurrentLiabilitiesGroup.text, msg::DefaultFinancedByGroup.text});
    return company;
}

std::vector<DepartmentRecord> newDepartments() {
    std::vector departments(kDepartmentCount, DepartmentRecord{Text<26>("")});
    // The first record is department 0, the one that stands for no department.
    departments.front().name = msg::DefaultNotApplicableDepartment.text;
    return departments;
}

std::vector<CurrencyRecord> newCurrencies() {
    const auto currency = [](std::string_view name, std::string_view country, std::string_view code) {
        return CurrencyRecord{Text<26>(name), Text<26>(country), Text<3>(code)};
    };
    // The order fixes the numbers that readCodeList gives: sterling is 1 and the peseta 12.
    // Inserting a line in the middle would renumber those after it. Greece has EL, as in VAT
    // numbers, not the ISO code GR.
    std::vector currencies{
        currency(msg::DefaultPoundSterlingCurrency.text, msg::DefaultUnitedKingdomCountry.text, "GB"),
        currency(msg::DefaultBelgiumFrancCurrency.text, msg::DefaultBelgiumCountry.text, "BE"),
        currency(msg::DefaultKronaCurrency.text, msg::DefaultDenmarkCountry.text, "DK"),
        currency(msg::DefaultFrenchFrancCurrency.text, msg::DefaultFranceCountry.text, "FR"),
        currency(msg::DefaultGermanMarkCurrency.text, msg::DefaultGermanyCountry.text, "DE"),
        currency(msg::DefaultDrachmaCurrency.text, msg::DefaultGreeceCountry.text, "EL"),
        currency(msg::DefaultPuntCurrency.text, msg::DefaultIrelandCountry.text, "IE"),
        currency(msg::DefaultLiraCurrency.text, msg::DefaultItalyCountry.text, "IT"),
        currency(msg::DefaultLuxFrancCurrency.text, msg::DefaultLuxembourgCountry.text, "LU"),
        currency(msg::DefaultGuilderCurrency.text, msg::DefaultNetherlandsCountry.text, "NL"),
        currency(msg::DefaultEscudoCurrency.text, msg::DefaultPortugalCountry.text, "PT"),
        currency(msg::DefaultPesetaCurrency.text, msg::DefaultSpainCountry.text, "ES"),
    };
    // Fills up with blank currencies to the fixed length. Were the list above longer than
    // kCurrencyCount, its end would be cut off here.
    currencies.resize(kCurrencyCount, currency("", "", ""));
    return currencies;
}

// Writes from record 1 on, so in a file just truncated these become the whole contents.
template <StoredRecord Record>
bool writeAll(FileControlBlock& file, const std::vector<Record>& all) {
    return writeRecords(file, 1, static_cast<RecordNo>(all.size()), all.data());
}

bool writeFirstRecords(FileTable& files) {
    // One such record, with nothing set, takes record 1 in each of the three item files, so items
    // themselves can start no lower than record 2.
    const DocumentItemRecord freeListHead;
    // The chain stops at the first write that fails. Files not named here stay empty at this
    // point.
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
    // The upper bound is included: codes 0 to kOutsideVatTaxCode are in use, and those above it
    // are not. Only the standard code is given a rate below.
    for (int code = 0; code <= kOutsideVatTaxCode; ++code) control.taxCodes[code].inUse = true;
    for (const int code : kEuropeanTaxCodes) control.taxCodes[code].european = true;
    control.taxCodes[kStandardTaxCode].rate = kFirstStandardRate;
    return control;
}

bool CreateCompanyFiles(FileTable& files, std::string_view companyName) {
    // Lives to the end of the function, so it covers the truncating, the first records and the
    // chart alike; none of these belongs to an action that could be undone.
    const recfile::WritingOutsideAnAction making(recfile::OutsideAnAction::NewBooks);
    // Truncating wipes whatever the files held, so the caller must already know that the folder
    // holds no one's books. The chart comes last, when the control record is in place.
    return std::ranges::all_of(files.blocks, FILETRUNCATE) && writeFirstRecords(files) &&
           SeedDefaultChart(files, companyName);
}

}  // namespace app
