// All the dialogs that the customers' and the suppliers' ledgers have alike.
#pragma once

#include "app/res/twins/batches.h"
#include "app/res/twins/enquiries.h"
#include "app/res/twins/ledger_windows.h"
#include "app/res/twins/record_windows.h"

namespace app::res {

template <const Side& kSide>
static dentry::builder::Describe describeLedgerOf() {
    return {[] { return accountLedger(kSide); },
            [] { return accountFinder(kSide); },
            [] { return accountCriteria(kSide); },
            [] { return accountRecord(kSide, RecordUse::Browse); },
            [] { return accountRecord(kSide, RecordUse::Add); },
            [] { return openingItems(kSide); },
            [] { return invoiceBatch(kSide); },
            [] { return creditBatch(kSide); },
            [] { return accountBalances(kSide); },
            [] { return accountHistory(kSide); },
            [] { return agedAnalysis(kSide); }};
}

}  // namespace app::res
