// The dialogs that a record window opens for the balance with which its account starts.

#include "app/ledgers/rules/opening_balances.h"

#include "app/ledgers/dialogs/batch/batch_grid.h"
#include "app/res/texts/batches.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "dentry/grid/grid.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using namespace dentry;
using namespace utils;

// Lines are read from the top in grid order, and postItems depends on that order when it removes
// the first lines by count. An amount is debit less credit, so a line with a credit of 25.00 and
// no debit gives -25.00. An empty grid gives an empty list.
std::vector<OpeningAmount> itemsOf(HWND grid) {
    FEFCLEANUP(grid);
    std::vector<OpeningAmount> items;
    for (int line = 0; line < FEFGETLINECOUNT(grid); ++line)
        items.push_back({gridCellText(grid, line, id::Reference),
                         DATESTRINGTONUMBER(gridCellText(grid, line, id::Date)),
                         cellAmount(grid, line, id::Debit) - cellAmount(grid, line, id::Credit)});
    return items;
}

Outcome postItems(Form dialog, LedgerSide side, std::string_view account) {
    const HWND grid = dialog.control(id::Grid);
    MeterProgress meter(dialog, msg::PostingOpeningBalances.text);
    const auto [outcome, linesDone] = postOpeningItems(books(), side, account, itemsOf(grid), meter);
    // The lines already in the books leave the grid, and only those that were not posted stay: left in, a second Save
    // would post them twice. A batch posted whole or not at all reports none done.
    if (!outcome && linesDone > 0) removeFirstLines(grid, linesDone);
    return outcome;
}

// Keeps the sign of itemsOf: a debit of 100.00 is posted as 100.00, a credit of 40.00 as -40.00.
Outcome postBalance(Form dialog, std::string_view nominal) {
    return postOpeningBalance(
        books(), nominal,
        {dialog.text(id::Reference), dateIn(dialog, id::Date), dialog.amount(id::Debit) - dialog.amount(id::Credit)});
}

// A ledger with a side posts the lines of the grid, and one without posts a single balance. After
// a failure the dialog stays open, with the focus on the grid or the date, so that the entry can
// be corrected and tried again.
void save(Form dialog, const Ledger& ledger) {
    const Form record = dialog.owner();
    const std::string account = record.text(ledger.keyField);
    const auto side = ledger.side();
    if (!showOutcome(dialog, side ? postItems(dialog, *side, account) : postBalance(dialog, account)))
        return dialog.focus(side ? id::Grid : id::Date);
    // Reached only when showOutcome has returned true, so a posting that fails does not mark the
    // record.
    record.store(id::OpeningPosted, 1);
    dialog.accept();
}

// With a side, the account's key is copied from the record window that owns the dialog. Otherwise
// the fields for a single balance start with a standard reference and today's date.
int ACCSETUP_INIT(const Event& event) {
    const Form dialog = event.dialog;
    const Ledger* ledger = ledgerOf(dialog);
    if (ledger && ledger->side()) {
        dialog.set(ledger->keyField, dialog.owner().text(ledger->keyField));
        return 1;
    }
    dialog.set(id::Reference, kOpeningBalanceReference);
    setDate(dialog, id::Date, GETSYSTEMDATE());
    dialog.focus(id::Credit);
    return 0;  // the focus has been placed
}

int ACCSETUP_COMMAND(const Event& event) {
    if (closesWithoutStaying(event.dialog, event.id())) ENDENTRY(event);
    if (event.id() != id::Post) return 1;
    if (const Ledger* ledger = ledgerOf(event.dialog)) save(event.dialog, *ledger);
    return 1;
}

// A date that has been entered survives a correction of the reference.
bool ACCSETUPREF(HWND, HWND grid, int, TypedText text) {
    // The cell is recorded first because the test below reads the reference back from the grid. A
    // reference typed on a line without a valid date brings in today's date, while clearing the
    // reference brings in none.
    FEFRECORDCELL(grid, text);
    if (!FEFGETPTR(grid, id::Reference).text().empty() && !ISDATEVALID(FEFGETPTR(grid, id::Date).text()))
        FEFSETCELL(grid, id::Date, DATENUMBERTOFULLSTRING(GETSYSTEMDATE()));
    return true;
}

bool ACCSETUPDC(HWND, HWND grid, int column, TypedText text) {
    enterDebitOrCredit(grid, column, text);
    return true;
}

// Keeps an amount on one side only: with 40.00 in credit, typing 100.00 in debit sets credit to 0.
// A zero changes nothing, so passing through an empty debit field does not wipe the credit.
int emptyOtherSide(Form dialog, int typed, int other) {
    if (!isZero(dialog.amount(typed))) dialog.set(other, 0.0);
    return 1;
}

int ACCSETUP_DEBIT(const Event& event) {
    return emptyOtherSide(event.dialog, id::Debit, id::Credit);
}

int ACCSETUP_CREDIT(const Event& event) {
    return emptyOtherSide(event.dialog, id::Credit, id::Debit);
}

const Handlers kHandlers{{Fn::ACCSETUP_INIT, ACCSETUP_INIT},   {Fn::ACCSETUP_COMMAND, ACCSETUP_COMMAND},
                         {Fn::ACCSETUPREF, ACCSETUPREF},       {Fn::ACCSETUPDC, ACCSETUPDC},
                         {Fn::ACCSETUP_DEBIT, ACCSETUP_DEBIT}, {Fn::ACCSETUP_CREDIT, ACCSETUP_CREDIT}};

}  // namespace
}  // namespace app
