// The two chains of postings: one for each customer or supplier, and one for each nominal account.
#pragma once

#include "kit/recfile/file_table.h"
#include "kit/recfile/walks.h"
#include "kit/records/accounts.h"
#include "kit/records/posting.h"

namespace post {

using recfile::FileTable;
using recfile::WalkEnd;

// The field that leads from one of the account's postings to the next.
constexpr auto linkOf(const records::CustomerSupplierRecord&) {
    return &records::PostingRecord::nextOfAccount;
}
constexpr auto linkOf(const records::NominalRecord&) {
    return &records::PostingRecord::nextOfNominal;
}

// Visits an account's postings, oldest first, as visit(number, posting).
template <class Account, class Visitor>
[[nodiscard]] WalkEnd walkPostings(FileTable& files, const Account& account, Visitor&& visit) {
    return recfile::walkChain(files[recfile::DataFileNumber::Postings], account.firstPosting, linkOf(account), visit);
}

// Makes a posting the last of the account's chain. The caller then stores the account.
template <class Account>
[[nodiscard]] bool appendToChain(FileTable& files, Account& account, records::RecordNo posting,
                                 recfile::Locking locking = recfile::Locking::Off) {
    if (account.firstPosting == 0) {
        account.firstPosting = posting;
    } else {
        recfile::FileControlBlock& postings = files[recfile::DataFileNumber::Postings];
        const recfile::RecordLock lock(postings, account.lastPosting, locking);
        records::PostingRecord last;
        if (!lock || account.lastPosting >= posting || !READREC(postings, account.lastPosting, last)) return false;
        last.*linkOf(account) = posting;
        if (!WRITEREC(postings, account.lastPosting, last)) return false;
    }
    account.lastPosting = posting;
    return true;
}

}  // namespace post
