// Grids in which each line stands for a record.
#pragma once

#include <span>

#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "dentry/grid/grid.h"

namespace app {

// Replaces the lines, as far as the grid has room. `setValues(grid, record)` sets the columns' values for one.
template <class Record, class SetValues>
bool fillGrid(HWND grid, const std::vector<Record>& records, SetValues&& setValues) {
    dentry::FEFRESET(grid);
    int line = 0;
    for (; line < std::ssize(records) && dentry::FEFADDLINE(grid); ++line) {
        dentry::FEFSETACTUALLINE(grid, line);
        setValues(grid, records[line]);
        dentry::FEFUPDATELINE(grid);
    }
    dentry::FEFSETACTUALLINE(grid, 0);
    dentry::FEFFLUSHPTRS(grid);
    return line == std::ssize(records);
}

// The file as a dialog's grid was filled from it, kept for the save to tell what another copy changed meanwhile.
template <records::StoredRecord Record>
struct OpenedFile {
    std::vector<Record> records;
};

template <records::StoredRecord Record>
const std::vector<Record>& openedFile(Form dialog) {
    return dialog.state<OpenedFile<Record>>().records;
}

// Fills a dialog's grid with a whole file, and keeps what it read (`openedFile`). Saving will replace that file, so the
// dialog is closed, after a warning, rather than opened on only part of it.
template <records::StoredRecord Record, class SetValues>
bool openOnFile(Form dialog, DataFile file, SetValues&& setValues) {
    const auto records = recfile::readAll<Record>(books()[file]);
    if (records) dialog.state<OpenedFile<Record>>().records = *records;
    if (records && fillGrid(dialog.control(id::Grid), *records, setValues)) return true;
    WarningBox(dialog.owner(), records ? msg::InsufficientMemory : msg::ErrorReadingFile);
    dialog.cancel();
    return false;
}

// Drops the empty lines, and gives what `recordIn(grid)` makes of the values of each of the others.
template <class Record>
std::vector<Record> recordsInGrid(Form dialog, Record (*recordIn)(HWND)) {
    const HWND grid = dialog.control(id::Grid);
    dentry::FEFCLEANUP(grid);
    std::vector<Record> records;
    for (int line = 0; dentry::FEFSETCURRENTLINEPTRS(grid, line); ++line) records.push_back(recordIn(grid));
    dentry::FEFFLUSHPTRS(grid);
    return records;
}

}  // namespace app
