// The windows that show balances, the history of one account, and aged amounts.
#pragma once

#include "app/res/twins/side.h"

namespace app::res {

Dialog balancesWindow(int number, std::string_view title, LedgerType ledger, const Item& list);
Item historyButton();

// `amounts` are the columns after those that every history has.
Dialog historyWindow(int number, std::string_view title, LedgerType ledger, Fn rows, std::vector<Column> amounts);

Dialog accountBalances(Side side);
Dialog accountHistory(Side side);
Dialog agedAnalysis(Side side);

}  // namespace app::res
