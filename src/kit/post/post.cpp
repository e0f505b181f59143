/*
 * Enters a transaction in the books. TRANSACTIONPOST completes a copy of the posting, checks it
 * and hands it to a Poster; the caller's records change only once that has succeeded. The Poster
 * takes the next number from the control record, finds the accounts, and then writes the posting,
 * the accounts with their chains and balances, the control accounts and last the control record,
 * all within one savepoint that is kept at the very end.
 */
#include "kit/post/post.h"

#include <cmath>

#include "kit/post/chains.h"
#include "kit/recfile/ledger.h"
#include "kit/recfile/rollback.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"
#include "kit/utils/periods.h"
#include "platform/base/invariant.h"
#include "platform/base/text.h"

using namespace records;

namespace post {
namespace {

using namespace recfile;
using namespace utils;
using File = DataFileNumber;

// Reads a record, lets `change` alter it and writes it back, unless `change` answers false. The record is read straight
// into place, not aside as READREC does, since one that cannot be read whole is let go of unchanged.
template <class Record, class Change>
bool amend(FileControlBlock& file, RecordNo number, Locking locking, Change&& change) {
    // Held until the function returns, so the reading, the change and the writing fall under one
    // lock.
    const RecordLock lock(file, number, locking);
    Record record;
    // The length is compared before reading, because the record is read straight into an object of
    // this size. A failure at any step ends the chain before the write.
    return lock && file.recordLength == sizeof record && readRecords(file, number, 1, &record) && change(record) &&
           WRITEREC(file, number, record);
}

void moveBalance(NominalRecord& account, double amount, PeriodBucket bucket) {
    accumulate(account.balance, amount);
    accumulate(account.periods[bucket], amount);
}

// The posting as it will be stored.
PostingRecord completed(PostingRecord posting) {
    posting.account.pad();
    posting.nominal.pad();
    posting.details.pad();
    posting.reference.pad();
    posting.paymentReference.pad();
    posting.chequeNumber.pad();
    // Rounding comes before refusalOf and the balances, so what is checked, stored and added up is
    // the same amount.
    posting.net = ROUND(posting.net);
    posting.tax = ROUND(posting.tax);
    posting.bankReconciled = posting.vatReconciled = false;
    posting.paidAtLastClear = 0;
    posting.nextOfAccount = posting.nextOfNominal = 0;

    switch (effectOf(posting.type).settlement) {
        case Settlement::AsGiven: break;
        case Settlement::Outstanding:
            posting.paymentReference = "";
            posting.datePaid = 0;
            posting.paid = false;
            break;
        // Settled at once: a gross of 120 is stored as 120 paid, and the posting's own reference
        // and date then serve as the payment's.
        case Settlement::Immediate:
            posting.amountPaid = grossOf(posting);
            posting.paid = true;
            [[fallthrough]];
        case Settlement::Payment:
            posting.paymentReference = posting.reference;
            posting.datePaid = posting.date;
            break;
    }
    return posting;
}

PostRefusal refusalOf(const CompanyRecord& company, const PostingRecord& posting) {
    if (!isTransactionType(posting.type)) return PostRefusal::UnknownType;
    if (posting.date <= 0) return PostRefusal::NoDate;
    if (ISDATEBEYONDFYEAR(company, posting.date)) return PostRefusal::BeyondYear;
    // A posting's amount is positive whatever its type; the factors in the type's effect give the
    // direction.
    if (!std::isfinite(grossOf(posting)) || !isPositive(grossOf(posting))) return PostRefusal::NoAmount;
    return PostRefusal::None;
}

HeldFiles holdFilesFor(FileTable& files, TransactionType type) {
    const auto side = effectOf(type).side;
    // Without a side there is no customer or supplier ledger to open, so four files do instead of
    // six.
    if (!side) return {files, {File::Control, File::Postings, File::NominalIndex, File::Nominal}, OpenMode::ReadWrite};

    const LedgerType ledger = traitsOf(*side).ledger;
    return {files,
            {File::Control, File::Postings, File::NominalIndex, File::Nominal, GETINDEXFILENUMBER(ledger),
             GETDATAFILENUMBER(ledger)},
            OpenMode::ReadWrite};
}

// Enters one posting in the books. Every account is found before the first is changed, and each is read afresh for
// each change, since one record can play two parts.
class Poster {
public:
    Poster(FileTable& files, const PostingRecord& posting, PeriodBucket bucket, Locking locking)
        : files_(files), posting_(posting), effect_(effectOf(posting.type)), bucket_(bucket), locking_(locking) {}

    // The number is taken under the writer lock, so that no other copy can take it too. The lock comes before the
    // files are held: a copy that is posting holds them only while it has the lock, so another copy waits its turn
    // at the lock instead of being refused for finding them held.
    PostRefusal post() {
        Savepoint savepoint(files_);
        if (!savepoint) return PostRefusal::FilesBusy;
        const HeldFiles held = holdFilesFor(files_, posting_.type);
        const RecordLock numbering(files_[File::Control], 1, locking_);
        if (!held || !numbering) return PostRefusal::FilesBusy;
        // Read afresh under the lock, as the caller's control record serves only to receive the
        // result.
        if (!READREC(files_[File::Control], 1, control_)) return PostRefusal::NotReadOrWritten;
        if (!takeNumber()) return PostRefusal::NumberingDamaged;
        if (const PostRefusal missing = findAccounts(); missing != PostRefusal::None) return missing;

        // Chains run forwards: the new posting is the newest of all, so it may follow any account's last one.
        INVARIANT(number_ > 0 && number_ == control_.lastPosting);

        // The posting is written before any chain links to its number, and the control record
        // after the accounts. The first failure stops the rest and leaves the savepoint unkept.
        if (!WRITEREC(files_[File::Postings], number_, posting_) || !enterInAccount() || !enterInNominal() ||
            !enterInControlAccounts() || !WRITEREC(files_[File::Control], 1, control_) || !savepoint.keep())
            return PostRefusal::NotReadOrWritten;
        return PostRefusal::None;
    }

    const ControlRecord& control() const { return control_; }
    const std::string& missingAccount() const { return missingAccount_; }
    const CustomerSupplierRecord& account() const { return account_; }

private:
    LedgerType ledger() const { return traitsOf(*effect_.side).ledger; }

    bool takeNumber() {
        const RecordNo last = control_.lastPosting;
        const auto onFile = countRecords(files_[File::Postings]);
        // The control record may not claim more postings than the file holds: a last number of 120
        // with 118 on file is refused, while 120 with 120 on file gives 121.
        if (last < 0 || last >= kMostPostings || !onFile || *onFile < last) return false;
        control_.lastPosting = number_ = last + 1;
        return true;
    }

    PostRefusal findAccounts() {
        using enum PostRefusal;
        // Petty cash has its account in the control record, so its number needs no search; a null
        // bank code means there is none to look up.
        if (effect_.bankIn == BankIn::PettyCash) bankRecord_ = control_.slot(ControlSlot::PettyCash);
        const Code* bankCode = bankCodeOf(posting_);
        if (effect_.joinsAccountChain())
            if (const PostRefusal refusal = find(ledger(), posting_.account, accountRecord_, NoAccount);
                refusal != None)
                return refusal;
        if (effect_.joinsNominalChain())
            if (const PostRefusal refusal = find(LedgerType::Nominal, posting_.nominal, nominalRecord_, NoNominal);
                refusal != None)
                return refusal;
        return bankCode ? find(LedgerType::Nominal, *bankCode, bankRecord_, NoBank) : None;
    }

    PostRefusal find(LedgerType ledger, std::string_view code, RecordNo& record, PostRefusal ifMissing) {
        const Found found = FINDACCOUNT(files_, ledger, code);
        record = found.record;
        if (found) return PostRefusal::None;
        // A failed read is told apart from a missing account, so a disk error does not come back
        // as a wrong code.
        if (found.failed) return PostRefusal::NotReadOrWritten;
        missingAccount_ = platform::trimmedRight(code);
        return ifMissing;
    }

    bool enterInAccount() {
        // A type that leaves this ledger alone counts as success, or post() would give up.
        if (!effect_.joinsAccountChain()) return true;
        const auto enter = [&](CustomerSupplierRecord& account) {
            // The link is made first: if it fails, amend drops the record and no balance is
            // changed.
            if (!appendToChain(files_, account, number_, locking_)) return false;
            accumulate(account.balance, effect_.balance * grossOf(posting_));
            // Turnover goes by net and the balance by gross: with factors of 1, a net of 100 and a
            // gross of 120 add 100 and 120.
            if (effect_.turnover != 0) {
                accumulate(account.turnoverYear, effect_.turnover * posting_.net);
                accumulate(account.turnoverMonth, effect_.turnover * posting_.net);
            }
            if (posting_.type == traitsOf(*effect_.side).invoice) account.lastActive = posting_.date;
            account_ = account;
            return true;
        };
        return amend<CustomerSupplierRecord>(files_[GETDATAFILENUMBER(ledger())], accountRecord_, locking_, enter);
    }

    bool enterInNominal() {
        if (!effect_.joinsNominalChain()) return true;
        return amend<NominalRecord>(files_[File::Nominal], nominalRecord_, locking_, [&](NominalRecord& account) {
            moveBalance(account, effect_.nominal * posting_.net, bucket_);
            return appendToChain(files_, account, number_, locking_);
        });
    }

    bool enterInControlAccounts() {
        const auto move = [&](RecordNo account, double amount) {
            // Nothing to move counts as done, so an account whose amount comes to zero is not
            // read, and its number may stay 0.
            return isZero(amount) || SETNOMINALBALANCE(files_, account, amount, bucket_, locking_);
        };
        const double gross = grossOf(posting_);
        // The side is tested before its control account is looked up, because a purely nominal
        // type has none.
        return move(bankRecord_, effect_.bank * gross) &&
               (!effect_.side ||
                move(control_.slot(traitsOf(*effect_.side).controlAccount), effect_.control * gross)) &&
               move(control_.slot(effect_.taxAccount), effect_.tax * posting_.tax);
    }

    FileTable& files_;
    // Refers to the creator's object, which must outlive the Poster.
    const PostingRecord& posting_;
    const TransactionEffect& effect_;
    const PeriodBucket bucket_;
    const Locking locking_;

    ControlRecord control_;
    // A copy of the changed record, for the caller; filled in only by types that join an account
    // chain.
    CustomerSupplierRecord account_;
    RecordNo number_ = 0;
    RecordNo accountRecord_ = 0;
    RecordNo nominalRecord_ = 0;
    RecordNo bankRecord_ = 0;
    std::string missingAccount_;
};

}  // namespace

Posted TRANSACTIONPOST(FileTable& files, const CompanyRecord& company, ControlRecord& control, PostingRecord& posting,
                       CustomerSupplierRecord* account, Locking locking) {
    const PostingRecord complete = completed(posting);
    if (const PostRefusal refusal = refusalOf(company, complete); refusal != PostRefusal::None)
        return {.refusal = refusal};

    Poster poster(files, complete, GETBUCKETNUMBER(company, complete.date), locking);
    if (const PostRefusal refusal = poster.post(); refusal != PostRefusal::None)
        return {.refusal = refusal, .record = poster.missingAccount()};

    posting = complete;
    control = poster.control();
    if (account && effectOf(posting.type).joinsAccountChain()) *account = poster.account();
    return {.number = control.lastPosting};
}

bool SETNOMINALBALANCE(FileTable& files, RecordNo account, double amount, PeriodBucket bucket, Locking locking) {
    // The bucket indexes the periods, so it must be in range; an infinite or undefined amount
    // would spoil the balance for good.
    if (bucket < kBeforeTheYear || bucket > kLastPeriod || !std::isfinite(amount)) return false;
    // Kept until the end, so the file stays held while amend reads and writes.
    const FileHandle open = holdForWriting(files[File::Nominal]);
    return open && amend<NominalRecord>(files[File::Nominal], account, locking, [&](NominalRecord& record) {
               moveBalance(record, amount, bucket);
               return true;
           });
}

}  // namespace post
