// The two chains of postings: one for each customer or supplier, and one for each nominal account.
#pragma once

#include <span>

#include "kit/recfile/chains_in_turn.h"
#include "kit/recfile/file_table.h"
#include "kit/recfile/walks.h"
#include "kit/records/accounts.h"
#include "kit/records/posting.h"
#include "platform/base/invariant.h"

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

using AccountChains = recfile::ChainsInTurn<records::PostingRecord>;

// The chains of postings of the accounts at these records of their ledger's data file, to be walked in this order.
// The records must outlast the chains.
template <class Account>
[[nodiscard]] AccountChains chainsInTurn(FileTable& files, recfile::FileControlBlock& ledger,
                                         std::span<const records::RecordNo> accounts) {
    const auto firstOf = [&ledger, accounts](std::size_t turn) {
        Account account;
        return READREC(ledger, accounts[turn], account) ? account.firstPosting.get() : 0;
    };
    return {files[recfile::DataFileNumber::Postings], linkOf(Account{}), accounts.size(), firstOf};
}

// Visits the postings of the account whose turn it is among the chains, as walkPostings does.
template <class Account, class Visitor>
[[nodiscard]] WalkEnd walkPostings(AccountChains& chains, std::size_t turn, const Account& account, Visitor&& visit) {
    return chains.walk(turn, account.firstPosting, visit);
}

// Makes a posting the last of the account's chain. The caller then stores the account.
template <class Account>
[[nodiscard]] bool appendToChain(FileTable& files, Account& account, records::RecordNo posting,
                                 recfile::Locking locking = recfile::Locking::Off) {
    // A link of 0 ends a chain, so the walk would quietly stop before this posting and every later one.
    INVARIANT(posting > 0);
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
