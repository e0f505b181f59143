#include "app/ledgers/rules/bank/bank_mark.h"

#include "kit/records/effects.h"

using namespace records;

namespace app {
namespace {

bool movesBank(Books& books, const PostingRecord& posting) {
    if (!isJournal(posting.type)) return bankCodeOf(posting) != nullptr;
    const auto account = books.nominal(posting.nominal);
    return account && account->isBank();
}

}  // namespace

char BankReconcileMark(Books& books, const PostingRecord& posting) {
    if (posting.details == kOpeningBalanceDetails || !movesBank(books, posting)) return kNotABankItem;
    return posting.bankReconciled ? kBankReconciled : kBankUnreconciled;
}

}  // namespace app
