/*
 * Writes the EC sales list and the list of customers' VAT registration numbers. For the first,
 * WriteEcSalesList walks the customers, and writeSalesOf prints the matching postings of each one
 * in the range and adds its total to a shared vector. writeSummary can print that vector only
 * after the walk, on a page of its own. The registration list is a single pass, whether over
 * chosen customers or all of them. Both go through a ReportWriter, so a list that is refused
 * leaves no file behind.
 */
#include "app/reports/rules/vat/customer_lists.h"

#include <cmath>

#include "app/reports/rules/report_job.h"
#include "app/res/texts/report_pages.h"
#include "app/res/texts/reports.h"
#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/vat_mark.h"
#include "kit/records/effects.h"
#include "platform/base/text.h"

using namespace records;

namespace app::vat {
namespace {

using namespace utils;
using enum TransactionType;

constexpr std::string_view kCustomerHeadings = msg::VatCustomerHeadings.text;
// Name, registration number, date and type. Lines of totals skip these to reach the debit and
// credit columns.
constexpr int kColumnsBeforeAmounts = 4;

// Holds its own copies of the name and number, as the summary is written when the walk has left
// the customer's record.
struct CustomerTotal {
    Name name;
    Name taxId;
    double total = 0;
};

// Both ends are in the range. The limits are turned into Codes first, so that like is compared
// with like.
bool isInRange(const EcSalesRange& range, const Code& customer) {
    return platform::lstrcmp(customer, Code(range.firstCustomer)) >= 0 &&
           platform::lstrcmp(customer, Code(range.lastCustomer)) <= 0;
}

bool isEcSale(const EcSalesRange& range, const PostingRecord& posting) {
    // Both dates are included. Other types of posting are passed over even when they bear the EC
    // sales code.
    return posting.taxCode == kEcSalesCode && posting.date >= range.from && posting.date <= range.to &&
           (posting.type == SI || posting.type == SC || posting.type == SD);
}

// A total of nothing stands in the credit column.
ReportLine withTotal(ReportLine line, double total) {
    // The sign chooses the column and is then dropped: 70 stands as 70 in the debit column, and
    // -25 as 25 in the credit column.
    return line.skip(isPositive(total) ? 0 : 1).amount(std::abs(total));
}

Outcome writeSalesOf(Books& books, ReportWriter& report, const EcSalesRange& range,
                     const CustomerSupplierRecord& customer, std::vector<CustomerTotal>& totals) {
    // Empty until the first matching posting, which is not the same as zero: a customer whose
    // sales and credits cancel out still gets a total line and a place in the summary.
    std::optional<double> total;
    const auto end = post::walkPostings(books.files, customer, [&](RecordNo number, const PostingRecord& posting) {
        // Ends the walk instead of passing over one posting, which relies on a customer's postings
        // being walked in rising order of number.
        if (number > range.lastPosting) return false;
        if (!isEcSale(range, posting)) return true;

        // The effect's balance gives the sign: with a balance of -1, a net of 30 becomes -30 and
        // is printed as 30 in the credit column.
        const double value = effectOf(posting.type).balance * posting.net;
        // The name and registration number stand on the customer's first line alone; later lines
        // skip those two columns.
        ReportLine line = total ? ReportLine().skip(2) : ReportLine().text(customer.name).text(customer.taxId);
        report.detail(line.date(posting.date).text(TransactionTypeCode(posting.type)).debitOrCredit(value));
        total = ROUND(total.value_or(0) + value);
        return true;
    });
    // Stopping at lastPosting is not a broken walk, so the total below is still written then.
    if (isBroken(end)) return outcomeOfWalk(books, DataFile::Postings, end);
    if (total) {
        report.blank().total(withTotal(ReportLine().skip(kColumnsBeforeAmounts), *total)).blank();
        totals.push_back({customer.name, customer.taxId, *total});
    }
    return done();
}

void writeSummary(ReportWriter& report, const std::vector<CustomerTotal>& totals) {
    report.pageBreak().columnHeadings(std::string(kCustomerHeadings) + msg::VatCustomerTotalHeadings.text).blank();
    double grandTotal = 0;
    for (const CustomerTotal& customer : totals) {
        // The two columns skipped are those of date and type, which puts the totals under the
        // amounts of the detail pages.
        report.detail(withTotal(ReportLine().text(customer.name).text(customer.taxId).skip(2), customer.total));
        accumulate(grandTotal, customer.total);
    }
    report.blank().total(withTotal(ReportLine().skip(kColumnsBeforeAmounts), grandTotal));
}

Outcome writeRegistrations(const ReportJob& job, ChosenRecords customers) {
    ReportWriter report(job.books, job.path,
                        {"Title1", "VAT_LIST.RPT", {textColumn(0, 31), textColumn(31, 31), endColumn(128)}});
    if (!report) return report.finish();

    beginReport(job, report, msg::VatRegistrationListTitle.text).columnHeadings(kCustomerHeadings).blank();
    const auto write = [&](const CustomerSupplierRecord& customer) {
        // Customers without a registration number are left out without a message.
        if (!customer.taxId.blank()) report.detail(ReportLine().text(customer.name).text(customer.taxId));
    };
    return finishReport(report,
                        forEachChosen<CustomerSupplierRecord>(job, LedgerType::Customers, std::move(customers), write));
}

}  // namespace

Outcome WriteEcSalesList(Books& books, const std::string& path, const EcSalesRange& range, Progress& progress) {
    const ReportJob job{books, path, progress};
    ReportWriter report(books, path,
                        {"Title1",
                         "EC.RPT",
                         {textColumn(0, 31), textColumn(31, 31), textColumn(62, 7), textColumn(72, 7), amountColumn(90),
                          amountColumn(105), endColumn(128)}});
    if (!report) return report.finish();

    beginReport(job, report, msg::EcSalesListTitle.text);
    report.columnHeadings(std::string(kCustomerHeadings) + msg::VatCustomerPostingHeadings.text).blank();
    std::vector<CustomerTotal> totals;
    const auto write = [&](const CustomerSupplierRecord& customer) {
        return isInRange(range, customer.reference) ? writeSalesOf(books, report, range, customer, totals) : done();
    };
    const Outcome walked = forEachChosen<CustomerSupplierRecord>(job, LedgerType::Customers, std::nullopt, write);
    // Nothing matched, so the report is given up before finish(). A walk that failed is not
    // refused here: its own outcome goes to finishReport.
    if (walked && totals.empty()) return refused(msg::NoInformation);
    writeSummary(report, totals);
    return finishReport(report, walked);
}

Outcome WriteVatRegistrationList(Books& books, const std::string& path, std::span<const RecordNo> customers,
                                 Progress& progress) {
    return writeRegistrations({books, path, progress}, std::vector(customers.begin(), customers.end()));
}

Outcome WriteVatRegistrationList(Books& books, const std::string& path, Progress& progress) {
    return writeRegistrations({books, path, progress}, std::nullopt);
}

}  // namespace app::vat
