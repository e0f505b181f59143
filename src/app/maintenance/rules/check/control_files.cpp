// The checks of the company and control records, and of the small reference files.

#include "app/maintenance/rules/check/check.h"
#include "app/res/texts/medic.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

using platform::format;

constexpr const char* kWrongSize = "File size is incorrect";

// Visits each record that the file should hold, and then compares the length. False when the file is missing.
template <StoredRecord Record, class Visitor>
bool checkFile(Check& check, const FixedFile& fixed, Flag ifDamaged, Visitor visit) {
    // A missing file is logged under the same flag as a damaged one.
    if (!check.exists(fixed.file, ifDamaged)) return false;
    recfile::FileControlBlock& file = check.books[fixed.file];
    Subject about(check, fixed.file);

    // Records are numbered from 1. Reading stops at the first that fails, so a file cut short
    // gives one error and not one for each record it lacks.
    for (RecordNo number = 1; number <= fixed.records; ++number) {
        Record record;
        if (!READREC(file, number, record)) {
            about.error(ifDamaged, kWrongSize);
            break;
        }
        visit(about, number, record);
    }
    // Only extra length is reported here, because the loop has already met a file that is too
    // short. A size that cannot be learned counts as 0 and so raises nothing.
    const long long length = holdForReading(file)->size().value_or(0);
    const long long expected = static_cast<long long>(sizeof(Record)) * fixed.records;
    if (length > expected)
        about.warning(fixed.tooLong, "File is %lld bytes long (should be %lld bytes)", length, expected);
    return true;
}

void checkFinancialYear(const Subject& about, const CompanyRecord& company, DateNumber today) {
    const utils::DateComponents now = utils::DATENUMBERTOCOMPONENTS(today);
    // Months run on from the start of startYear, so a date in the following year counts 12 more.
    // With a firstMonth of 3, the values 3 to 15 pass, both ends included.
    const int month = now.month + kMonthsInYear * (now.year - company.startYear);
    if (month < company.firstMonth || month > company.firstMonth + kMonthsInYear)
        about.comment("Financial Year start is %s %d", std::string(utils::monthName(company.firstMonth + 1)).c_str(),
                      CompanyRecord::kBaseYear + company.startYear);
}

void checkSetup(Check& check) {
    const auto checkFields = [&](Subject& about, RecordNo, CompanyRecord& company) {
        // The record just read replaces the one in books, so what uses books afterwards sees what
        // the file holds.
        check.books.company = company;
        about.text(company.name, "Company name");
        about.lines(company.address, "Company address line");
        about.storedText(company.password, "Company password");

        // The three sets of defaults each get their own Subject, so that the same field names can
        // be told apart in the messages.
        Subject customers(check, DataFile::Setup, "Sales Ledger default");
        Subject suppliers(check, DataFile::Setup, "Purchase Ledger default");
        Subject stock(check, DataFile::Setup, "Stock default");
        visitFields(customers, company.customerDefaults);
        visitFields(suppliers, company.supplierDefaults);
        visitFields(stock, company.stockDefaults);
        checkFinancialYear(about, company, check.today);
    };
    // False means that the file is missing, not that its contents are wrong. The alert comes on
    // top of the logged error, and the check goes on.
    if (!checkFile<CompanyRecord>(check, kSetupFile, Flag::None, checkFields))
        check.progress.alert(msg::WrongDataFolder);
}

void checkControl(Check& check) {
    const auto checkTaxCodes = [&](Subject&, RecordNo, const ControlRecord& control) {
        // The copy in books is what the lines after checkFile and the test for corrupt data in
        // CheckControlFiles look at, so it has to be made here.
        check.books.control = control;
        for (int code = 0; code < kTaxCodeCount; ++code) {
            const TaxCodeEntry& entry = control.taxCodes[code];
            const Subject about(check, DataFile::Control, format("Tax Code T%d", code));
            about.CheckDouble(entry.rate, "rate");
            // An unused code with a rate of zero is normal and passes; only a rate left behind on
            // it is worth a comment.
            if (!entry.inUse && !utils::isZero(entry.rate)) about.comment("has a rate but marked as not in use");
            if (!entry.inUse && entry.european) about.comment("is European rate but marked as not in use");
        }
    };
    const bool exists = checkFile<ControlRecord>(check, kControlFile, Flag::ControlFileDamaged, checkTaxCodes);

    // Nothing may be posted until the record has been read again.
    Link& lastPosting = check.books.control.lastPosting;
    // At kMostPostings the number leaves no room for another posting. This happens when the file
    // is missing, or when it is damaged and gave no last posting; a number that was read in spite
    // of damage is kept. Only the copy in memory changes, not the file.
    if (!exists || (check.findings.flags[Flag::ControlFileDamaged] && lastPosting == 0)) lastPosting = kMostPostings;
}

void checkCategories(Check& check) {
    checkFile<CategoryRecord>(check, kCategoryFile, Flag::None, [](Subject& about, RecordNo, CategoryRecord& category) {
        about.text(category.name, "Category name");
        about.text(category.lowest, "Category range lower limit");
        about.text(category.highest, "Category range higher limit");

        const std::string name = category.name.str();
        // The limits are compared as text and not as numbers. Equal limits are a valid range of
        // one code.
        if (category.lowest.view() > category.highest.view())
            about.comment("Invalid account range for '%s'", name.c_str());
        // An entry with neither limits nor a name is simply unused, so this test and the next pass
        // over it; each reports one half without the other.
        if (!category.lowest.blank() && name.empty())
            about.comment("Account range '%s' to '%s' with no category name", category.lowest.str().c_str(),
                          category.highest.str().c_str());
        if (category.lowest.blank() && !name.empty()) about.comment("Category '%s' has no account range", name.c_str());
    });
}

void checkDepartments(Check& check) {
    const auto checkName = [](Subject& about, RecordNo number, DepartmentRecord& department) {
        // Departments count from 0 while records count from 1, so record 1 is reported as
        // "Department 0 name". Currencies and stock categories are reported by their record
        // number.
        about.text(department.name, {format("Department %d name", number - 1)});
    };
    checkFile<DepartmentRecord>(check, kDepartmentFile, Flag::None, checkName);
}

void checkCurrencies(Check& check) {
    const auto checkNames = [](Subject& about, RecordNo number, CurrencyRecord& currency) {
        about.text(currency.name, {format("Currency %d name", number)});
        about.text(currency.country, {format("Currency %d country", number)});
        about.text(currency.countryCode, {format("Currency %d EC member", number)});
    };
    checkFile<CurrencyRecord>(check, kCurrencyFile, Flag::None, checkNames);
}

}  // namespace

bool CheckControlFiles(Check& check) {
    // checkSetup and checkControl fill books.company and books.control. The test at the end of
    // this function reads the latter, so checkControl has to run before it.
    constexpr std::array kChecks{checkSetup, checkControl, checkCategories, checkDepartments, checkCurrencies};

    check.progress.stage("Checking Control Files");
    int step = 0;
    for (const auto checkOneFile : kChecks) {
        // The user can cancel before each file but not within one. Problems logged up to then stay
        // logged.
        if (!check.progress.step(++step, std::ssize(kChecks))) return false;
        checkOneFile(check);
    }
    if (check.books.control.dataCorrupt != 0)
        Subject(check, DataFile::Control).error(Flag::DataCorrupt, "Data files marked as corrupt");
    return true;
}

void checkStockCategories(Check& check) {
    // This file is not among kChecks, so the check of it runs only where this function is called.
    const auto checkName = [](Subject& about, RecordNo number, StockCategoryRecord& category) {
        about.text(category.name, {format("Stock category %d name", number)});
    };
    checkFile<StockCategoryRecord>(check, kStockCategoryFile, Flag::None, checkName);
}

}  // namespace app::medic
