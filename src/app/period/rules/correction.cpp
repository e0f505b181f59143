#include "app/period/rules/correction.h"

#include <cmath>

#include "app/ledgers/rules/batch.h"
#include "app/ledgers/rules/row_texts.h"
#include "app/period/rules/adjustments.h"
#include "app/shell/rules/posting_value.h"
#include "kit/records/effects.h"
#include "kit/utils/dates.h"

using namespace records;

namespace app::period {
namespace {

using namespace utils;
using enum TransactionType;

TransactionType oppositeOf(TransactionType type) {
    for (const auto& [one, other] : {std::pair(SI, SC), {PI, PC}, {BP, BR}, {CP, CR}}) {
        if (type == one) return other;
        if (type == other) return one;
    }
    return None;
}

bool isDiscount(TransactionType type) {
    return type == SD || type == PD;
}

bool inSameMonth(DateNumber one, DateNumber other) {
    return one - DATENUMBERTOCOMPONENTS(one).day == other - DATENUMBERTOCOMPONENTS(other).day;
}

bool hasSameFigures(const PostingRecord& one, const PostingRecord& other) {
    return one.account == other.account && one.nominal == other.nominal && inSameMonth(one.date, other.date) &&
           isZero(ROUND(one.net - other.net)) && isZero(ROUND(one.tax - other.tax));
}

// A new nominal code must be one that a batch would take: a bank or control account would be left out of step.
Outcome checkAccounts(Books& books, const PostingRecord& posting, const PostingRecord& old) {
    const auto side = effectOf(posting.type).side;
    if (side && !books.account(*side, posting.account))
        return refused(side == LedgerSide::Customer ? msg::CustomerNotFound : msg::SupplierNotFound);
    if (const Code* bank = bankCodeOf(posting); bank && !books.bank(*bank)) return refused(msg::BankNotFound);
    if (posting.nominal != old.nominal) return checkLineAccount(books, posting.type, posting.nominal);
    return books.nominal(posting.nominal) ? done() : refused(msg::NominalNotFound);
}

void cancel(PostingRecord& posting, DateNumber today) {
    markPaid(posting, today);
    posting.paymentReference = kCancelled;
}

bool postReversal(Books& books, PostingRecord old, DateNumber today) {
    old.type = oppositeOf(old.type);
    old.details = "Error Correction";
    const RecordNo number = books.PostInYear(old).number;
    return number != 0 && (!effectOf(old.type).side ||
                           amendPosting(books, number, [&](PostingRecord& reversal) { cancel(reversal, today); }));
}

bool postReplacement(Books& books, const PostingRecord& corrected) {
    if (isZero(grossOf(corrected))) return true;
    const RecordNo number = books.PostInYear(corrected).number;
    const bool reconciled = corrected.bankReconciled && bankCodeOf(corrected);
    return number != 0 &&
           (!reconciled || amendPosting(books, number, [](PostingRecord& posted) { posted.bankReconciled = true; }));
}

}  // namespace

std::string correctionRow(RecordNo number, const PostingRecord& posting) {
    return joinCells({std::to_string(number), TransactionTypeCode(posting.type), posting.account, posting.nominal,
                      posting.details, DATENUMBERTOSTRING(posting.date), posting.reference,
                      amountText(std::abs(grossOf(posting)))});
}

bool canChangeDate(const PostingRecord& posting) {
    const TransactionEffect& effect = effectOf(posting.type);
    const bool allocated = effect.side && effect.joinsNominalChain() && isPositive(posting.amountPaid);
    const bool reversed = effect.settlement == Settlement::Immediate && posting.paymentReference == kCancelled;
    return posting.nominal != kFoldedNominal && !allocated && !reversed;
}

// Only a posting that has an opposite type can be corrected by reversal. The others (receipts, payments, discounts and
// journals) keep their account, nominal code and amounts, and the dialog does not offer them: written in place, a
// change would leave the books out of balance, or an account's balance apart from its postings.
bool canChangeFigures(const PostingRecord& posting) {
    return canChangeDate(posting) && oppositeOf(posting.type) != None;
}

PostingRecord withEdits(PostingRecord posting, const PostingRecord& edited) {
    if (canChangeDate(posting)) posting.date = edited.date;
    if (canChangeFigures(posting)) {
        posting.account = edited.account.view();
        posting.nominal = edited.nominal.view();
        posting.net = ROUND(edited.net);
        posting.tax = ROUND(edited.tax);
    }
    posting.details = edited.details.view();
    posting.reference = edited.reference.view();
    posting.paymentReference = edited.paymentReference.view();
    posting.chequeNumber = edited.chequeNumber.view();
    posting.datePaid = edited.datePaid;
    posting.department = edited.department;
    posting.taxCode = edited.taxCode;
    posting.bankReconciled = edited.bankReconciled;
    return posting;
}

Outcome checkCorrection(const PostingRecord& edited) {
    const TransactionEffect& effect = effectOf(edited.type);
    if (edited.date <= 0) return refused(msg::DateIncorrect);
    if (isDiscount(edited.type)) return done();
    if ((effect.side || bankCodeOf(edited)) && edited.account.blank()) return refused(msg::AccountNotEntered);
    return edited.nominal.blank() ? refused(msg::NominalNotEntered) : done();
}

Outcome PostCorrection(Books& books, RecordNo number, const PostingRecord& edited, DateNumber today) {
    return wholeOrNothing(books, [&] {
        const auto old = books.posting(number);
        if (!old) return failed(msg::ErrorReadingFile);
        const PostingRecord corrected = withEdits(*old, edited);

        if (hasSameFigures(*old, corrected)) {
            if (const auto side = effectOf(old->type).side) books.noteBalance(traitsOf(*side).ledger, old->account);
            return WRITEREC(books[DataFile::Postings], number, corrected) ? done()
                                                                          : fileFailure(books[DataFile::Postings]);
        }
        if (!canChangeFigures(*old)) return refused(msg::DateIncorrect, msg::DateMustStayInMonth.text);
        if (Outcome accounts = checkAccounts(books, corrected, *old); !accounts) return accounts;

        const auto cancelOld = [&](PostingRecord& posting) {
            cancel(posting, today);
            posting.details = "Cancelled";
        };
        if (!postReversal(books, *old, today)) return books.postingFailure();
        if (!postReplacement(books, corrected)) return books.postingFailure();
        return amendPosting(books, number, cancelOld) ? done() : failed(msg::PostingFailed);
    });
}

}  // namespace app::period
