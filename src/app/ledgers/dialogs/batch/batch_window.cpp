/*
 * Carries a batch dialog from opening through posting to the next batch, leaving what differs to
 * the virtual steps of the derived classes. The message handlers at the end make a window object
 * for each message and pass control to open or command. From there save checks the date, calls
 * post, and either clears the dialog or puts the focus where the user has to act. Since the object
 * is gone after each message, the account that last set the department is kept in the dialog's own
 * state.
 */
#include "app/ledgers/dialogs/batch/batch_window.h"

#include <utility>

#include "app/ledgers/dialogs/batch/allocation_batch.h"
#include "app/ledgers/dialogs/batch/line_batches.h"
#include "app/ledgers/rules/batch.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "dentry/fields.h"
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "kit/utils/dates.h"
#include "platform/controls/edit.h"
#include "platform/window/input.h"
#include "platform/window/window.h"

using namespace platform;
using namespace records;

namespace app {

using namespace dentry;

namespace {

// The account for which the department was last set, so that choosing it again keeps a department the user picked.
struct DepartmentSource {
    // Nullopt until an account has been followed in this batch. It differs even from an empty
    // account, so the first call of followAccount always sets the department.
    std::optional<std::string> account;
};

}  // namespace

std::unique_ptr<BatchWindow> batchWindowOf(Form dialog) {
    using enum TransactionType;
    // The types that share a class are told apart inside it by type_, as when BankBatch asks for a
    // supplier only on a BP.
    switch (static_cast<TransactionType>(dialog.type())) {
        case SI:
        case SC:
        case PI:
        case PC: return std::make_unique<InvoiceBatch>(dialog);
        case SR:
        case PP: return std::make_unique<AllocationBatch>(dialog);
        case BP:
        case BR: return std::make_unique<BankBatch>(dialog);
        case CP:
        case CR: return std::make_unique<TaxedBatch>(dialog);
        case JD:
        case JC: return std::make_unique<JournalBatch>(dialog);
        default: JUX(); return nullptr;
    }
}

// The order matters. start empties the account buffer, so it must precede preselect, which may
// fill it; the default department is read from that account, so it comes after both. The modify
// flags are reset last, so that these starting values do not count as the user's changes when
// Cancel asks.
void BatchWindow::open() {
    start();
    const bool preselected = preselect();
    setDate(dialog_, id::Date, utils::GETSYSTEMDATE());
    setDefaultDepartment();
    SHOWDIALOG(dialog_);
    RESETMODIFYFLAGS(dialog_);
    // Sends a preselected account down the same path as one the user picks, through command to
    // followAccount.
    if (preselected) dialog_.postCommand(id::AccountChosen, static_cast<LPARAM>(type_));
}

void BatchWindow::command(const Event& event) {
    switch (event.id()) {
        case id::Cancel:
            if (!HASTHEREBEENAMODIFY(dialog_, true)) ENDENTRY(event);
            return;
        case id::CloseAll: return ENDENTRY(event);
        case id::Post: return save();
        case id::Abandon: return clear();
        case id::Grid: return gridNotice(event.notification());
        case id::ChooseDepartment: openDialog(Module::Main, dlg::BatchDepartment, dialog_); return;
        case id::AccountChosen:
        case id::AccountRejected:
            // A nominal account belongs to a line of the grid, not to the heading. A rejected
            // account is followed too, so that what was shown for the previous one can be cleared.
            if (ledgerNamedBy(event) != LedgerType::Nominal) followAccount();
            return;
        default: return otherCommand(event);
    }
}

void BatchWindow::offerInColumn(int button, int column) const {
    const HWND focus = GetFocus();
    // Clicking the button takes the focus out of the grid, and greying it at that moment would
    // lose the click. It is therefore greyed only when the focus is neither in that column nor on
    // the button, and the grid is not validating a cell.
    if ((focus == grid() || IsChild(grid(), focus)) && FEFGETCURRENTID(grid()) == column)
        dialog_.enable(button);
    else if (!FEFISVALIDATIONACTIVE(grid()) && focus != dialog_.control(button))
        dialog_.enable(button, false);
}

void BatchWindow::save() {
    const DateNumber date = dateIn(dialog_, id::Date);
    Outcome outcome = checkPostingDate(books(), date);
    if (outcome) outcome = post(date);

    if (showOutcome(dialog_, outcome))
        clear();
    else
        dialog_.focus(fieldToMend(outcome));
}

// Names the field to which the focus goes after a failure. A greyed button cannot take the focus,
// so the grid stands in for Post when the lines themselves do not allow posting.
int BatchWindow::fieldToMend(const Outcome& outcome) const {
    if (outcome.message == msg::DateIncorrect || outcome.message == msg::DateOutsideYear) return id::Date;
    if (outcome.message == msg::AccountNotEntered) return firstField();
    return IsWindowEnabled(dialog_.control(id::Post)) ? id::Post : id::Grid;
}

void BatchWindow::clear() {
    // The focus moves first, since the button that has it is about to be greyed.
    RESETMODIFYFLAGS(dialog_);
    dialog_.focus(firstField());
    RESETCTRLS(dialog_);
    // Follows RESETCTRLS, as start expects emptied controls.
    start();
    // Forgetting the account lets the next batch take its default department, even if it names the
    // same account again.
    dialog_.state<DepartmentSource>() = {};
    setDefaultDepartment();
    SHOWDIALOG(dialog_);
    RESETMODIFYFLAGS(dialog_);
}

void BatchWindow::followAccount() {
    SHOWDIALOG(dialog_);  // so that a warning about the account has its name behind it
    accountChosen();
    const std::string account = accountField() ? dialog_.text(*accountField()) : "";
    // Stores the new account and compares the old one in a single step. If the user picks an
    // account, changes its department from 3 to 5 and picks the same account again, the 5 stays;
    // another account brings its own department.
    if (std::exchange(dialog_.state<DepartmentSource>().account, account) != account) setDefaultDepartment();
    SHOWDIALOG(dialog_);
}

void BatchWindow::setDefaultDepartment() {
    if (dialog_.has(id::Department)) dialog_.set(id::Department, defaultDepartment());
}

void BatchWindow::gridNotice(int code) {
    // On being left, the grid drops the lines that name no account.
    if (code == kGridLineDeleted || code == kGridLeft) retotal();
    if (code == kGridFocused || code == kGridLeft || code == kGridCellChanged) cursorMoved();
}

namespace {

int TRANSACTION_INIT(const Event& event) {
    if (const auto window = batchWindowOf(event.dialog)) window->open();
    return 1;
}

int TRANSACTION_COMMAND(const Event& event) {
    // The cheque is drawn from the texts of the dialog's fields, so an edit to any of them may
    // change the picture.
    if (event.notification() == EN_CHANGE) repaintCheque(event.dialog);
    if (const auto window = batchWindowOf(event.dialog)) window->command(event);
    return 1;
}

int TRANDEPT_INIT(const Event& event) {
    event.dialog.set(id::Department, event.dialog.owner().number(id::Department));
    return 1;
}

int TRANDEPT_COMMAND(const Event& event) {
    // The choice goes straight into the batch dialog's field, from which it is read at posting.
    // Cancel leaves that field as it was.
    if (event.id() == id::Ok) event.dialog.owner().set(id::Department, event.dialog.number(id::Department));
    if (event.id() == id::Ok || isCancel(event.id())) ENDENTRY(event);
    return 1;
}

const Handlers kHandlers{{Fn::TRANSACTION_INIT, TRANSACTION_INIT},
                         {Fn::TRANSACTION_COMMAND, TRANSACTION_COMMAND},
                         {Fn::TRANDEPT_INIT, TRANDEPT_INIT},
                         {Fn::TRANDEPT_COMMAND, TRANDEPT_COMMAND}};

}  // namespace
}  // namespace app
