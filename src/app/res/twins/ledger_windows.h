// The windows that list a ledger's accounts, the finders that list them for choosing, and the criteria of both.
#pragma once

#include "app/res/twins/side.h"

namespace app::res {

// The row of picture buttons over the list. The caller adds the storage for the ledger's record, and the last buttons.
Dialog ledgerWindow(int number, std::string_view title, LedgerType ledger, Items actions, const Item& list);
Item criteriaButton();
Item swapButton();
Item clearButton();

Dialog finder(int number, std::string_view title, LedgerType ledger, const Item& list);

// One line of a criteria dialog. `values` is the first value's field, followed by the second's if it has one.
Items criterion(int index, std::string_view caption, Field used, Items values);
Dialog criteriaDialog(int number, LedgerType ledger, Item body);

Dialog accountLedger(Side side);
Dialog accountFinder(Side side);
Dialog accountCriteria(Side side);

// Under the columns of debits and credits stand their totals, when asked for.
enum class Totals { No, Yes };
Item nominalList(Fn rows, Totals totals = Totals::No);

}  // namespace app::res
