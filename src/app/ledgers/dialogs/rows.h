// What the row callbacks of the ledgers' lists have in common.
#pragma once

#include "app/ledgers/dialogs/ledger.h"

namespace app {

using dentry::ListItem;
using dentry::ListOperation;
using dentry::RowKind;

// Keeps files open through a run of fetches, as when a list is sorted.
RowKind holdForRun(Form dialog, ListOperation operation, recfile::FileList files);

// Answers a list whose items are numbers in a data file: `describe` gives the row of a record.
template <StoredRecord Record, class Describe>
RowKind recordRow(Form dialog, DataFile file, RecordNo number, std::string& text, ListOperation operation,
                  Describe&& describe) {
    if (operation != ListOperation::Fetch) return holdForRun(dialog, operation, {file});
    Record record;
    if (!READREC(books()[file], number, record)) return RowKind::None;
    text = describe(record);
    return RowKind::Cells;
}

}  // namespace app
