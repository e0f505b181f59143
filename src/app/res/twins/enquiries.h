// The windows that show balances, the history of one account, and aged amounts.
#pragma once

#include "app/res/twins/side.h"

namespace app::res {

dentry::builder::Dialog balancesWindow(int number, std::string_view title, LedgerType ledger,
                                       const dentry::builder::Item& list);
dentry::builder::Item historyButton();

// `amounts` are the columns after those that every history has.
dentry::builder::Dialog historyWindow(int number, std::string_view title, LedgerType ledger, Fn rows,
                                      std::vector<dentry::builder::Column> amounts);

dentry::builder::Dialog accountBalances(Side side);
dentry::builder::Dialog accountHistory(Side side);
dentry::builder::Dialog agedAnalysis(Side side);

}  // namespace app::res
