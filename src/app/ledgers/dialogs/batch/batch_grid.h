// The grid of a batch: reading its lines, and completing each as it is typed.
#pragma once

#include "app/ledgers/dialogs/batch/batch_window.h"
#include "app/ledgers/rules/batch.h"
#include "dentry/grid/columns.h"

namespace app {

// Drops the empty lines first, so that the result has a line for each of the grid's.
std::vector<BatchLine> batchLinesOf(platform::HWND grid);

double cellAmount(platform::HWND grid, int line, int column);

// For when these have been posted and the others have not.
void removeFirstLines(platform::HWND grid, int count);

// Records what was typed in the debit or the credit column. An amount in one empties the other.
void enterDebitOrCredit(platform::HWND grid, int column, dentry::TypedText text);

// Takes the current line's net amount as a gross one, and splits it into net and tax.
void splitGrossLine(BatchWindow& window, platform::HWND grid);

}  // namespace app
