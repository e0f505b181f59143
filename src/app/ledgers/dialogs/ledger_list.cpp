/*
 * Fills the list of a ledger window or finder and keeps it in step as accounts are added, changed
 * and deleted. A change notice enters through followChange, which turns it into a row command for
 * SC_HANDLER or, where single rows cannot be trusted to match, into a posted refill. The row
 * commands renumber, place or remove items so that they go on matching positions in the key file.
 * Which records are listed depends on the user's criteria, both in a full refill and for a single
 * row. The bank window also keeps in its state the code of the default bank that it selected by
 * itself.
 */
#include "app/ledgers/dialogs/ledger_list.h"

#include <utility>

#include "app/ledgers/rules/criteria.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/late_meter.h"
#include "app/shell/dialogs/user_settings.h"
#include "dentry/widgets/bitmap_button.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/window.h"

using namespace platform;
using namespace records;

namespace app {

using dentry::ListItem;
using dentry::ListView;

namespace {

// Null when the criteria are switched off, which the listing functions are given in place of a
// filter.
const ListCriteria* criteriaInForce(const Ledger& ledger) {
    return GetCriteriaFlag(ledger.type) ? &application().criteria : nullptr;
}

void showCriteriaState(Form dialog, const Ledger& ledger) {
    const bool on = criteriaInForce(ledger) != nullptr;
    const char* inWindow = on ? "Criteri&a,criton" : "Criteri&a,critoff";
    const char* inFinder = on ? "Criteri&a,scriton" : "Criteri&a,scritoff";
    if (const HWND button = GetDlgItem(dialog, id::OpenCriteria))
        dentry::setButtonFace(button, dialog.dialogNumber() == ledger.finder ? inFinder : inWindow);
}

// The bank whose row the window selected by itself, until the user makes a choice.
struct SuggestedBank {
    std::string code;
};

// Empty when the bank has no row in this list.
std::optional<int> rowOfBank(const ListView& list, std::string_view code) {
    return list.find(FINDACCOUNT(books().files, LedgerType::Bank, code).position);
}

void selectDefaultBank(Form window) {
    const ListView list(window, id::List);
    const auto account = books().controlAccount(ControlSlot::DefaultBank);
    if (!account) return;
    if (const auto row = rowOfBank(list, account->code)) list.select(*row);
    // The code is kept rather than the row, since rows move as accounts come and go.
    window.state<SuggestedBank>().code = account->code.str();
}

void refill(Form dialog, const Ledger& ledger) {
    // Cleared before the list is read, so that a change handled during the fill can ask for
    // another refill. Cleared afterwards, that request would be lost.
    noteRefilled(dialog);
    FillLedgerList(dialog, ledger);
    const ListView list(dialog, id::List);
    // OK in a finder takes the current row, so one is set if the fill left none.
    if (dialog.dialogNumber() == ledger.finder && !list.current()) list.setCurrent(0);
    if (dialog.dialogNumber() == dlg::Bank) selectDefaultBank(dialog);
}

void editCriteria(Form dialog, const Ledger& ledger) {
    if (ledger.criteria == 0) return ErrorBox(msg::OnlyInLedgerFiles, "SC_Handler()");
    openDialog(ledger.module, ledger.criteria, dialog);
    dialog.focus(id::List);
}

// When a key is added at position 4, items 3, 4, 5 become 3, 5, 6, which frees 4 for the new row.
// When the key at 4 is deleted and its row is gone, items 3, 5, 6 become 3, 4, 5.
void shiftItems(const ListView& list, RecordNo from, int by) {
    for (int row = 0; row < list.count(); ++row)
        if (const auto item = static_cast<RecordNo>(list.item(row)); item >= from) list.setItem(row, item + by);
}

// Gives the record at this position a row, moves it or takes it away, according to the criteria and the sort order.
void placeRow(const ListView& list, const Ledger& ledger, RecordNo position) {
    const bool listed = isListed(books(), ledger.type, criteriaInForce(ledger), keyAt(ledger.keys(), position).key);
    const auto row = list.find(position);
    // In a list kept in key order a changed record cannot move, so its row stays and the refresh
    // in SC_HANDLER redraws it. In a sorted list the change may affect the order, so the row is
    // taken out and added again.
    if (row && listed && (GetWindowStyle(list.window()) & dentry::kListNoInitialSort)) return;  // still in key order

    // Both are noted before the removal, since the new row has to be given them again.
    const bool selected = row && list.isSelected(*row);
    const bool current = row && list.current() == row;
    if (row) list.remove(*row);
    if (!listed) return;

    const int placed = list.add(position);
    if (current) list.setCurrent(placed);
    if (selected) list.select(placed);
}

int SC_HANDLER(const Event& event) {
    const Ledger* ledger = ledgerOf(event.dialog);
    if (!ledger) return 1;
    const ListView list(event.dialog, id::List);
    // A position only for the row commands; the other commands do not use it.
    const RecordNo position = LOWORD(event.lParam);
    switch (event.id()) {
        case id::Refill: refill(event.dialog, *ledger); break;
        case id::OpenCriteria: editCriteria(event.dialog, *ledger); break;
        case id::SwapSelection: list.invertSelection(); break;
        case id::ClearSelection: list.selectAll(false); break;
        // The shift comes first. Otherwise the old item at this position would be taken for the
        // new record's row.
        case id::RowAdded: shiftItems(list, position, +1); [[fallthrough]];
        case id::RowChanged:
        case id::RowBalanceChanged: placeRow(list, *ledger, position); break;
        case id::RowDeleted:
            // The row goes before the shift, or its own item would be lowered too and collide with
            // the one before it.
            if (const auto row = list.find(position)) list.remove(*row);
            shiftItems(list, position, -1);
            break;
    }
    list.refresh();
    return 1;
}

// The row is removed and the items are shifted when a deletion begins. The later notice that it is
// complete gives RowsRenumbered, for which SC_HANDLER has no case, so the list is merely redrawn.
std::optional<int> listCommandFor(ChangeAction action) {
    switch (action) {
        case ChangeAction::Added: return id::RowAdded;
        case ChangeAction::DeletionBegins: return id::RowDeleted;
        case ChangeAction::Changed: return id::RowChanged;
        case ChangeAction::BalanceChanged: return id::RowBalanceChanged;
        case ChangeAction::Deleted: return id::RowsRenumbered;
        default: return std::nullopt;
    }
}

// A bank account and the nominal account of its code come and go together, with a notice for only one of them.
void followPartner(Form dialog, const Ledger& ledger, const Change& change, int command) {
    // The position in the notice belongs to the other ledger's key file, so the code is looked up
    // afresh in this one. A change is passed on if the partner exists.
    const RecordNo position = FINDKEY(ledger.keys(), change.key).position;
    if (command == id::RowChanged || command == id::RowBalanceChanged) {
        if (position != 0) dialog.command(command, position);
    } else if (position != 0 || command == id::RowDeleted) {
        // The refill is posted and reads the positions after this notice has been handled, so it
        // does not depend on which of the two accounts comes or goes first.
        refillSoon(dialog);
    }
}

const Handlers kHandlers{{Fn::SC_HANDLER, SC_HANDLER}};

}  // namespace

void FillLedgerList(Form dialog, const Ledger& ledger) {
    const WaitCursor wait;
    showCriteriaState(dialog, ledger);
    const auto positions = underLateMeter(
        dialog, [&](Progress& meter) { return listedPositions(books(), ledger.type, criteriaInForce(ledger), meter); });
    // If the listing fails, the list is emptied rather than left with items that may no longer
    // match the key file. The warning then names the index file; a listing that is merely
    // incomplete is shown, and the warning names the data file.
    const std::vector<RecordNo> shown = positions ? positions->positions : std::vector<RecordNo>{};
    ListView(dialog, id::List).fill(std::vector<ListItem>(shown.begin(), shown.end()));
    if (!positions) WarningBox({}, msg::ErrorReadingFile, dataFileName(recfile::GETINDEXFILENUMBER(ledger.type)));
    // An account that could not be tested does not leave the list unsaid.
    if (positions && !positions->whole)
        WarningBox({}, msg::ErrorReadingFile, dataFileName(recfile::GETDATAFILENUMBER(ledger.type)));
}

// Taking the code out of the state makes this work once, on the first toggle. If the user toggled
// the suggested row itself, it is left as that toggle set it.
void dropSuggestedBank(Form window, int toggledRow) {
    const ListView list(window, id::List);
    const std::string suggested = std::exchange(window.state<SuggestedBank>().code, {});
    const auto row = suggested.empty() ? std::nullopt : rowOfBank(list, suggested);
    if (row && row != toggledRow) list.select(*row, false);
}

// A binary search for the first item not below the position. With items 2, 5, 9 and position 6,
// the middle item 5 is too small, so first becomes 2; then 9 is not, so end becomes 2 and the
// result is row 2. Position 10 gives 3, the row count.
int FindListRow(const ListView& list, RecordNo position) {
    int first = 0;
    for (int end = list.count(); first < end;) {
        const int middle = first + (end - first) / 2;
        if (static_cast<RecordNo>(list.item(middle)) < position)
            first = middle + 1;
        else
            end = middle;
    }
    return first;
}

void followChange(Form dialog, const Change& change) {
    const Ledger* ledger = ledgerOf(NormaliseDialogType(dialog));
    const Ledger* changed = ledgerOf(change.kind);
    const auto command = listCommandFor(change.action);
    // While a refill is waiting, notices are dropped, because it will read the whole list again.
    // Applying them now would move items that are about to be replaced.
    if (!ledger || !changed || !command || isRefillDue(dialog)) return;

    // When many accounts arrive at once, a notice tells of a place that later ones have already moved.
    if (changed == ledger && change.action == ChangeAction::Added &&
        FINDKEY(ledger->keys(), change.key).position != change.position)
        refillSoon(dialog);
    else if (changed == ledger)
        dialog.command(*command, change.position);
    else if (changed->hasNumericKeys() && ledger->hasNumericKeys())
        followPartner(dialog, *ledger, change, *command);
}

}  // namespace app
