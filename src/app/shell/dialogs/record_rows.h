// List views whose items are the record numbers of one data file.
#pragma once

#include <numeric>

#include "app/shell/dialogs/application.h"
#include "dentry/list/list_view.h"

namespace app {

// The body of such a list's row callback; `describe` gives the cells of a record.
template <records::StoredRecord Record, class Describe>
dentry::RowKind recordRow(DataFile file, dentry::ListItem item, std::string& text, dentry::ListOperation operation,
                          Describe&& describe) {
    using dentry::RowKind;
    recfile::FileControlBlock& block = books()[file];
    Record record;
    switch (operation) {
        case dentry::ListOperation::Open:
            return FILEOPEN(block, recfile::OpenMode::Read) ? RowKind::Cells : RowKind::None;
        case dentry::ListOperation::Close: FILECLOSE(block); break;
        case dentry::ListOperation::Fetch:
            if (!READREC(block, static_cast<records::RecordNo>(item), record)) return RowKind::None;
            text = describe(record);
    }
    return RowKind::Cells;
}

// Fills a list with the records from 1 to `last`.
inline void listRecords(Form dialog, int list, records::RecordNo last) {
    std::vector<dentry::ListItem> items(last > 0 ? static_cast<std::size_t>(last) : 0);
    std::iota(items.begin(), items.end(), 1);
    dentry::ListView(dialog, list).fill(items);
}

}  // namespace app
