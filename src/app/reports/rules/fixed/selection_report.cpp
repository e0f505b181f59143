/*
 * Builds a ledger listing from the fields that the user has chosen. accountColumns and
 * nominalColumns offer the possible fields to a Columns object, which keeps the chosen ones and
 * derives from them the table, the headings, the lines and the width, so that these agree with one
 * another. WriteLedgerSelectionReport needs the columns before it can open the report, then writes
 * a line for each account. For customers and suppliers, listAccounts first adds the aged amounts
 * and the department's name, which the record itself doesn't hold.
 */
#include "app/reports/rules/fixed/selection_report.h"

#include <functional>

#include "app/ledgers/rules/ageing.h"
#include "app/ledgers/rules/budgets.h"
#include "app/res/report_choices.h"
#include "app/res/texts/report_pages.h"
#include "app/shell/rules/code_lists.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/labels.h"

using namespace records;

namespace app {
namespace {

using utils::amountText;

constexpr int kCodeWidth = 7;
constexpr int kNameWidth = 31;
constexpr int kAmountWidth = 11;
constexpr int kLeastLineWidth = 80;

// A customer or supplier, with what the report works out about it.
struct Account : CustomerSupplierRecord {
    // Worked out only when an aged column is chosen. Otherwise it stays as created, and
    // listAccounts counts on that state being complete.
    AgedBalance aged;
    std::string departmentName;
};

template <class Record>
struct Column {
    int choice;
    std::string heading;
    bool numeric;
    // In characters, without the single blank that follows the column.
    int width;
    std::function<std::string(const Record&)> value;
};

// Collects the columns of the fields that are chosen, in the order in which they are offered.
template <class Record>
class Columns {
public:
    explicit Columns(FieldChoices choices) : choices_(choices) {}

    // A choice past the end of the list counts as not chosen, so a shorter list is valid input.
    bool chosen(int choice) const { return choice < std::ssize(choices_) && choices_[choice] != 0; }
    int count() const { return std::ssize(columns_); }

    // Columns stay in the order of these calls, whatever the numbers of their choices, and the
    // table, headings and lines all follow that order.
    void offer(Column<Record> column) {
        if (chosen(column.choice)) columns_.push_back(std::move(column));
    }
    // `field` is a member of the record, or a function of it.
    void text(int choice, std::string heading, int width, auto field) {
        // The field is copied into the column, which is used after this call has returned;
        // std::invoke takes a pointer to a member and a function alike.
        offer({choice, heading, false, width, [=](const Record& r) { return std::string(std::invoke(field, r)); }});
    }
    void amount(int choice, std::string heading, auto field) {
        offer(
            {choice, heading, true, kAmountWidth, [=](const Record& r) { return amountText(std::invoke(field, r)); }});
    }

    int width() const {
        int width = 0;
        for (const auto& column : columns_) width += column.width + 1;
        return width;
    }

    // A text column is placed by its start and an amount by its end. A code, a name and an amount,
    // 7, 31 and 11 wide, start at 0, 8 and 40, so the amount ends at 51. The next start would be
    // 52, and the line ends at 80, the least width.
    std::vector<print::ReportColumn> table() const {
        std::vector<print::ReportColumn> table;
        int start = 0;
        for (const auto& column : columns_) {
            table.push_back(column.numeric ? amountColumn(start + column.width, column.width)
                                           : textColumn(start, column.width));
            start += column.width + 1;
        }
        table.push_back(endColumn(std::max(start, kLeastLineWidth)));
        return table;
    }

    ReportLine headings() const {
        ReportLine line;
        for (const auto& column : columns_) line.text(column.heading);
        return line;
    }

    ReportLine lineOf(const Record& record) const {
        ReportLine line;
        for (const auto& column : columns_) line.text(column.value(record));
        return line;
    }

private:
    FieldChoices choices_;
    std::vector<Column<Record>> columns_;
};

// The choices of address lines, analysis fields and aged periods are runs of consecutive numbers,
// so a run needs as many numbers as there are labels or periods, or it would meet the next choice.
Columns<Account> accountColumns(const CompanyRecord& company, LedgerType ledger, FieldChoices choices) {
    using namespace account_choice;
    using A = const Account&;
    // Each as wide as its column, so that a text copy of the report lines them up over the amounts.
    constexpr const char* kAgedHeadings[kAgedPeriods] = {
        msg::SelectionAgedCurrentHeading.text, msg::SelectionAged30Heading.text, msg::SelectionAged60Heading.text,
        msg::SelectionAged90Heading.text, msg::SelectionAgedOlderHeading.text};
    const auto& defaults = ledger == LedgerType::Customers ? company.customerDefaults : company.supplierDefaults;

    Columns<Account> columns(choices);
    columns.text(Reference, msg::SelectionAccountHeading.text, kCodeWidth, &Account::reference);
    columns.text(AccountName, msg::SelectionNameHeading.text, kNameWidth, &Account::name);
    for (int n = 0; n < std::ssize(company.addressLabels); ++n)
        columns.text(AddressLine + n, company.addressLabels[n].str(), kNameWidth, [n](A a) { return a.address[n]; });
    columns.text(Contact, msg::SelectionContactHeading.text, kNameWidth, &Account::contact);
    columns.text(Telephone, msg::SelectionTelephoneHeading.text, kNameWidth, &Account::telephone);
    columns.text(Fax, msg::SelectionFaxHeading.text, kNameWidth, &Account::fax);
    for (int n = 0; n < std::ssize(defaults.analysisLabels); ++n)
        columns.text(Analysis + n, defaults.analysisLabels[n].str(), kNameWidth, [n](A a) { return a.analysis[n]; });
    columns.amount(Balance, msg::SelectionBalanceHeading.text, &Account::balance);
    columns.amount(CreditLimit, msg::SelectionCreditLimitHeading.text, &Account::creditLimit);
    columns.amount(TurnoverMonth, msg::SelectionTurnoverMonthHeading.text, &Account::turnoverMonth);
    columns.amount(TurnoverYear, msg::SelectionTurnoverYearHeading.text, &Account::turnoverYear);
    columns.amount(TurnoverLastYear, msg::SelectionLastYearHeading.text, &Account::turnoverLastYear);
    columns.text(Terms, msg::SelectionTermsHeading.text, 15, &Account::terms);
    // As wide as its heading: two places would have the heading print over the column before it.
    columns.offer({DueDays, msg::SelectionDueDaysHeading.text, true, 8, [](A a) { return std::to_string(a.dueDays); }});
    columns.offer({TaxCode, msg::SelectionTaxCodeHeading.text, true, 4, [](A a) { return TaxCodeLabel(a.taxCode); }});
    for (int n = 0; n < kAgedPeriods; ++n)
        columns.amount(Aged + n, kAgedHeadings[n], [n](A a) { return a.aged.periods[n]; });
    columns.text(TaxId, msg::SelectionTaxIdHeading.text, kNameWidth, &Account::taxId);
    columns.text(DefaultNominal, msg::SelectionNominalHeading.text, kCodeWidth, &Account::defaultNominal);
    // Department 3 with the name Sales gives "3 Sales"; without a name, the number and the blank
    // remain.
    columns.text(Department, msg::SelectionDepartmentHeading.text, kNameWidth,
                 [](A a) { return std::to_string(a.department) + " " + a.departmentName; });
    // Only the first line goes in the account's row. This column must be offered last, because
    // writeRestOfAddress puts the other lines under the last column.
    columns.text(WholeAddress, msg::SelectionAddressHeading.text, kNameWidth, [](A a) { return a.address[0]; });
    return columns;
}

Columns<NominalRecord> nominalColumns(FieldChoices choices) {
    using namespace nominal_choice;
    using N = const NominalRecord&;
    Columns<NominalRecord> columns(choices);
    columns.text(AccountCode, msg::SelectionAccountHeading.text, kCodeWidth, &NominalRecord::code);
    columns.text(AccountName, msg::SelectionNameHeading.text, kNameWidth, &NominalRecord::name);
    columns.amount(Balance, msg::SelectionBalanceHeading.text, &NominalRecord::balance);
    columns.amount(BroughtForward, msg::SelectionBroughtForwardHeading.text, [](N a) { return a.periods.front(); });
    // The figure brought forward takes the first place in periods, so month 1 is at 1 and month 12
    // at 12. The budgets have no such place, and their month 1 is at 0.
    for (int n = 0; n < kMonthsInYear; ++n)
        columns.amount(Period + n, msg::SelectionPeriodHeading.text + std::to_string(n + 1),
                       [n](N a) { return a.periods[n + 1]; });
    columns.amount(PeriodTotal, msg::SelectionPeriodTotalHeading.text, [](N a) { return sumOf(a.periods); });
    for (int n = 0; n < kMonthsInYear; ++n)
        columns.amount(Budget + n, msg::SelectionBudgetHeading.text + std::to_string(n + 1),
                       [n](N a) { return a.budgets[n]; });
    columns.amount(BudgetTotal, msg::SelectionBudgetTotalHeading.text, [](N a) { return sumOf(a.budgets); });
    return columns;
}

// Under the first line, which is in the last column.
void writeRestOfAddress(ReportWriter& report, const Address& address, int columnCount) {
    // The first line is already in the account's row. With four columns chosen, three are skipped;
    // empty address lines leave no gap.
    for (const Name& line : std::span(address).subspan(1))
        if (!line.blank()) report.detail(ReportLine().skip(columnCount - 1).text(line));
    report.blank();
}

Outcome listAccounts(const ReportJob& job, ReportWriter& report, LedgerType ledger, const Columns<Account>& columns,
                     const ChosenRecords& accounts) {
    const LedgerSide side = sideOfLedger(ledger);
    // Read once for the whole report, even if the department column isn't chosen; a failure here
    // ends the report before its first account.
    const auto departments = readCodeList(job.books, CodeList::Departments);
    if (!departments) return readFailure(job.books, DataFile::Departments);
    // Ageing needs the account's postings, so it is done only if at least one aged column is
    // wanted.
    bool ages = false;
    for (int n = 0; n < kAgedPeriods; ++n) ages = ages || columns.chosen(account_choice::Aged + n);
    // A file for another program to read has one line for each account.
    const bool addressBlock = columns.chosen(account_choice::WholeAddress) && !job.output.file;

    return forEachChosen<CustomerSupplierRecord>(job, ledger, accounts, [&](const CustomerSupplierRecord& record) {
        Account account{record};
        if (ages) account.aged = AgeAccountItems(job.books, side, record);
        // Ageing that couldn't be completed stops the report, so that no account is listed with
        // only part of its amounts.
        if (!account.aged.complete) return readFailure(job.books, DataFile::Postings);
        // A department number outside the list leaves the name empty, and the account is still
        // listed.
        if (record.department >= 0 && record.department < std::ssize(*departments))
            account.departmentName = (*departments)[record.department].name;

        report.detail(columns.lineOf(account));
        if (addressBlock) writeRestOfAddress(report, record.address, columns.count());
        return done();
    });
}

}  // namespace

Outcome WriteLedgerSelectionReport(const ReportJob& job, LedgerType ledger, FieldChoices choices,
                                   std::string_view fileName, const ChosenRecords& accounts) {
    // Both kinds of ledger go through the same steps: table, headings, lines, finish. Only the
    // title, the columns and the walk that writes the lines differ.
    const auto write = [&](std::string_view title, const auto& columns, const auto& list) {
        ReportWriter report(job.books, job.path, {"Reports", fileName, columns.table()});
        if (!report) return report.finish();
        beginReport(job, report, title).columnHeadings(columns.headings()).blank().blank();
        return finishReport(report, list(report));
    };
    if (ledger == LedgerType::Nominal) {
        const auto columns = nominalColumns(choices);
        return write(msg::NominalSelectionTitle.text, columns, [&](ReportWriter& report) {
            const auto list = [&](const NominalRecord& account) { report.detail(columns.lineOf(account)); };
            return forEachChosen<NominalRecord>(job, ledger, accounts, list);
        });
    }
    const auto columns = accountColumns(job.books.company, ledger, choices);
    return write((ledger == LedgerType::Customers ? msg::CustomerSelectionTitle : msg::SupplierSelectionTitle).text,
                 columns, [&](ReportWriter& report) { return listAccounts(job, report, ledger, columns, accounts); });
}

// Adds up the chosen columns, with one blank after each, without writing a report. The least line
// width doesn't enter into it, so a few narrow columns give less than 80.
int selectionWidth(const CompanyRecord& company, LedgerType ledger, FieldChoices choices) {
    return ledger == LedgerType::Nominal ? nominalColumns(choices).width()
                                         : accountColumns(company, ledger, choices).width();
}

}  // namespace app
