// Works out from the postings what every balance should be. The check compares with it; the correction stores it.
#pragma once

#include <map>

#include "app/shell/rules/books.h"

namespace app::medic {

// The control accounts that postings move without being on their chains.
constexpr records::ControlSlot kPostedSlots[] = {
    records::ControlSlot::DebtorsControl, records::ControlSlot::CreditorsControl, records::ControlSlot::PettyCash,
    records::ControlSlot::SalesTax, records::ControlSlot::PurchaseTax};

// What one account's own chain comes to.
struct ChainTotals {
    double balance = 0;     // of a customer or supplier: what is still unpaid
    double sinceClear = 0;  // the same, not counting what was allocated since the audit trail was last cleared
};

// Give it the banks, then the postings of every chain, each nominal account's followed by its totals.
class ComputedBalances {
public:
    struct Bank {
        records::RecordNo bankRecord = 0;
        records::RecordNo nominalRecord = 0;  // 0 until its nominal account has been met
        double moved = 0;
    };

    explicit ComputedBalances(const records::ControlRecord& control) : control_(control) {}

    void addBank(std::string_view code, records::RecordNo bankRecord);

    // Both are false when the posting names a bank that does not exist.
    [[nodiscard]] bool addOnAccountChain(const records::PostingRecord& posting, ChainTotals& chain);
    [[nodiscard]] bool addOnNominalChain(const records::PostingRecord& posting, ChainTotals& chain);

    // True when the chain's total is the account's balance; false when that must wait for every other chain.
    bool endNominalChain(records::RecordNo record, std::string_view code, const ChainTotals& chain);

    bool isBank(std::string_view code) const;
    bool isControl(records::RecordNo record) const;
    const std::map<std::string, Bank, std::less<>>& banks() const { return banks_; }

    // Of a bank or control account, once all is in.
    double balanceOf(records::RecordNo record) const;

private:
    bool moveOtherAccounts(const records::PostingRecord& posting);
    void move(records::ControlSlot slot, double amount);

    const records::ControlRecord& control_;
    std::map<std::string, Bank, std::less<>> banks_;
    std::array<double, records::kControlSlotCount> movedBySlot_{};
    std::map<records::RecordNo, double> ownChains_;
};

}  // namespace app::medic
