// The one way in which a new transaction enters the books.
#pragma once

#include "kit/recfile/file_table.h"
#include "kit/records/accounts.h"
#include "kit/records/company.h"
#include "kit/records/control.h"
#include "kit/records/posting.h"

namespace post {

using recfile::FileTable;
using recfile::Locking;

// Numbers and completes the posting, links it into its chains, moves every balance that it touches and stores it.
// Gives its number; or 0, and then no file has changed. On success `control` matches the disk, and `account`, if
// given, is the customer or supplier as now stored. Files that are closed are opened for the call.
[[nodiscard]] records::RecordNo TRANSACTIONPOST(FileTable& files, const records::CompanyRecord& company,
                                                records::ControlRecord& control, records::PostingRecord& posting,
                                                records::CustomerSupplierRecord* account = nullptr,
                                                Locking locking = Locking::Off);

// Adds an amount to a nominal account's balance and to one of its periods.
[[nodiscard]] bool SETNOMINALBALANCE(FileTable& files, records::RecordNo account, double amount,
                                     records::PeriodBucket bucket, Locking locking = Locking::Off);

}  // namespace post
