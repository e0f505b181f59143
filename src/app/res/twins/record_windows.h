// The windows in which one account is added, changed or deleted, and its opening balance entered.
#pragma once

#include "app/res/twins/side.h"

namespace app::res {

// A record is shown in a window beside its ledger, or in a dialog over a finder that only adds one.
enum class RecordUse { Browse, Add };

// Only a window that browses has a finder: one that adds was opened from the finder.
dentry::builder::Item recordKey(const dentry::builder::Item& field, LedgerType ledger, RecordUse use);

// The frame of either; `extras` are the ledger's own buttons, which only the first has.
dentry::builder::Dialog recordWindow(int number, std::string_view title, LedgerType ledger, RecordUse use,
                                     dentry::builder::Items extras);
dentry::builder::Item recordStatus();
std::vector<dentry::builder::Items> addressLines(Field first);

dentry::builder::Dialog accountRecord(Side side, RecordUse use);

// The items that a customer or supplier has outstanding, and the one amount of a nominal or bank account.
dentry::builder::Dialog openingItems(Side side);
dentry::builder::Dialog openingBalance(int number, LedgerType ledger);

}  // namespace app::res
