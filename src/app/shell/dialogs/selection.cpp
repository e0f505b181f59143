/*
 * Turns the rows of a ledger window's list into record numbers, either all at once or one step at
 * a time. List items are looked up with keyAt() in the index file of the window's ledger. A
 * stepwise walk keeps its place in the window's RowWalk state, so a walk begins with First or
 * Last, and that step settles whether it covers the selected rows or all of them.
 */
#include "app/shell/dialogs/selection.h"

#include <algorithm>
#include <numeric>

#include "app/res/texts/frame.h"
#include "app/shell/dialogs/boxes.h"
#include "dentry/list/list_view.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using dentry::ListView;

recfile::FileControlBlock& keysOf(int ledgerWindow) {
    return books()[recfile::GETINDEXFILENUMBER(ledgerOfWindow(ledgerWindow))];
}

// None when it is not open.
Form ledgerWindowOf(int number) {
    const Form window = findDialog(number);
    if (!window || ledgerOfWindow(number) != LedgerType::None) return window;
    // An open window whose number maps to no ledger brings up this message and then counts as not
    // open.
    AskYesNo("DEBUG", msg::NotALedgerWindow.text);
    return {};
}

std::optional<int> stepOverAll(RowWalk& walk, Step step, int rowCount) {
    const int row = step == Step::First  ? 0
                    : step == Step::Last ? rowCount - 1
                                         : walk.row + (step == Step::Next ? 1 : -1);
    // Written at each step, so that a following Next or Previous goes on over all rows. A step
    // past either end leaves walk.row alone: with 3 rows, Next from row 2 works out 3 and gives
    // nothing, and row stays 2.
    walk.selectedRow = RowWalk::kAllRows;
    if (row < 0 || row >= rowCount) return std::nullopt;
    return walk.row = row;
}

// Tests `row` itself first, then moves on by `direction` to the edge of the list. A start outside
// the list finds nothing.
std::optional<int> selectedRowFrom(const ListView& list, int row, int direction) {
    for (const int count = list.count(); row >= 0 && row < count; row += direction) {
        if (list.isSelected(row)) return row;
    }
    return std::nullopt;
}

std::optional<int> stepOverSelected(RowWalk& walk, Step step, Wrap wrap, const ListView& list) {
    const bool forwards = step == Step::First || step == Step::Next;
    const int direction = forwards ? 1 : -1;
    const bool fromEnd = step == Step::First || step == Step::Last;
    std::optional<int> row;
    if (!fromEnd) row = selectedRowFrom(list, walk.selectedRow + direction, direction);
    // First and Last search from the edge, and so does a wrapping step that found nothing further
    // on. With rows 1 and 4 of 6 selected, Next from 4 finds nothing from 5 onwards, and with
    // Wrap::Yes starts at 0 and gives 1.
    if (!row && (fromEnd || wrap == Wrap::Yes)) row = selectedRowFrom(list, forwards ? 0 : list.count() - 1, direction);
    // A walk that runs off the front is parked at 0, as -1 would read as kAllRows at the next
    // step. One that runs off the end is parked at count(), from where Previous finds the last
    // selected row again.
    walk.selectedRow = row.value_or(forwards ? list.count() : 0);
    return row;
}

}  // namespace

LedgerType ledgerOfWindow(int ledgerWindow) {
    switch (ledgerWindow) {
        case dlg::Customers: return LedgerType::Customers;
        case dlg::Suppliers: return LedgerType::Suppliers;
        case dlg::Nominal: return LedgerType::Nominal;
        case dlg::Bank:
        case dlg::BankStatement: return LedgerType::Bank;
        case dlg::Products: return LedgerType::Products;
        case dlg::Invoices: return LedgerType::Invoices;
        case dlg::SalesOrders: return LedgerType::SalesOrders;
        case dlg::PurchaseOrders: return LedgerType::PurchaseOrders;
        default: return LedgerType::None;
    }
}

std::vector<RecordNo> chosenRecords(int ledgerWindow) {
    const Form window = ledgerWindowOf(ledgerWindow);
    if (!window) return {};
    const ListView list(window, id::List);
    std::vector<int> rows = list.selectedRows();
    if (rows.empty()) {
        rows.resize(list.count());
        std::iota(rows.begin(), rows.end(), 0);
    }

    const recfile::FileHandle held = holdForReading(keysOf(ledgerWindow));
    std::vector<RecordNo> numbers;
    for (const int row : rows) {
        // An item whose key is not found is passed over, so the result can be shorter than the
        // list of rows.
        if (const auto found = keyAt(keysOf(ledgerWindow), list.item(row))) numbers.push_back(found.record);
    }
    return numbers;
}

int selectedCount(int ledgerWindow) {
    const Form window = ledgerWindowOf(ledgerWindow);
    return window ? ListView(window, id::List).selectedCount() : 0;
}

RecordNo GetSelectedRecord(int ledgerWindow, Step step, Wrap wrap) {
    const Form window = ledgerWindowOf(ledgerWindow);
    if (!window) return 0;
    const ListView list(window, id::List);
    RowWalk& walk = window.state<RowWalk>();

    const bool starts = step == Step::First || step == Step::Last;
    // Only First and Last look at the selection; Next and Previous go by what the walk recorded,
    // so selecting rows halfway does not turn a walk over all rows into one over the selection.
    const bool overAll = starts ? list.selectedCount() == 0 : walk.selectedRow == RowWalk::kAllRows;
    const auto row = overAll ? stepOverAll(walk, step, list.count()) : stepOverSelected(walk, step, wrap, list);
    return row ? keyAt(keysOf(ledgerWindow), list.item(*row)).record : 0;
}

}  // namespace app
