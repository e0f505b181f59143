#include "app/ledgers/rules/batch.h"

#include "app/res/texts/batches.h"
#include "app/shell/rules/control_accounts.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"
#include "kit/utils/periods.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using namespace utils;
using enum TransactionType;

Msg progressTitle(TransactionType type) {
    switch (type) {
        case SI: return msg::PostingSalesInvoice;
        case SC: return msg::PostingSalesCredit;
        case PI: return msg::PostingPurchaseInvoice;
        case PC: return msg::PostingPurchaseCredit;
        case BP: return msg::PostingBankPayment;
        case BR: return msg::PostingBankReceipt;
        case CP: return msg::PostingCashPayment;
        case CR: return msg::PostingCashReceipt;
        default: return msg::PostingJournals;
    }
}

double grossOf(const BatchLine& line) {
    return ROUND(line.net + line.tax);
}

// With a journal's credits counted against its debits.
double totalOf(const Batch& batch) {
    double total = 0;
    for (const BatchLine& line : batch.lines) accumulate(total, line.credit ? -grossOf(line) : grossOf(line));
    return total;
}

Outcome checkHeading(Books& books, const Batch& batch) {
    const TransactionEffect& effect = effectOf(batch.type);
    if (effect.side && platform::trimmedRight(batch.account).empty()) return refused(msg::AccountNotEntered);
    if (effect.side && !books.account(*effect.side, batch.account))
        return refused(effect.side == LedgerSide::Customer ? msg::CustomerNotFound : msg::SupplierNotFound);
    if (effect.bankIn == BankIn::AccountField && !books.bank(batch.account)) return refused(msg::BankNotFound);
    if (effect.bankIn == BankIn::PettyCash && books.control.slot(ControlSlot::PettyCash) == 0)
        return refused(msg::DateIncorrect);
    return checkPostingDate(books, batch.date);
}

// What all the postings of the batch have in common.
PostingRecord headingOf(const Batch& batch) {
    PostingRecord posting{.type = batch.type, .account = Code(batch.account)};
    posting.reference = batch.type == BP ? referenceFromCheque(batch.chequeNumber) : batch.reference;
    posting.chequeNumber = batch.chequeNumber;
    posting.date = static_cast<std::int16_t>(batch.date);
    posting.department = static_cast<std::int16_t>(batch.department);
    return posting;
}

// A journal line without a tax code keeps that of the line before.
void enterLine(PostingRecord& posting, const BatchLine& line) {
    if (isJournal(posting.type)) posting.type = line.credit ? JC : JD;
    posting.nominal = line.nominal;
    posting.details = line.details;
    posting.net = line.net;
    posting.tax = line.taxCode ? line.tax : 0;
    if (line.taxCode || !isJournal(posting.type))
        posting.taxCode = static_cast<std::int16_t>(line.taxCode.value_or(kOutsideVatTaxCode));
}

BatchOutcome postLines(Books& books, const Batch& batch, Progress& progress) {
    progress.stage(progressTitle(batch.type).text);
    PostingRecord posting = headingOf(batch);
    int linesDone = 0;
    for (const BatchLine& line : batch.lines) {
        enterLine(posting, line);
        if (!isZero(utils::grossOf(posting)) && !books.PostInYear(posting)) return {books.postingFailure(), linesDone};
        progress.step(++linesDone, std::ssize(batch.lines));
    }
    return {done(), linesDone};
}

}  // namespace

std::string referenceFromCheque(std::string_view chequeNumber) {
    const std::string_view number = platform::trimmedRight(chequeNumber);
    return std::string(
        number.substr(number.size() - std::min(number.size(), decltype(PostingRecord::reference)::kWidth)));
}

const AccountDefaults& defaultsFor(const CompanyRecord& company, TransactionType type) {
    return effectOf(type).taxAccount == ControlSlot::SalesTax ? company.customerDefaults : company.supplierDefaults;
}

Outcome checkPostingDate(const Books& books, DateNumber date) {
    if (date <= 0) return refused(msg::DateIncorrect, msg::DateWantedInYear.text);
    return ISDATEBEYONDFYEAR(books.company, date) ? refused(msg::DateOutsideYear) : done();
}

Outcome checkLineAccount(Books& books, TransactionType type, std::string_view nominal) {
    NominalRecord account;
    const recfile::Found found = FINDACCOUNT(books.files, LedgerType::Nominal, nominal, account);
    if (!found) return refused(msg::NominalNotFound);
    if (isJournal(type)) return done();
    if (account.isBank()) return refused(msg::BankAccountNotPermitted);
    if (IsMainControlAccount(books.control, found.record, account, BankCounts::No))
        return refused(msg::ControlAccountNotPermitted);
    return done();
}

Outcome checkBatch(Books& books, const Batch& batch) {
    if (Outcome heading = checkHeading(books, batch); !heading) return heading;

    // The difference stands under the grid, so there is no more to say.
    if (isJournal(batch.type) && !isZero(totalOf(batch))) return cancelled();

    for (const BatchLine& line : batch.lines) {
        if (Outcome account = checkLineAccount(books, batch.type, line.nominal); !account) return account;
        if (isNegative(grossOf(line))) return refused(msg::NegativeAmount);
    }
    return done();
}

std::optional<Msg> creditLimitWarning(Books& books, const Batch& batch) {
    if (batch.type != SI && batch.type != PI) return std::nullopt;
    const auto account = books.account(*effectOf(batch.type).side, batch.account);
    if (!account || !isPositive(account->creditLimit)) return std::nullopt;

    const double room = account->creditLimit - account->balance;
    if (!isPositive(totalOf(batch) - room)) return std::nullopt;
    if (isNegative(room)) return batch.type == SI ? msg::CustomerOverLimit : msg::SupplierOverLimit;
    return batch.type == SI ? msg::CustomerWillExceedLimit : msg::SupplierWillExceedLimit;
}

// A batch is one action, so that a kill leaves all of it or none. Lines other than journals stand on their own: when
// one is refused, those before it are kept.
BatchOutcome postBatch(Books& books, const Batch& batch, Progress& progress) {
    BooksAction action(books);
    if (!action) return {action.begun()};
    const recfile::HeldFiles held = books.holdLedgers();
    if (!held) return {failed(msg::FilesBusy)};
    if (Outcome checked = checkBatch(books, batch); !checked) return {checked};

    BatchOutcome posted = postLines(books, batch, progress);
    if (!posted.outcome && isJournal(batch.type)) return {posted.outcome};
    if (Outcome committed = action.commit(); !committed) return {committed};
    return posted;
}

}  // namespace app
