#include "app/ledgers/rules/bank/reconciliation.h"

#include <utility>

#include "app/ledgers/rules/row_texts.h"
#include "app/res/texts/money.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/records/effects.h"
#include "kit/utils/dates.h"

using namespace records;

namespace app {
namespace {

using namespace utils;

// What was left on account came with the same cheque as the receipt or payment.
TransactionType groupType(TransactionType type) {
    const auto side = effectOf(type).side;
    return side ? traitsOf(*side).payment : type;
}

bool areAlike(const PostingRecord& one, const PostingRecord& other) {
    return groupType(one.type) == groupType(other.type) && one.date == other.date && one.reference == other.reference &&
           one.chequeNumber == other.chequeNumber;
}

std::string_view groupDetails(const PostingRecord& first) {
    switch (groupType(first.type)) {
        case TransactionType::SR: return msg::CustomerDeposit.text;
        case TransactionType::PP: return msg::SupplierPayment.text;
        case TransactionType::BP: return msg::ChequePayment.text;
        case TransactionType::BR: return msg::BankReceipt.text;
        default: return first.details;
    }
}

void count(PaymentsAndReceipts& totals, double value, int times = 1) {
    if (value > 0)
        accumulate(totals.receipts, times * value);
    else
        accumulate(totals.payments, times * -value);
}

}  // namespace

double PaymentsAndReceipts::net() const {
    return ROUND(receipts - payments);
}

Outcome Reconciliation::LoadReconcileList(Books& books, std::string_view bank, Grouping grouping, Progress& progress) {
    *this = {};
    const auto account = books.nominal(bank);
    if (!account) return refused(msg::BankNotFound);
    if (!books.loadControl()) return readFailure(books, DataFile::Control);

    const AccountView view{.code = account->code, .bank = true};
    const RecordNo last = books.control.lastPosting;
    PostingRecord previous;
    const auto list = [&](RecordNo number, const PostingRecord& posting) {
        progress.step(number, last);
        const double value = PostingValue(view, posting);
        if (posting.bankReconciled || isZero(value) || posting.details == kOpeningBalanceDetails) return;

        const bool joins = grouping == Grouping::On && !lines_.empty() && lines_.back().last == number - 1 &&
                           areAlike(previous, posting);
        StatementLine& line = joins ? lines_.back() : lines_.emplace_back(StatementLine{.first = number});
        line.last = number;
        accumulate(line.value, value);
        count(listed_, value);
        previous = posting;
    };
    if (isBroken(recfile::scanRecords<PostingRecord>(books[DataFile::Postings], 1, last, list))) {
        *this = {};
        return readFailure(books, DataFile::Postings);
    }
    bookBalance_ = account->balance;
    return done();
}

void Reconciliation::addPosting(RecordNo number, double value) {
    lines_.push_back({number, number, value});
    count(listed_, value);
    accumulate(bookBalance_, value);
}

void Reconciliation::tick(std::size_t line, bool ticked) {
    if (line < lines_.size() && std::exchange(lines_[line].ticked, ticked) != ticked)
        count(ticked_, lines_[line].value, ticked ? 1 : -1);
}

Outcome Reconciliation::SaveReconciliation(Books& books, Progress& progress) const {
    return wholeOrNothing(books, [&] {
        for (const StatementLine& line : lines_) {
            progress.step(&line - lines_.data(), std::ssize(lines_));
            for (RecordNo number = line.first; line.ticked && number <= line.last; ++number) {
                Outcome ticked =
                    amendPosting(books, number, [](PostingRecord& posting) { posting.bankReconciled = true; });
                if (!ticked) return ticked;
            }
        }
        return done();
    });
}

double Reconciliation::openingBalance() const {
    return ROUND(bookBalance_ - listed_.net());
}

double Reconciliation::statementBalance() const {
    return ROUND(openingBalance() + ticked_.net());
}

double Reconciliation::difference() const {
    return ROUND(listed_.net() - ticked_.net());
}

std::string statementRow(const StatementLine& line, const PostingRecord& first) {
    const bool isGroup = line.last > line.first;
    return joinCells({TransactionTypeCode(isGroup ? groupType(first.type) : first.type), std::to_string(line.first),
                      DATENUMBERTOFULLSTRING(first.date), first.reference, first.chequeNumber,
                      isGroup ? groupDetails(first) : first.details.view(), debitAndCreditCells(-line.value)});
}

}  // namespace app
