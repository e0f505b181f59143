/*
 * Ties the report names offered for a ledger to the functions that write them, and runs the
 * reports that users have defined themselves. Small adapters give the writers one signature,
 * taking a job and the dialog, and fetch what each writer needs: ranges typed into the dialog, or
 * records chosen in an open ledger window. The dialog's type says which ledger it serves, and that
 * decides the table returned, the window consulted and the kind of user-defined report.
 */
#include "app/reports/dialogs/fixed/report_table.h"

#include <map>

#include "app/reports/rules/fixed/account_lists.h"
#include "app/reports/rules/fixed/audit_trail.h"
#include "app/reports/rules/fixed/bank_statement.h"
#include "app/reports/rules/fixed/day_books.h"
#include "app/reports/rules/fixed/history_report.h"
#include "app/reports/rules/fixed/order_reports.h"
#include "app/reports/rules/fixed/selection_report.h"
#include "app/reports/rules/generator/run.h"
#include "app/reports/rules/vat/customer_lists.h"
#include "app/res/ids/reports.h"
#include "app/res/texts/reports.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/file_choosers.h"
#include "app/shell/dialogs/selection.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

PostingRanges rangesIn(Form dialog) {
    // Reads a pair of fields, so the control for the end of a range must have the id that follows
    // the one for its start.
    const auto codes = [&](int from) { return CodeRange{Code(dialog.text(from)), Code(dialog.text(from + 1))}; };
    return {.fromDate = dateIn(dialog, id::FromDate),
            .toDate = dateIn(dialog, id::ToDate),
            .firstPosting = dialog.number(id::FirstPosting),
            .lastPosting = dialog.number(id::LastPosting),
            .customers = codes(id::CustomerRange),
            .suppliers = codes(id::SupplierRange),
            .nominal = codes(id::NominalRange)};
}

// What is chosen in the window of the dialog's ledger, if that is open.
ChosenRecords chosenFor(Form dialog) {
    // A window counts only if it belongs to the dialog's ledger and is open. Otherwise the result
    // is nullopt, which tells a writer that there is no choice to go by, as opposed to a list of
    // records.
    for (const int window : {dlg::Customers, dlg::Suppliers, dlg::Nominal, dlg::SalesOrders, dlg::PurchaseOrders})
        if (ledgerOfWindow(window) == ledgerOfReports(dialog) && findDialog(window)) return chosenRecords(window);
    return std::nullopt;
}

// The writer is a template argument, so each use is a plain function that needs no captured state
// and can stand in a constexpr table entry.
template <auto write>
Outcome ofAccounts(const ReportJob& job, Form dialog) {
    return write(job, ledgerOfReports(dialog), chosenFor(dialog));
}

template <TransactionType kind>
Outcome dayBook(const ReportJob& job, Form dialog) {
    return WriteDayBookReport(job, kind, rangesIn(dialog));
}

template <OrderReport which>
Outcome orders(const ReportJob& job, Form dialog) {
    return WriteOrderReport(job, which, chosenFor(dialog));
}

Outcome auditTrail(const ReportJob& job, Form dialog) {
    // Read at each run, so a changed setting takes effect with the next report. Without the
    // setting the default of 0 hides the links.
    const bool links = GetPrivateProfileInt(kSettingsSection, "Audit", 0) != 0;
    return WriteAuditTrailReport(job, rangesIn(dialog), links ? ChainLinks::Shown : ChainLinks::Hidden);
}

Outcome bankStatement(const ReportJob& job, Form) {
    // Asks the bank window directly, because chosenFor does not look at it.
    return WriteBankStatementReport(job, chosenRecords(dlg::Bank));
}

Outcome ecSalesList(const ReportJob& job, Form dialog) {
    const PostingRanges ranges = rangesIn(dialog);
    // The list takes the customer codes as text, so the range read from the dialog is converted
    // here.
    const vat::EcSalesRange range{ranges.fromDate, ranges.toDate, ranges.lastPosting, ranges.customers.from.str(),
                                  ranges.customers.to.str()};
    return vat::WriteEcSalesList(job.books, job.path, range, job.progress);
}

Outcome vatList(const ReportJob& job, Form dialog) {
    // With a choice the list is given those customers; without one the overload that takes no
    // customers is called.
    const ChosenRecords customers = chosenFor(dialog);
    return customers ? vat::WriteVatRegistrationList(job.books, job.path, *customers, job.progress)
                     : vat::WriteVatRegistrationList(job.books, job.path, job.progress);
}

}  // namespace

LedgerType ledgerOfReports(Form dialog) {
    // The cast is unchecked, so a dialog must be opened with a LedgerType value as its type. A
    // value with no entry in the table gives an empty list of reports.
    return static_cast<LedgerType>(dialog.type());
}

const std::vector<FixedReport>& FixedReportTable(LedgerType ledger) {
    using enum TransactionType;
    constexpr FixedReport kBalances{"Balances", ofAccounts<WriteBalancesReport>};
    constexpr FixedReport kActivity{"Activity", ofAccounts<WriteHistoryReport>};
    // One writer serves three ledgers, which differ in the title shown; ofAccounts passes it the
    // ledger.
    constexpr auto kList = ofAccounts<WriteAccountListReport>;

    // Both objects are static, so the reference returned stays valid after the call. They are
    // built the first time the function runs.
    static const std::vector<FixedReport> kNone;
    static const std::map<LedgerType, std::vector<FixedReport>> kTable{
        {LedgerType::Reports,
         {{"Audit Trail", auditTrail},
          {"Customer Invoices", dayBook<SI>},
          {"Customer Credits", dayBook<SC>},
          {"Customer Discounts", dayBook<SD>},
          {"Supplier Invoices", dayBook<PI>},
          {"Supplier Credits", dayBook<PC>},
          {"Supplier Discounts", dayBook<PD>},
          {"Deposits Report", dayBook<BR>},
          {"Payments Report", dayBook<BP>},
          {"Nominal Ledger Entries", dayBook<JD>},
          {"Cash Receipts", dayBook<CR>},
          {"Cash Payments", dayBook<CP>},
          {"EC Sales List", ecSalesList}}},
        {LedgerType::Customers, {kBalances, kActivity, {"Customer List", kList}, {"VAT List", vatList}}},
        {LedgerType::Suppliers, {kBalances, kActivity, {"Supplier List", kList}}},
        {LedgerType::Nominal, {kBalances, kActivity, {"Nominal List", kList}}},
        {LedgerType::Bank, {{"Bank Statement", bankStatement}}},
        {LedgerType::SalesOrders,
         {{"Back Orders", orders<OrderReport::BackOrders>},
          {"Outstanding Orders", orders<OrderReport::OutstandingSales>},
          {"Despatched Orders", orders<OrderReport::Despatched>}}},
        {LedgerType::PurchaseOrders,
         {{"Outstanding Orders", orders<OrderReport::OutstandingPurchases>},
          {"Delivered Orders", orders<OrderReport::Delivered>}}},
    };
    // The test comes first because at throws for a ledger that is not in the map.
    return kTable.contains(ledger) ? kTable.at(ledger) : kNone;
}

Outcome writeOwnReport(const ReportJob& job, Form dialog, const std::string& name) {
    switch (const LedgerType ledger = ledgerOfReports(dialog)) {
        case LedgerType::Customers:
        case LedgerType::Suppliers:
        case LedgerType::Nominal: {
            // A span owns no storage, so reading the file replaces the choices held for this
            // ledger elsewhere. If the read fails, no report is written from them.
            const std::span<char> choices = selectionBytes(ledger);
            const Outcome read = readInto(choices, selectionFiles(ledger).pathOf(pathFromText(name)));
            if (!read) return read;
            return WriteLedgerSelectionReport(job, ledger, choices, pathFromText(name) + ".rpt", chosenFor(dialog));
        }
        case LedgerType::Reports:
            // Here the name leads to a report definition, which takes its ranges from the dialog
            // instead of records chosen in a window.
            return generator::RunReportDefinition(
                job.books,
                {pathFromText(name), formatted(msg::OwnReportTitle, name.c_str()), job.path, rangesIn(dialog)},
                job.progress);
        // The remaining ledgers have no reports of the user's own.
        default: return refused(msg::NoInformation);
    }
}

}  // namespace app
