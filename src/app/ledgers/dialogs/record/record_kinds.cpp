// What each ledger's record window has of its own.

#include "app/ledgers/dialogs/record/record_window.h"
#include "app/ledgers/rules/budgets.h"
#include "app/ledgers/rules/memo.h"
#include "app/res/texts/ledgers.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/programs.h"
#include "app/shell/rules/control_accounts.h"
#include "dentry/fields.h"
#include "dentry/services.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using dentry::SHOWFIELDENTRY;
using utils::isZero;

// Does nothing when the dialog is not open, so callers need not check first.
void sendIfOpen(int dialog, int command) {
    if (const Form open = findDialog(dialog)) open.command(command);
}

class AccountWindow : public RecordWindow {
public:
    using RecordWindow::RecordWindow;

private:
    // Dereferenced without a test, because recordWindowOf makes this class only for customers and
    // suppliers.
    LedgerSide side() const { return *ledger_.side(); }
    // A reference into the dialog's own buffer, so changes made through it are changes to the
    // record on show.
    CustomerSupplierRecord& account() const { return dialog_.record<CustomerSupplierRecord>(ledger_.buffer); }

    void setLabels() override {
        setAddressLabels(dialog_);
        // The captions go to consecutive control ids: the third label lands on FirstAnalysisLabel
        // + 2.
        int label = id::FirstAnalysisLabel;
        for (const Label& text : defaultsOf(books().company, side()).analysisLabels)
            dialog_.setCaption(label++, text.str());
    }

    Outcome store(const SaveRequest& request) override { return saveAccount(books(), side(), account(), request); }

    void followPostings() override {
        const auto stored = books().account(side(), key());
        if (!stored) return;
        // Only the posted fields are copied into the buffer and only the four that show them are
        // redrawn, which leaves unsaved typing in other fields alone.
        takePostedFields(account(), *stored);
        for (const int field : {id::Balance, id::Turnover, id::TurnoverMonth, id::TurnoverLastYear})
            SHOWFIELDENTRY(dialog_, field);
    }

    void otherCommand(int command) override {
        if (command != id::Memo) return;
        if (key().empty()) return WarningBox(dialog_, msg::SelectAccountFirst);
        const std::string path = memoPath(books(), side(), key());
        // Creates an empty memo the first time, so the editor has a file to open. The temporary
        // File is destroyed at the end of the condition, before the editor starts.
        if (!fileExists(path) && !File(path, Access::Create))
            return WarningBox(dialog_, msg::UnableToOpenFile, textFromPath(path));
        RunProgram(GetEditorProgram(), {path}, &kEditorSetting);
    }
};

class NominalWindow : public RecordWindow {
public:
    using RecordWindow::RecordWindow;

    NominalRecord& account() const { return dialog_.record<NominalRecord>(id::NominalBuffer); }

    void ShowNominalTotals() const {
        dialog_.set(id::BudgetTotal, sumOf(account().budgets));
        showOtherTotals();
    }

    // Leaves the year's budget alone, which the user may be typing.
    void showOtherTotals() const {
        dialog_.set(id::ActualTotal, sumOf(account().periods));
        dialog_.set(id::LastYearTotal, sumOf(account().lastYear));
        // The graph button follows the figures, so it is reconsidered whenever the totals are.
        offer(id::Graph, hasFiguresToGraph(account()));
    }

private:
    void setLabels() override { SetPeriodLabels(dialog_); }

    void showExtras() override {
        // A bank is tested for first, so an account that is both bank and control is shown as a
        // bank. With an empty key the kind is left blank, as there is no account to describe.
        const char* kind = account().isBank()      ? "Bank Account"
                           : account().isControl() ? "Control Account"
                                                   : "Nominal Account";
        dialog_.store(id::AccountKind, key().empty() ? "" : kind);
        ShowNominalTotals();
        redrawGraph();
    }

    Outcome store(const SaveRequest& request) override { return saveNominal(books(), account(), request); }

    void followPostings() override {
        const auto stored = books().nominal(key());
        if (!stored) return;
        takePostedFields(account(), *stored);
        SHOWFIELDENTRY(dialog_, id::Balance);
        // The loop includes kMonthsInYear itself, so it redraws one field more than there are
        // months.
        for (int period = 0; period <= kMonthsInYear; ++period) SHOWFIELDENTRY(dialog_, id::FirstValue + period);
        showOtherTotals();
        redrawGraph();
    }

    // These two are opened by the balances of the customers and suppliers.
    bool takesOpeningBalance() const override {
        // Control accounts are known by their record number in the key file, not by code, hence
        // the lookup of the key.
        const auto slot = FindControlAccount(books().control, FINDKEY(ledger_.keys(), key()).record);
        return slot != ControlSlot::DebtorsControl && slot != ControlSlot::CreditorsControl;
    }

    // The graph is a separate window showing this account. A window that only adds a record leaves
    // it alone, since the graph then belongs to another record.
    void redrawGraph() const {
        if (!onlyAdds()) sendIfOpen(dlg::NominalGraph, id::Refill);
    }

    void closeOwnWindows() override {
        if (!onlyAdds()) sendIfOpen(dlg::NominalGraph, id::Cancel);
    }

    void otherCommand(int command) override {
        if (command == id::Graph) openDialog(Module::Nom, dlg::NominalGraph, dialog_);
    }
};

// The name by which the books know a bank, and its balance, are those of the nominal account with its code.
class BankWindow : public RecordWindow {
public:
    using RecordWindow::RecordWindow;

private:
    // Without a nominal account of that code an empty record stands in, so the name and the
    // balance show as blank and zero.
    NominalRecord nominal() const { return books().nominal(key()).value_or(NominalRecord{}); }

    void setLabels() override { setAddressLabels(dialog_); }

    void showExtras() override {
        dialog_.store(id::NominalName, nominal().name.str());
        // The balance is not part of the bank's own buffer, so it is fetched here for a newly
        // shown record just as after a posting.
        followPostings();
    }

    bool mayStart(std::string_view key) override {
        // A code that is free in the nominal ledger may start at once. An existing account must
        // pass checkBankConversion first, and only then is the user asked to convert it.
        const auto existing = books().nominal(key);
        return !existing || (showOutcome(dialog_, checkBankConversion(*existing)) &&
                             AskYesNoById(dialog_, msg::ConvertNominalToBank));
    }

    Outcome store(const SaveRequest& request) override {
        // The name is passed on its own because it comes from a dialog field and is not kept in
        // the bank's buffer.
        return saveBank(books(), dialog_.record<BankRecord>(id::BankBuffer), dialog_.text(id::NominalName), request);
    }

    void followPostings() override { dialog_.set(id::Balance, nominal().balance.get()); }
};

class ProductWindow : public RecordWindow {
public:
    using RecordWindow::RecordWindow;

private:
    ProductRecord& product() const { return dialog_.record<ProductRecord>(id::ProductBuffer); }
    bool takesOpeningBalance() const override { return !product().nonStock; }

    void showExtras() override {
        // Sales, makeup and stock are offered for stocked products only, and the non-stock button
        // for the others. With no key, the stock buttons are off whatever the empty record says.
        const bool stocked = !key().empty() && !product().nonStock;
        for (const int button : {id::ProductSalesButton, id::ProductMakeupButton, id::StockButton})
            offer(button, stocked);
        offer(id::NonStockButton, product().nonStock);
        if (key().empty()) emptyOwnFields();
    }

    // The window shows the ten components, and a date, in fields that are not bound to the record.
    void emptyOwnFields() const {
        // Each field is tested with has, because the dialogs that use this class need not contain
        // all of them.
        if (dialog_.has(id::FirstOption)) dialog_.store(id::FirstOption, 0);
        if (dialog_.has(id::Date)) dialog_.store(id::Date, "");
        for (int component = 0; component < std::ssize(product().components); ++component)
            if (dialog_.has(id::FirstValue + component)) dialog_.store(id::FirstValue + component, "");
    }

    Outcome store(const SaveRequest& request) override { return saveProduct(books(), product(), request); }

    void followPostings() override {
        ProductRecord stored;
        if (!FINDACCOUNT(books().files, LedgerType::Products, key(), stored)) return;
        // The posted fields are merged into the buffer first, because SHOWDIALOG then redraws the
        // whole window.
        takePostedFields(product(), stored);
        dentry::SHOWDIALOG(dialog_);
    }

    void closeOwnWindows() override {
        for (const int window : {dlg::ProductSales, dlg::ProductMakeup}) sendIfOpen(window, id::Cancel);
    }
};

NominalWindow nominalWindow(const Event& event) {
    return {event.dialog, *ledgerOf(LedgerType::Nominal)};
}

// Spreads a typed yearly budget over the months, the reverse of TOTALNOMINALBUDGETS.
int NOMUPDATEBUDGET(const Event& event) {
    NominalRecord& account = nominalWindow(event).account();
    const double yearly = event.dialog.amount(id::BudgetTotal);
    // An unchanged total must not disturb the months. With eleven budgets of 100 and one of 200,
    // leaving the total at 1300 keeps them uneven, while typing 2600 spreads the new figure.
    if (isZero(yearly - sumOf(account.budgets))) return 1;
    spreadBudget(account, yearly);
    for (int month = 0; month < kMonthsInYear; ++month) SHOWFIELDENTRY(event.dialog, id::FirstBudget + month);
    // ShowNominalTotals would write over the yearly figure just typed, so only the other totals
    // are refreshed.
    nominalWindow(event).showOtherTotals();
    return 1;
}

int TOTALNOMINALBUDGETS(const Event& event) {
    nominalWindow(event).ShowNominalTotals();
    return 1;
}

int CALCULATEPRIORYEARTOTAL(const Event& event) {
    nominalWindow(event).showOtherTotals();
    return 1;
}

const Handlers kHandlers{{Fn::NOMUPDATEBUDGET, NOMUPDATEBUDGET},
                         {Fn::TOTALNOMINALBUDGETS, TOTALNOMINALBUDGETS},
                         {Fn::CALCULATEPRIORYEARTOTAL, CALCULATEPRIORYEARTOTAL}};

}  // namespace

std::unique_ptr<RecordWindow> recordWindowOf(Form dialog) {
    const Ledger* ledger = ledgerOf(static_cast<LedgerType>(dialog.type()));
    // A type without a ledger is treated as None and ends in the default branch. The window keeps
    // a reference to the ledger, so the ledger must outlive it.
    switch (ledger ? ledger->type : LedgerType::None) {
        case LedgerType::Customers:
        case LedgerType::Suppliers: return std::make_unique<AccountWindow>(dialog, *ledger);
        case LedgerType::Nominal: return std::make_unique<NominalWindow>(dialog, *ledger);
        case LedgerType::Bank: return std::make_unique<BankWindow>(dialog, *ledger);
        case LedgerType::Products: return std::make_unique<ProductWindow>(dialog, *ledger);
        default: dentry::JUX(); return nullptr;
    }
}

}  // namespace app
