/*
 * Fills and reads controls that many dialogs have in common, and decides when a dialog may close.
 * Titles and output buttons come from tables that the functions walk, so another one needs only
 * another row. Labels and button states are worked out from the company record and the user's
 * rights at the time of the call. For closing, closesWithoutStaying relies on staysWithUnsavedWork
 * to put the question, and editListRow marks a list as modified after an accepted edit.
 */
#include "app/shell/dialogs/dialog_helpers.h"

#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/rules/labels.h"
#include "dentry/fields.h"
#include "platform/controls/list_box.h"
#include "platform/window/dialog.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

struct Title {
    int dialog;
    std::string_view text;
};

// A dialog without a row keeps the title it already has. The search does not stop at a match, so
// of two rows for one dialog the later would win.
constexpr Title kTitles[] = {
    {dlg::CustomerStatement, "Customer Statement"},
    {dlg::BankStatement, "Bank Statement"},
    {dlg::CashStatement, "Cash Statement"},
    {dlg::ProfitAndLoss, "Profit & Loss"},
    {dlg::BudgetReport, "Budget Report"},
    {dlg::MonthEnd, "Month End"},
    {dlg::YearEnd, "Year End"},
    {dlg::Reconfiguration, "Reconfiguration"},
    {dlg::MonthEndConfirm, "Month End"},
    {dlg::YearEndConfirm, "Year End"},
    {dlg::UpdateLedgers, "Update Ledgers"},
    {dlg::CustomerReports, "Customer Reports"},
    {dlg::SupplierReports, "Supplier Reports"},
    {dlg::NominalReports, "Nominal Reports"},
    {dlg::ProductReports, "Product Reports"},
    {dlg::SalesOrderReports, "Sales Reports"},
    {dlg::PurchaseOrderReports, "Purchase Reports"},
    {dlg::Reports, "Reports"},
    {dlg::BalanceSheet, "Balance Sheet"},
    {dlg::TrialBalancePrint, "Trial Balance"},
    {dlg::ChartListing, "Chart of Accounts Layout"},
    {dlg::ChartFormats, "Chart of Accounts  Report Formats"},
    {dlg::PriorYearReport, "Prior Year Report"},
    {dlg::CustomerInvoice, "Customer Invoice"},
    {dlg::CustomerCredit, "Customer Credit Note"},
    {dlg::SupplierInvoice, "Supplier Invoice"},
    {dlg::SupplierCredit, "Supplier Credit Note"},
    {dlg::CustomerReportCreation, "Customer Report Creation"},
    {dlg::SupplierReportCreation, "Supplier Report Creation"},
    {dlg::Currencies, "Currencies"},
    {dlg::CurrencyEdit, "Currencies"},
    {dlg::Departments, "Departments"},
    {dlg::DepartmentEdit, "Departments"},
    {dlg::ProductCategories, "Product Categories"},
    {dlg::ProductCategoryEdit, "Product Categories"},
    {dlg::AssetsReport, "Assets Report"},
    {dlg::Remittance, "Remittance Advice"},
    {dlg::MedicErrors, "Medic - Errors"},
    {dlg::MedicWarnings, "Medic - Warnings"},
    {dlg::MedicComments, "Medic - Comments"},
    {dlg::PrintSalesOrder, "Print Sales Order"},
    {dlg::PrintPurchaseOrder, "Print Purchase Order"},
    {dlg::CashPayments, "Cash Payments"},
    {dlg::CashReceipts, "Cash Receipts"},
    {dlg::AdjustmentIn, "Adjustment In"},
    {dlg::AdjustmentOut, "Adjustment Out"},
    {dlg::StockTransfer, "Transfer"},
};

// Ties a bit of the mask to its button and, through a member pointer, to its stored setting.
// Setting and saving share the rows and so cannot disagree about which button is which.
struct OutputButton {
    unsigned bit;
    int control;
    Byte OutputDefaults::*stored;
};

constexpr OutputButton kOutputButtons[] = {
    {kOutputPreview, id::ToPreview, &OutputDefaults::preview},
    {kOutputPrinter, id::ToPrinter, &OutputDefaults::printer},
    {kOutputDisplay, id::ToDisplay, &OutputDefaults::display},
    {kOutputFile, id::ToFile, &OutputDefaults::file},
};

int QUESTION_COLOR(const Event& /*event*/) {
    return 0;
}

const Handlers kHandlers{{Fn::HEADER_INIT, HEADER_INIT}, {Fn::QUESTION_COLOR, QUESTION_COLOR}};

}  // namespace

int HEADER_INIT(const Event& event) {
    for (const Title& title : kTitles) {
        if (title.dialog == event.dialog.dialogNumber()) event.dialog.setTitle(title.text);
    }
    return 1;
}

void SetOutputButtons(Form dialog, unsigned mask) {
    for (const OutputButton& button : kOutputButtons) {
        // A mask of 5 touches only preview and display. Buttons that the dialog does not have are
        // passed over.
        if ((mask & button.bit) && dialog.has(button.control)) {
            dialog.set(button.control, books().company.output.*button.stored != 0);
        }
    }
}

void SaveOutputButtons(Form dialog, OutputDefaults& output, unsigned mask) {
    for (const OutputButton& button : kOutputButtons) {
        // Settings outside the mask keep what output already held: with a mask of 3, display and
        // file are unchanged.
        if (mask & button.bit) output.*button.stored = IsDlgButtonChecked(dialog, button.control);
    }
}

void SetPeriodLabels(Form dialog) {
    for (int period = 1; period <= kMonthsInYear; ++period) {
        // Periods count from 1 and labels from 0, so period 1 goes to FirstPeriodLabel itself and
        // period 12 to the label eleven after it.
        const int label = id::FirstPeriodLabel + period - 1;
        const std::string_view month = shortMonthName(monthOfPeriod(books().company, period));
        if (dialog.has(label)) dialog.store(label, month);
        dialog.setCaption(label, month);
    }
}

void setAddressLabels(Form dialog) {
    setAddressLabels(dialog, books().company);
}

void setAddressLabels(Form dialog, const CompanyRecord& company) {
    int control = id::FirstAddressLabel;
    // The labels are filled by counting up, so their ids must be consecutive and in the order of
    // the company's address labels.
    for (const Label& label : company.addressLabels) dialog.setCaption(control++, asCaption(label.str()));
}

std::string asCaption(std::string_view text) {
    std::string caption;
    // Windows takes a single ampersand in a caption as the mark of a shortcut key and shows a
    // doubled one as itself, so "R&D" becomes "R&&D".
    for (const char c : text) caption.append(c == '&' ? 2 : 1, c);
    return caption;
}

void ApplyScreenRights(Form dialog, RightsModule module, std::initializer_list<int> buttons) {
    int screen = 0;
    // A button's place in the list is its screen number, starting at 0. Adding or leaving out one
    // in the middle would check all the later buttons against the wrong right.
    for (const int button : buttons) dialog.enable(button, hasRight(LoggedOnUser().rights, {module, screen++}));
}

bool isDoubleClick(const Event& event, int list) {
    // A list sends its other notifications under the same id, so the id alone does not tell a
    // double click.
    return event.id() == list && event.notification() == LBN_DBLCLK;
}

bool staysWithUnsavedWork(Form dialog, int command) {
    // The command is compared first, so the user is asked about unsaved work for Cancel and for
    // nothing else.
    return command == id::Cancel && dentry::HASTHEREBEENAMODIFY(dialog, true);
}

bool closesWithoutStaying(Form dialog, int command) {
    // Ordinary buttons fail the first test and bring no question. A closing command other than
    // id::Cancel passes without one.
    return isCancel(command) && !staysWithUnsavedWork(dialog, command);
}

void editListRow(Form dialog, int list, DialogPlace editor) {
    // A cancelled edit leaves the list unmarked, while the focus returns to it either way.
    if (openDialog(editor.module, editor.dialog, dialog) == DialogResult::Accepted) dentry::markModified(dialog, list);
    dialog.focus(list);
}

}  // namespace app
