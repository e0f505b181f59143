// The bank reconciliation window, and the adjustment that is posted from it.

#include "app/ledgers/rules/bank/reconciliation.h"

#include "app/ledgers/dialogs/ledger.h"
#include "app/ledgers/rules/bank/bank_postings.h"
#include "app/res/ids/money.h"
#include "app/res/texts/money.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/late_meter.h"
#include "app/shell/dialogs/record_rows.h"
#include "app/shell/dialogs/user_settings.h"
#include "dentry/fields.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"
#include "platform/controls/list_box.h"
#include "platform/window/input.h"
#include "platform/window/window.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using namespace dentry;
using namespace id::reconcile;

// Any other item of the list is the number of a line, counted from 1.
constexpr ListItem kNoLines = 2'000'000'001;

// The list calls this for its rows. An item is the kNoLines placeholder, the number of a line, or
// neither; the last gets an empty StatementLine, so an odd item gives a row without data instead
// of a read past the vector.
RowKind GETBANKRECITEM(HWND dialog, ListItem item, std::string& text, ListOperation operation, int) {
    if (operation == ListOperation::Fetch && item == kNoLines) {
        text = msg::NoItems.text;
        return RowKind::Heading;
    }
    const auto& lines = Form(dialog).state<Reconciliation>().lines();
    // With 12 lines, item 12 reads lines[11], while item 13 fails the range test and gets the
    // default line.
    const StatementLine line = item >= 1 && item <= lines.size() ? lines[item - 1] : StatementLine{};
    return recordRow<PostingRecord>(DataFile::Postings, line.first, text, operation,
                                    [&](const PostingRecord& first) { return statementRow(line, first); });
}

// Only shows what the Reconciliation already holds. Ticks must therefore be stored there before
// this is called, or the ticked figures and the difference lag behind the selection.
void UpdateReconTotals(Form dialog) {
    const Reconciliation& reconciliation = dialog.state<Reconciliation>();
    dialog.set(Payments, reconciliation.listed().payments);
    dialog.set(Receipts, reconciliation.listed().receipts);
    dialog.set(TickedPayments, reconciliation.ticked().payments);
    dialog.set(TickedReceipts, reconciliation.ticked().receipts);
    dialog.set(OpeningBalance, reconciliation.openingBalance());
    dialog.set(StatementBalance, reconciliation.statementBalance());
    dialog.set(Difference, reconciliation.difference());
    dialog.set(BookBalance, reconciliation.bookBalance());

    const bool anyLines = !reconciliation.lines().empty();
    for (const int control : {id::List, id::ClearSelection, id::SwapSelection}) dialog.enable(control, anyLines);
    // The count of selected rows is not enough by itself, because the kNoLines placeholder is also
    // a row of the list.
    dialog.enable(id::Post, anyLines && ListView(dialog, id::List).selectedCount() > 0);
}

// A row's item is the number of its line, which stays with it whatever order the list is sorted in.
std::optional<std::size_t> lineOf(const Reconciliation& reconciliation, ListItem item) {
    // Item 0 and the kNoLines placeholder belong to no line. With 8 lines, item 5 gives index 4
    // and item 9 gives nothing.
    if (item < 1 || item > reconciliation.lines().size()) return std::nullopt;
    return item - 1;
}

// Each line is ticked as its row is selected, and no other.
void tickSelectedRows(Form dialog) {
    const ListView list(dialog, id::List);
    Reconciliation& reconciliation = dialog.state<Reconciliation>();
    // All flags start as false, so a line whose row is no longer selected loses its tick in the
    // last loop.
    std::vector<bool> ticked(reconciliation.lines().size());
    for (const ListItem item : list.selectedItems())
        if (const auto line = lineOf(reconciliation, item)) ticked[*line] = true;
    for (std::size_t line = 0; line < ticked.size(); ++line) reconciliation.tick(line, ticked[line]);
}

// The order matters: the totals are read from the Reconciliation, which must have the new ticks
// first.
void takeTicks(Form dialog) {
    tickSelectedRows(dialog);
    UpdateReconTotals(dialog);
}

// A window that comes back from a saved screen may find no bank selected: it takes the default one.
void loadBank(Form dialog) {
    const Ledger& banks = *ledgerOf(LedgerType::Bank);
    if (loadSelectedRecord(dialog, banks)) return;
    if (const auto usual = books().controlAccount(records::ControlSlot::DefaultBank))
        loadRecord(dialog, banks, usual->code.str());
}

// The selection is read once more before saving, so what is saved matches what the list shows. The
// window closes only when showOutcome returns true; otherwise it stays open with its ticks.
void saveTicks(Form dialog) {
    takeTicks(dialog);
    const auto save = [&](Progress& meter) {
        return dialog.state<Reconciliation>().SaveReconciliation(books(), meter);
    };
    if (showOutcome(dialog, underLateMeter(dialog, save))) dialog.accept();
}

// The steps depend on each other: the bank gives the code, the code gives the lines, and the list
// and totals are filled from the lines. A failed load cancels the window before anything is
// listed.
int BANKRECON_INIT(const Event& event) {
    const Form dialog = event.dialog;
    loadBank(dialog);
    const std::string bank = dialog.record<BankRecord>(id::BankBuffer).code.str();
    dialog.store(id::BankCode, bank);
    // A code without a nominal record gives a blank name here, not an error.
    dialog.setTitle(GetWindowText(dialog) + " - " + books().nominal(bank).value_or(NominalRecord{}).name.str());

    using Grouping = Reconciliation::Grouping;
    Reconciliation& reconciliation = dialog.state<Reconciliation>();
    // The meter lives only inside this lambda, so it is gone before showOutcome puts up a message
    // about a failed load.
    const auto load = [&] {
        MeterProgress meter(frame(), msg::LocatingAccountTransactions.text);
        const Grouping grouping = GetUserDefault(UserOption::GroupTransactions) ? Grouping::On : Grouping::Off;
        return reconciliation.LoadReconcileList(books(), bank, grouping, meter);
    };
    if (!showOutcome(frame(), load())) {
        dialog.cancel();
        return 0;
    }
    // Only the count is passed, since the items are line numbers from 1 and not posting numbers.
    // GETBANKRECITEM turns each one back into its line.
    listRecords(dialog, id::List, static_cast<RecordNo>(reconciliation.lines().size()));
    // The placeholder gives an empty list one row, which says that there are no items.
    // listAdjustment has to remove it when the first line arrives.
    if (reconciliation.lines().empty()) ListView(dialog, id::List).add(kNoLines);
    UpdateReconTotals(dialog);
    return 1;
}

int BANKRECON_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    const ListView list(dialog, id::List);
    switch (event.id()) {
        case id::List:
            // The notification gives the row's position, which changes with the sorting.
            // list.item(row) turns it into the line number before a tick is touched.
            if (const int row = LOWORD(event.lParam); event.notification() == kListRowToggled) {
                Reconciliation& reconciliation = dialog.state<Reconciliation>();
                if (const auto line = lineOf(reconciliation, list.item(row)))
                    reconciliation.tick(*line, list.isSelected(row));
            }
            // Here no single row is singled out, so the whole selection is read again.
            if (event.notification() == kListRowsToggled) tickSelectedRows(dialog);
            // Ticks are work, which Esc or a close must not throw away unasked.
            if (isRowToggle(event.notification())) markModified(dialog, id::List);
            if (event.notification() == LBN_SELCHANGE) UpdateReconTotals(dialog);  // once, however many rows changed
            break;
        case id::ClearSelection:
        case id::SwapSelection:
            // The selection is changed by the program here, so the ticks, the totals and the
            // modified mark are brought up to date directly, without counting on notifications
            // from the list.
            event.id() == id::SwapSelection ? list.invertSelection() : list.selectAll(false);
            list.scrollTo(0);
            takeTicks(dialog);
            markModified(dialog, id::List);
            break;
        case id::Post: saveTicks(dialog); break;
        // This window is passed as the owner, which is how saveAdjustment finds the bank code and
        // the list to add to.
        case OpenAdjustment: openDialog(Module::Bank, dlg::BankAdjustment, dialog); break;
        case id::Cancel:
            if (!HASTHEREBEENAMODIFY(dialog, true)) ENDENTRY(event);
            break;
        case id::CloseAll: ENDENTRY(event); break;
    }
    return 1;
}

int BANKRECON_FUNCTIONKEY(const Event& event) {
    // The key is turned into a command, so that it takes the same path through BANKRECON_COMMAND
    // as OpenAdjustment from any other source.
    if (event.wParam == VK_F7) event.dialog.postCommand(OpenAdjustment);
    return 1;
}

void listAdjustment(Form window, RecordNo number, double value) {
    Reconciliation& reconciliation = window.state<Reconciliation>();
    const ListView list(window, id::List);
    // This test must come before addPosting: an empty Reconciliation means that the list holds the
    // placeholder, and afterwards that can no longer be told.
    if (reconciliation.lines().empty()) list.clear();
    reconciliation.addPosting(number, value);
    // The new line is taken to be the last one, so its item is the new size. With 7 lines before,
    // the item is 8 and reads lines[7].
    list.add(static_cast<ListItem>(reconciliation.lines().size()));
    UpdateReconTotals(window);
}

// Posts the adjustment and, if that succeeds, adds it to the reconciliation window behind, so the
// user can tick it without loading the list again. A refusal leaves the dialog open with the focus
// on a field.
void saveAdjustment(Form dialog) {
    const Form window = dialog.owner();
    const double payment = dialog.amount(id::AdjustmentPayment);
    // The value is signed: a payment of 25.00 becomes -25.00 and a receipt of 40.00 stays 40.00.
    // The receipt is read only when the payment is zero.
    const Adjustment adjustment{.bank = window.text(id::BankCode),
                                .nominal = dialog.text(id::NominalCode),
                                .details = dialog.text(id::Details),
                                .date = dateIn(dialog, id::Date),
                                .value = utils::isZero(payment) ? dialog.amount(id::AdjustmentReceipt) : -payment,
                                .taxCode = dialog.number(id::TaxCode)};
    const Outcome outcome = postAdjustment(books(), adjustment);
    // lastPosting is read straight after posting, while it still stands for this adjustment; a
    // further posting would move it on.
    if (outcome) listAdjustment(window, books().control.lastPosting, adjustment.value);

    if (showOutcome(dialog, outcome)) return dialog.accept();
    if (outcome.kind == Outcome::Kind::Cancelled) return dialog.focus(id::AdjustmentPayment);
    // A refusal that is neither a cancel nor a missing account sends the user to the date.
    dialog.focus(outcome.message == msg::AccountNotEntered ? id::NominalCode : id::Date);
}

int ADJUSTMENT_INIT(const Event& event) {
    event.dialog.set(id::TaxCode, kOutsideVatTaxCode);
    setDate(event.dialog, id::Date, utils::GETSYSTEMDATE());
    // The flags are reset last, so that the defaults set above do not count as changes when Cancel
    // tests for them.
    RESETMODIFYFLAGS(event.dialog);
    return 1;
}

int ADJUSTMENT_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    switch (event.id()) {
        // Choosing an account puts the default tax code back, over one typed earlier. A rejected
        // account leaves the tax code alone, and both cases refresh the name.
        case id::AccountChosen: dialog.set(id::TaxCode, kOutsideVatTaxCode); [[fallthrough]];
        case id::AccountRejected:
            dialog.set(id::NominalName,
                       books().nominal(dialog.text(id::NominalCode)).value_or(NominalRecord{}).name.str());
            break;
        case id::Post: saveAdjustment(dialog); break;
        case id::Cancel:
            if (!HASTHEREBEENAMODIFY(dialog, true)) ENDENTRY(event);
            break;
        case id::CloseAll: ENDENTRY(event); break;
    }
    return 1;
}

// An adjustment is a payment or a receipt, never both.
template <int kTyped, int kOther>
int emptyTheOther(const Event& event) {
    // A zero leaves the other field alone; without this test, passing through an empty payment
    // would wipe a receipt already typed.
    if (!utils::isZero(event.dialog.amount(kTyped))) event.dialog.set(kOther, 0.0);
    return 1;
}

const Handlers kHandlers{{Fn::GETBANKRECITEM, GETBANKRECITEM},
                         {Fn::BANKRECON_INIT, BANKRECON_INIT},
                         {Fn::BANKRECON_COMMAND, BANKRECON_COMMAND},
                         {Fn::BANKRECON_FUNCTIONKEY, BANKRECON_FUNCTIONKEY},
                         {Fn::ADJUSTMENT_INIT, ADJUSTMENT_INIT},
                         {Fn::ADJUSTMENT_COMMAND, ADJUSTMENT_COMMAND},
                         {Fn::ADJUSTMENTPAYMENT, emptyTheOther<id::AdjustmentPayment, id::AdjustmentReceipt>},
                         {Fn::ADJUSTMENTRECEIPT, emptyTheOther<id::AdjustmentReceipt, id::AdjustmentPayment>}};

}  // namespace
}  // namespace app
