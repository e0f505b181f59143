#include "app/ledgers/rules/bank/bank_postings.h"

#include <cmath>

#include "app/ledgers/rules/batch.h"
#include "app/res/texts/money.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/utils/money.h"

using namespace records;

namespace app {
namespace {

using namespace utils;
using enum TransactionType;

constexpr std::string_view kAdjustmentReference = "Adj";

PostingRecord postingOf(const Books& books, const Adjustment& adjustment) {
    const double gross = std::abs(adjustment.value);
    const double rate = books.control.taxCode(adjustment.taxCode).rate;

    PostingRecord posting{.type = adjustment.value < 0 ? BP : BR,
                          .account = Code(adjustment.bank),
                          .nominal = Code(adjustment.nominal),
                          .details = Name(adjustment.details)};
    posting.reference = kAdjustmentReference;
    posting.net = rate > 0 ? ROUND(gross / (rate * 0.01 + 1.0)) : gross;
    posting.tax = ROUND(gross - posting.net);
    posting.date = static_cast<std::int16_t>(adjustment.date);
    posting.department = defaultsFor(books.company, posting.type).department;
    posting.taxCode = static_cast<std::int16_t>(adjustment.taxCode);
    return posting;
}

PostingRecord journalOf(const Transfer& transfer, TransactionType type, std::string_view bank) {
    PostingRecord journal{.type = type, .nominal = Code(bank), .details = Name(transfer.details)};
    journal.reference = transfer.reference;
    journal.net = transfer.amount;
    journal.date = static_cast<std::int16_t>(transfer.date);
    journal.taxCode = kOutsideVatTaxCode;
    return journal;
}

}  // namespace

Outcome postAdjustment(Books& books, const Adjustment& adjustment) {
    if (adjustment.nominal.empty()) return refused(msg::AccountNotEntered);
    if (Outcome date = checkPostingDate(books, adjustment.date); !date) return date;
    if (isZero(adjustment.value)) return cancelled();
    // An adjustment is a bank payment or receipt like a line of a bank batch, and is refused the same accounts: to a
    // main control account it would leave that account apart from its ledger, and money between banks is a transfer.
    if (Outcome account = checkLineAccount(books, BP, adjustment.nominal); !account) return account;
    return wholeOrNothing(books, [&] {
        return books.PostInYear(postingOf(books, adjustment)) ? done() : books.postingFailure(adjustment.date);
    });
}

Outcome PostBankTransfer(Books& books, const Transfer& transfer) {
    if (!isPositive(transfer.amount)) return refused(msg::AmountNotEntered);
    if (Outcome date = checkPostingDate(books, transfer.date); !date) return date;
    if (transfer.from.empty() || transfer.to.empty()) return refused(msg::IncompleteTransfer);
    if (transfer.from == transfer.to) return refused(msg::TransferToSameBank);

    return wholeOrNothing(books, [&] {
        if (!books.bank(transfer.from) || !books.bank(transfer.to)) return refused(msg::BankNotFound);
        if (!books.PostInYear(journalOf(transfer, JC, transfer.from)) ||
            !books.PostInYear(journalOf(transfer, JD, transfer.to)))
            return books.postingFailure(transfer.date);
        books.noteBalance(LedgerType::Bank, transfer.from);
        books.noteBalance(LedgerType::Bank, transfer.to);
        return done();
    });
}

}  // namespace app
