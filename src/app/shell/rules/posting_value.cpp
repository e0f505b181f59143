/*
 * Works out the signed amount by which one posting moves one nominal account, and turns
 * transaction types into codes and names and back. An AccountView is built once for an account,
 * and each posting is then valued against it. A bank account is valued by bankValue alone; any
 * other is tried as a control account first and falls back on the posting's own nominal code. The
 * signs come from the multipliers in the effect table.
 */
#include "app/shell/rules/posting_value.h"

#include "app/res/texts/posting.h"
#include "kit/records/effects.h"

using namespace records;

namespace app {
namespace {

using utils::grossOf;

double bankValue(const AccountView& view, const PostingRecord& posting) {
    const TransactionEffect& effect = effectOf(posting.type);
    // A posting that names a bank account counts for that account and no other. Without one, only
    // a journal made directly to this account counts.
    if (const Code* bank = bankCodeOf(posting)) return *bank == view.code ? effect.bank * grossOf(posting) : 0;
    return isJournal(posting.type) && posting.nominal == view.code ? effect.nominal * grossOf(posting) : 0;
}

// Nothing when the posting is not of a type that moves this control account by itself.
std::optional<double> controlValue(const AccountView& view, const PostingRecord& posting) {
    using enum ControlSlot;
    // When the posting's nominal code is the side's control account itself, the value is 0 and not
    // nothing, which keeps PostingValue from going on to the net amount.
    const TransactionEffect& effect = effectOf(posting.type);
    if (effect.side && view.slot == traitsOf(*effect.side).controlAccount)
        return posting.nominal == view.code ? 0 : effect.control * grossOf(posting);
    if (effect.bankIn == BankIn::PettyCash && view.slot == PettyCash) return effect.bank * grossOf(posting);

    const bool takesTax = view.slot == effect.taxAccount || view.bothTaxes;
    if (effect.tax != 0 && takesTax) return effect.tax * posting.tax;
    return std::nullopt;
}

}  // namespace

std::string_view TransactionTypeCode(TransactionType type) {
    constexpr std::string_view kShownOnly[] = {"CC", "CS", "CT", "BT"};
    if (isTransactionType(type)) return effectOf(type).code;
    // The first type after those that can be posted gives 0, and so "CC". Type 0 gives a negative
    // number, and so an empty text.
    const int beyond = static_cast<int>(type) - kTransactionTypeCount - 1;
    return beyond >= 0 && beyond < std::ssize(kShownOnly) ? kShownOnly[beyond] : "";
}

std::string_view transactionTypeName(TransactionType type) {
    // Indexed by the number of the type, so the order must follow the enum. The empty entry 0
    // serves every type that cannot be posted.
    constexpr Msg kTypeNames[kTransactionTypeCount + 1] = {
        {},
        msg::SalesInvoiceName,
        msg::SalesCreditNoteName,
        msg::SalesReceiptName,
        msg::SalesPaymentOnAccountName,
        msg::SalesDiscountName,
        msg::PurchaseInvoiceName,
        msg::PurchaseCreditNoteName,
        msg::PurchasePaymentName,
        msg::PurchasePaymentOnAccountName,
        msg::PurchaseDiscountName,
        msg::BankPaymentName,
        msg::BankReceiptName,
        msg::CashPaymentName,
        msg::CashReceiptName,
        msg::JournalDebitName,
        msg::JournalCreditName,
    };
    return kTypeNames[isTransactionType(type) ? static_cast<int>(type) : 0].text;
}

TransactionType TransactionTypeFromCode(std::string_view code) {
    for (int type = 1; type <= kTransactionTypeCount; ++type)
        if (kTransactionEffects[type].code == code) return static_cast<TransactionType>(type);
    return TransactionType::None;
}

bool AccountView::seesBeyondChain() const {
    // Relies on the order of ControlSlot: the slots up to PurchaseTax make walkActivity scan all
    // the postings instead of the account's chain.
    return bank || (slot && *slot <= ControlSlot::PurchaseTax);
}

AccountView viewOf(const ControlRecord& control, const NominalRecord& account, RecordNo record) {
    AccountView view{.code = account.code, .bank = account.isBank()};
    // Record 0 means the account was not found. Going on could match it with a control slot that
    // holds 0.
    if (record == 0) return view;
    for (int slot = 0; slot < kControlSlotCount && !view.slot; ++slot)
        if (control.slots[slot] == record) view.slot = static_cast<ControlSlot>(slot);
    // The loop keeps only the first slot that matches, so an account that serves for both taxes
    // needs this flag to see the tax of the other side.
    view.bothTaxes = control.slot(ControlSlot::SalesTax) == record && control.slot(ControlSlot::PurchaseTax) == record;
    return view;
}

AccountView viewOf(Books& books, const NominalRecord& account) {
    return viewOf(books.control, account, FINDACCOUNT(books.files, LedgerType::Nominal, account.code).record);
}

double PostingValue(const AccountView& view, const PostingRecord& posting) {
    if (posting.nominal == kFoldedNominal) return 0;
    if (view.bank) return bankValue(view, posting);
    if (const auto value = controlValue(view, posting)) return *value;
    // An ordinary account takes the net amount, since controlValue gives the tax to the tax
    // account.
    return posting.nominal == view.code ? effectOf(posting.type).nominal * posting.net : 0;
}

}  // namespace app
