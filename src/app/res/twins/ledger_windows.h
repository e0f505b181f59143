// The windows that list a ledger's accounts, the finders that list them for choosing, and the criteria of both.
#pragma once

#include "app/res/twins/side.h"

namespace app::res {

// The row of picture buttons over the list. The caller adds the storage for the ledger's record, and the last buttons.
dentry::builder::Dialog ledgerWindow(int number, std::string_view title, LedgerType ledger,
                                     dentry::builder::Items actions, const dentry::builder::Item& list);
dentry::builder::Item criteriaButton();
dentry::builder::Item swapButton();
dentry::builder::Item clearButton();

dentry::builder::Dialog finder(int number, std::string_view title, LedgerType ledger,
                               const dentry::builder::Item& list);

// One line of a criteria dialog. `values` is the first value's field, followed by the second's if it has one.
dentry::builder::Items criterion(int index, std::string_view caption, Field used, dentry::builder::Items values);
dentry::builder::Dialog criteriaDialog(int number, LedgerType ledger, dentry::builder::Item body);

dentry::builder::Dialog accountLedger(Side side);
dentry::builder::Dialog accountFinder(Side side);
dentry::builder::Dialog accountCriteria(Side side);

// Under the columns of debits and credits stand their totals, when asked for.
enum class Totals { No, Yes };
dentry::builder::Item nominalList(Fn rows, Totals totals = Totals::No);

}  // namespace app::res
