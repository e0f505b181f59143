/*
 * Builds the dialogs that list a ledger's reports and those in which the columns of a report are
 * ticked. reportsDialog gives the frame and buttons, to which ledgerReports adds a list and the
 * choice of output. selectionEditor is the frame of the other kind, and accountSelectionEditor
 * fills it with tick boxes for customers or suppliers. The position of a choice fixes both the id
 * of its box and the field that holds the tick, so the numbering in account_choice ties the dialog
 * to the record.
 */
#include "app/res/twins/reports.h"

#include "app/res/report_choices.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {

using records::LedgerSide;
using records::LedgerType;

// A one-line hidden list box lies under the same overlay as the visible list, so a report dialog
// has both id::ReportList and id::List. Only one report can be selected at a time.
Item reportList(std::vector<Column> columns, int lines) {
    return overlay({listView(id::ReportList, Fn::GETREPORTITEM, std::move(columns)).single().lines(lines),
                    listBox(id::List, 1).lines(1).hidden()});
}

// In the reports window the menu bar and the ranges leave none of the letters of Delete.
Dialog reportsDialog(int number, std::string_view title, LedgerType ledger, Kind kind) {
    constexpr int kNameLimit = 248;
    // The file name is kept in the dialog as a stored text with no field to type it in. The body
    // is left to the caller, which can add its own list and output.
    return Dialog(number, title, kind)
        .type(ledger)
        .handlers(Fn::REPORT_INIT, Fn::REPORT_COMMAND)
        .keeps({storedText(id::FileName, kNameLimit)})
        .buttons({button(id::New, "N&ew").card("Makes a report of your own."),
                  button(id::Edit, "Ed&it").card("Changes a report of your own."),
                  button(id::Delete, kind == Kind::Mdi ? "Delete" : "&Delete").card("Deletes a report of your own.")},
                 {ok("&Run"), close()});
}

// Passes Kind::Modal, so the Delete button keeps its access key here.
Dialog ledgerReports(int number, std::string_view title, LedgerType ledger) {
    return reportsDialog(number, title, ledger, Kind::Modal)
        .card("A report covers the accounts selected in the list, or all of them when none is.")
        .add(reportList({{"Report", text(id::ReportTitle, kNameLength).grows()}}, 8))
        .add(outputChoice());
}

// `choices` is the whole body of tick boxes. The width is read-only, as a figure to compare with
// the 135 characters that fit across the page.
Dialog selectionEditor(int number, std::string_view title, LedgerType ledger, Item choices) {
    return Dialog(number, title)
        .type(ledger)
        .handlers(Fn::REPCHECK_INIT, Fn::REPCHECK_COMMAND)
        .card("Tick the fields that the report is to show. Each becomes a column.")
        .add(std::move(choices))
        .row(
            {"Width", integer(id::SelectionWidth).readOnly(), "characters. 135 fit across upright A4 paper.", spring()})
        .buttons({button(id::ClearChoices, "C&lear")}, {ok("&Save"), cancel()});
}

Dialog accountSelectionEditor(LedgerSide side) {
    using namespace account_choice;
    const bool customers = side == LedgerSide::Customer;
    // One offset gives both the control and the field, so the customer's and the supplier's report
    // choices must each be a run in the order of account_choice. For instance box(Aged + 2, ...)
    // has the id FirstOption + Aged + 2 and is bound to the same distance from the side's first
    // field. Inserting a choice in one run alone would tie ticks to the wrong columns.
    const auto box = [&](int choice, std::string_view caption) {
        const Field first = customers ? Field::CustomerReportChoice : Field::SupplierReportChoice;
        return checkBox(id::FirstOption + choice, caption).bound(first + choice);
    };
    // The company's own words replace the captions of the address lines and the analysis fields.
    const auto thenNumbered = [&](Items boxes, int first, int count, const std::string& caption) {
        for (int n = 0; n < count; ++n) boxes.push_back(box(first + n, caption + std::to_string(n + 1)).width(14));
        return column(boxes);
    };
    const Item choices = row(
        {group("Account", thenNumbered({box(Reference, "Reference"), box(AccountName, "Name"), box(Contact, "Contact"),
                                        box(Telephone, "Telephone"), box(Fax, "Fax")},
                                       Analysis, 3, "Analysis ")),
         group("Address",
               thenNumbered({box(WholeAddress, "Whole Address").card("One column, with the lines below one another.")},
                            AddressLine, 5, "Line ")),
         group("Figures",
               column({box(Balance, "Balance"), box(CreditLimit, "Credit Limit"), box(TurnoverMonth, "Month to Date"),
                       box(TurnoverYear, "Year to Date"), box(TurnoverLastYear, "Last Year")})),
         group("Aged", column({box(Aged, "Current"), box(Aged + 1, "30-60 Days"), box(Aged + 2, "60-90 Days"),
                               box(Aged + 3, "90-120 Days"), box(Aged + 4, "Older")})),
         group("Defaults",
               column({box(Terms, "Terms"), box(DueDays, "Due Days"), box(TaxCode, "Tax Code"), box(TaxId, "Tax ID"),
                       box(DefaultNominal, "Nominal Code"), box(Department, "Department")}))});
    return customers ? selectionEditor(dlg::CustomerReportCreation, "Customer Report Creation", LedgerType::Customers,
                                       choices)
                     : selectionEditor(dlg::SupplierReportCreation, "Supplier Report Creation", LedgerType::Suppliers,
                                       choices);
}

}  // namespace app::res
