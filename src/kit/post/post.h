// The one way in which a new transaction enters the books.
#pragma once

#include <string>

#include "kit/recfile/file_table.h"
#include "kit/records/accounts.h"
#include "kit/records/company.h"
#include "kit/records/control.h"
#include "kit/records/posting.h"

namespace post {

using recfile::FileTable;
using recfile::Locking;

// Why a transaction was not posted. Nothing has changed in any of these cases.
enum class PostRefusal {
    None,
    UnknownType,
    NoDate,
    BeyondYear,        // dated after the financial year
    NoAmount,          // the gross is nothing, less than nothing, or not a number
    FilesBusy,         // another program is posting, or the files could not be opened
    NumberingDamaged,  // the control record's last number does not fit the postings file
    NoAccount,         // the customer or supplier is not on file
    NoNominal,
    NoBank,
    NotReadOrWritten,
};

// What came of a posting: its number, or why there is none.
struct [[nodiscard]] Posted {
    records::RecordNo number = 0;
    PostRefusal refusal = PostRefusal::None;
    std::string record;  // the code of the account that is not on file

    explicit operator bool() const { return number != 0; }
};

// Numbers and completes the posting, links it into its chains, moves every balance that it touches and stores it.
// Gives its number; or none and why, and then no file has changed. On success `control` matches the disk, and
// `account`, if given, is the customer or supplier as now stored. Files that are closed are opened for the call.
[[nodiscard]] Posted TRANSACTIONPOST(FileTable& files, const records::CompanyRecord& company,
                                     records::ControlRecord& control, records::PostingRecord& posting,
                                     records::CustomerSupplierRecord* account = nullptr,
                                     Locking locking = Locking::Off);

// Adds an amount to a nominal account's balance and to one of its periods.
[[nodiscard]] bool SETNOMINALBALANCE(FileTable& files, records::RecordNo account, double amount,
                                     records::PeriodBucket bucket, Locking locking = Locking::Off);

}  // namespace post
