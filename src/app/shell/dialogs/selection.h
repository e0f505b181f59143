// The accounts that the user has chosen in a ledger window: the selected rows, or all rows when none is selected.
#pragma once

#include <vector>

#include "app/shell/dialogs/application.h"

namespace app {

// Their numbers in the data file, in the order of the list. None when the window is not open.
std::vector<records::RecordNo> chosenRecords(int ledgerWindow);
int selectedCount(int ledgerWindow);

enum class Step { First, Next, Previous, Last };
enum class Wrap { No, Yes };  // from the last selected row to the first, and back

// Where the walk over a ledger window's rows has come to; the window keeps it as its state.
struct RowWalk {
    static constexpr int kAllRows = -1;

    int selectedRow = kAllRows;
    int row = 0;  // while all rows are walked
};

// Takes a step of the walk and gives that account's number in the data file; 0 when the walk has ended.
records::RecordNo GetSelectedRecord(int ledgerWindow, Step step, Wrap wrap = Wrap::No);

records::LedgerType ledgerOfWindow(int ledgerWindow);

// The same, and reads the record.
template <records::StoredRecord Record>
records::RecordNo GetSelectedRecord(int ledgerWindow, Step step, Wrap wrap, Record& record) {
    const records::RecordNo number = GetSelectedRecord(ledgerWindow, step, wrap);
    return READREC(books()[recfile::GETDATAFILENUMBER(ledgerOfWindow(ledgerWindow))], number, record) ? number : 0;
}

}  // namespace app
