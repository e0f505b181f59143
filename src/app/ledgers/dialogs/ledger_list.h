// The list of a ledger window or a finder. Its items are positions in the key file, so they shift as keys come and go.
#pragma once

#include "app/ledgers/dialogs/ledger.h"
#include "dentry/list/list_view.h"

namespace app {

// Lists the records that meet the user's criteria, if those are switched on, and shows whether they are.
void FillLedgerList(Form dialog, const Ledger& ledger);

// The bank window opens with the default bank selected. The user's first choice replaces that instead of joining it,
// or the buttons, which take the first bank selected, would go on working on the default one.
void dropSuggestedBank(Form window, int toggledRow);

// In a list that is in key order: the row of a position, or else the row before which it would stand.
int FindListRow(const dentry::ListView& list, records::RecordNo position);

// Keeps the list in step with a notice about any ledger.
void followChange(Form dialog, const Change& change);

}  // namespace app
