/*
 * Keeps the bank name, the balances and the cheque in step with the amount. All state is in the
 * dialog's fields, so the methods can be const. start() reads the balance that showAmount() works
 * from, so it must run when the bank changes. follow() only sets the amount, and showAmount() has
 * to come after it.
 */
#include "app/ledgers/dialogs/batch/bank_heading.h"

#include "app/ledgers/dialogs/ledger.h"
#include "app/ledgers/rules/amount_words.h"
#include "app/res/ids/batches.h"
#include "app/res/texts/batches.h"
#include "app/res/texts/labels.h"
#include "app/shell/dialogs/boxes.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"
#include "platform/window/dialog.h"
#include "platform/window/paint.h"

using namespace platform;
using namespace records;

namespace app {

using namespace utils;

namespace {

// A bank of books renamed before a new name reached their banks still bears the first company's name, which nobody
// means to sign a cheque with.
std::string chequeName(const BankRecord& bank) {
    if (bank.accountName == msg::FirstCompanyName.text) return books().company.name.str();
    return bank.accountName.str();
}

}  // namespace

void BankHeading::takeSelectedBank() const {
    if (!loadSelectedRecord(dialog_, *ledgerOf(LedgerType::Bank))) return;
    const auto& bank = dialog_.record<BankRecord>(id::BankBuffer);
    dialog_.store(id::BankCode, bank.code.str());
    dialog_.store(id::BankAccountName, chequeName(bank));
    start();
}

void BankHeading::start() const {
    const NominalRecord account = books().nominal(dialog_.text(id::BankCode)).value_or(NominalRecord{});
    dialog_.store(id::BankNominalName, account.name.str());
    dialog_.store(id::BalanceBefore, account.balance.get());
    follow(0);
    showAmount();
}

bool BankHeading::isAmountTyped() const {
    return !dialog_.checked(id::AmountFollows) && !isZero(dialog_.amount(id::Amount));
}

void BankHeading::follow(double total) const {
    // A total of 120.00 sets the flag and locks the field; a total of zero clears the flag and
    // lets the user type.
    dialog_.store(id::AmountFollows, isZero(total) ? 0 : 1);
    dialog_.set(id::Amount, total);
    dialog_.enable(id::Amount, isZero(total));
}

void BankHeading::showAmount() const {
    const double amount = dialog_.amount(id::Amount);
    const int direction = effectOf(static_cast<TransactionType>(dialog_.type())).bank;
    // With 500.00 before, a direction of -1 and an amount of 120.00, this shows 380.00.
    dialog_.set(id::BalanceAfter, ROUND(dialog_.amount(id::BalanceBefore) + direction * amount));
    dialog_.store(id::AmountInWords, amountInWords(amount));
    repaintCheque(dialog_);
}

bool BankHeading::checkAmount() const {
    constexpr double kLargestAmount = 9'999'999.99;
    // Exactly 9,999,999.99 passes, while 10,000,000.00 is refused.
    if (!isPositive(dialog_.amount(id::Amount) - kLargestAmount)) return true;
    WarningBox(dialog_, msg::AmountTooLarge);
    return false;
}

void repaintCheque(Form dialog) {
    // A window without a cheque control is passed over, so callers need not test for one.
    if (const HWND cheque = GetDlgItem(dialog, id::Cheque)) InvalidateRect(cheque);
}

}  // namespace app
