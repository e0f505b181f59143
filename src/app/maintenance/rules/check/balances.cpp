/*
 * Adds up postings into the balances that accounts should have. An account is moved directly by
 * the postings on its own chain, and control accounts, petty cash and banks also indirectly by
 * postings on other chains. The indirect moves gather by control slot or by bank code until
 * balanceOf joins them to the account's own total, so it is right only once every chain is in.
 */
#include "app/maintenance/rules/check/balances.h"

#include <algorithm>

#include "app/shell/rules/posting_value.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {

using platform::trimmedRight;
using utils::accumulate;
using utils::ROUND;

void ComputedBalances::addBank(std::string_view code, RecordNo bankRecord) {
    // Codes lose their trailing spaces here and in every lookup, so padded and unpadded forms
    // match. A second bank with the same code is ignored.
    banks_.emplace(trimmedRight(code), Bank{bankRecord});
}

bool ComputedBalances::addOnAccountChain(const PostingRecord& posting, ChainTotals& chain) {
    const int direction = effectOf(posting.type).balance;
    const double gross = utils::grossOf(posting);
    accumulate(chain.balance, direction * ROUND(gross - posting.amountPaid));
    // A posting of 120 with 50 paid, 20 of it by the last clear, adds 70 to the balance and 100 to
    // sinceClear when its direction is 1.
    accumulate(chain.sinceClear, direction * ROUND(gross - posting.paidAtLastClear));
    return posting.nominal == kFoldedNominal || moveOtherAccounts(posting);
}

// What is on both chains moves the other accounts only once, from its customer's or supplier's.
bool ComputedBalances::addOnNominalChain(const PostingRecord& posting, ChainTotals& chain) {
    const TransactionEffect& effect = effectOf(posting.type);
    if (effect.joinsNominalChain()) accumulate(chain.balance, effect.nominal * posting.net);
    return effect.joinsAccountChain() || moveOtherAccounts(posting);
}

bool ComputedBalances::moveOtherAccounts(const PostingRecord& posting) {
    const TransactionEffect& effect = effectOf(posting.type);
    const double gross = utils::grossOf(posting);
    if (effect.side) move(traitsOf(*effect.side).controlAccount, effect.control * gross);
    if (effect.tax != 0) move(effect.taxAccount, effect.tax * posting.tax);
    if (effect.bankIn == BankIn::PettyCash) move(ControlSlot::PettyCash, effect.bank * gross);

    const Code* code = bankCodeOf(posting);
    if (!code) return true;
    const auto bank = banks_.find(trimmedRight(*code));
    // An unknown bank makes the result false, but the control and tax moves above have been made
    // by then and stay.
    if (bank != banks_.end()) accumulate(bank->second.moved, effect.bank * gross);
    return bank != banks_.end();
}

void ComputedBalances::move(ControlSlot slot, double amount) {
    accumulate(movedBySlot_[static_cast<std::size_t>(slot)], amount);
}

bool ComputedBalances::endNominalChain(RecordNo record, std::string_view code, const ChainTotals& chain) {
    const auto bank = banks_.find(trimmedRight(code));
    if (bank != banks_.end())
        bank->second.nominalRecord = record;
    else if (!isControl(record))
        return true;
    // The total of a bank or control account is put aside, since postings on other chains may
    // still move it.
    ownChains_[record] = chain.balance;
    return false;
}

bool ComputedBalances::isBank(std::string_view code) const {
    return banks_.contains(trimmedRight(code));
}

bool ComputedBalances::isControl(RecordNo record) const {
    return std::ranges::any_of(kPostedSlots, [&](ControlSlot slot) { return control_.slot(slot) == record; });
}

double ComputedBalances::balanceOf(RecordNo record) const {
    // One account may fill several slots, or be a bank as well, and then gets every share: 100
    // from its own chain, 20 from a tax slot and 5 as a bank make 125.
    double balance = ownChains_.contains(record) ? ownChains_.at(record) : 0;
    for (const ControlSlot slot : kPostedSlots)
        if (control_.slot(slot) == record) accumulate(balance, movedBySlot_[static_cast<std::size_t>(slot)]);
    for (const auto& [code, bank] : banks_)
        if (bank.nominalRecord == record) accumulate(balance, bank.moved);
    return balance;
}

}  // namespace app::medic
