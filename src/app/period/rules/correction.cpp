#include "app/period/rules/correction.h"

#include <cmath>

#include "app/ledgers/rules/batch.h"
#include "app/ledgers/rules/row_texts.h"
#include "app/period/rules/adjustments.h"
#include "app/reports/rules/vat/vat_return.h"
#include "app/res/texts/labels.h"
#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/vat_mark.h"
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

// What the VAT return takes from a posting, box by box.
using VatShares = std::array<double, vat::kBoxCount>;

VatShares vatSharesOf(Books& books, const PostingRecord& posting) {
    VatShares shares{};
    const vat::Scope ofItsDay{.from = posting.date, .till = posting.date, .includeReconciled = true};
    if (!vat::IsVatReturnPosting(books, ofItsDay, posting)) return shares;
    const vat::BoxShares share(books);
    for (std::size_t box = 0; box < vat::kBoxCount; ++box) shares[box] = share.of(posting, vat::kBoxes[box]);
    return shares;
}

// The tax that the return takes from a posting other than a journal: the tax due less the tax reclaimed on its side,
// which is how its tax account sees it.
double taxOnReturn(const VatShares& shares, const PostingRecord& posting) {
    double tax = 0;
    for (std::size_t box = 0; box < vat::kBoxCount; ++box) {
        if (vat::kBoxes[box].figure != vat::Figure::Tax) continue;
        const bool due = vat::kBoxes[box].side == LedgerSide::Customer || vat::kBoxes[box].number == 2;
        accumulate(tax, (due == (vat::sideOf(posting.type) == LedgerSide::Customer) ? 1 : -1) * shares[box]);
    }
    return tax;
}

// A change of tax code is a change of figures when the VAT return would take the posting otherwise, so that the
// change shows in the return of its own time and a return already made keeps its figures. The new code must let the
// return take all of the posting's tax, or the return and the tax accounts would disagree.
Outcome checkTaxCodeChange(Books& books, const PostingRecord& old, const PostingRecord& corrected, bool& asFigures) {
    asFigures = false;
    if (old.taxCode == corrected.taxCode) return done();
    const VatShares shares = vatSharesOf(books, corrected);
    if (shares == vatSharesOf(books, old)) return done();
    const bool inReturn = isInVatScheme(books.company, corrected) && !isJournal(corrected.type);
    if (inReturn && !isZero(ROUND(taxOnReturn(shares, corrected) - corrected.tax)))
        return refused(msg::TaxCodeLeavesTaxOut);
    asFigures = true;
    return canChangeFigures(old) ? done() : refused(msg::TaxCodeFixed);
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
    old.details = msg::ErrorCorrectionDetails.text;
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

        bool codeMovesVat = false;
        if (Outcome code = checkTaxCodeChange(books, *old, corrected, codeMovesVat); !code) return code;
        if (hasSameFigures(*old, corrected) && !codeMovesVat) {
            if (const auto side = effectOf(old->type).side) books.noteBalance(traitsOf(*side).ledger, old->account);
            return WRITEREC(books[DataFile::Postings], number, corrected) ? done()
                                                                          : fileFailure(books[DataFile::Postings]);
        }
        if (!canChangeFigures(*old)) return refused(msg::DateIncorrect, msg::DateMustStayInMonth.text);
        if (Outcome accounts = checkAccounts(books, corrected, *old); !accounts) return accounts;

        const auto cancelOld = [&](PostingRecord& posting) {
            cancel(posting, today);
            posting.details = msg::CancelledDetails.text;
        };
        if (!postReversal(books, *old, today)) return books.postingFailure();
        if (!postReplacement(books, corrected)) return books.postingFailure();
        return amendPosting(books, number, cancelOld);
    });
}

}  // namespace app::period
