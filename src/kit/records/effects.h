// What each type of transaction does to the books. Posting, period end and the data check all read this one table.
#pragma once

#include <optional>

#include "kit/records/ledgers.h"

namespace records {

// Where a posting says which bank's money moves.
enum class BankIn { None, NominalField, AccountField, PettyCash };

// What posting fills in about payment.
enum class Settlement {
    Outstanding,  // unpaid, until something is allocated to it
    Payment,      // takes its own reference and date as those of the payment
    AsGiven,
    Immediate,  // paid in full the moment it is posted
};

// Each number is +1, -1 or 0. On a nominal account +1 is a debit.
struct TransactionEffect {
    std::string_view code;
    std::optional<LedgerSide> side;
    int balance;   // gross, on the customer or supplier
    int turnover;  // net, likewise
    int nominal;   // net, on the account in the nominal field
    int control;   // gross, on the debtors or creditors control account
    int bank;      // gross
    int tax;
    BankIn bankIn;
    ControlSlot taxAccount;
    Settlement settlement;

    constexpr bool joinsAccountChain() const { return side.has_value(); }
    constexpr bool joinsNominalChain() const { return nominal != 0; }
};

constexpr std::array<TransactionEffect, kTransactionTypeCount + 1> kTransactionEffects = [] {
    using enum LedgerSide;
    using enum BankIn;
    using enum Settlement;
    constexpr auto SalesTax = ControlSlot::SalesTax;
    constexpr auto PurchaseTax = ControlSlot::PurchaseTax;
    // clang-format off
    return std::array<TransactionEffect, kTransactionTypeCount + 1>{{
        //               bal turn nom ctrl bank tax
        {"XX", {},        0,  0,   0,  0,   0,   0, None,         SalesTax,    AsGiven},
        {"SI", Customer, +1, +1,  -1, +1,   0,  -1, None,         SalesTax,    Outstanding},
        {"SC", Customer, -1, -1,  +1, -1,   0,  +1, None,         SalesTax,    Outstanding},
        {"SR", Customer, -1,  0,   0, -1,  +1,   0, NominalField, SalesTax,    Payment},
        {"SA", Customer, -1,  0,   0, -1,  +1,   0, NominalField, SalesTax,    Outstanding},
        {"SD", Customer, -1,  0,  +1, -1,   0,  +1, None,         SalesTax,    AsGiven},
        {"PI", Supplier, +1, +1,  +1, -1,   0,  +1, None,         PurchaseTax, Outstanding},
        {"PC", Supplier, -1, -1,  -1, +1,   0,  -1, None,         PurchaseTax, Outstanding},
        {"PP", Supplier, -1,  0,   0, +1,  -1,   0, NominalField, PurchaseTax, Payment},
        {"PA", Supplier, -1,  0,   0, +1,  -1,   0, NominalField, PurchaseTax, Outstanding},
        {"PD", Supplier, -1,  0,  -1, +1,   0,  -1, None,         PurchaseTax, AsGiven},
        {"BP", {},        0,  0,  +1,  0,  -1,  +1, AccountField, PurchaseTax, Immediate},
        {"BR", {},        0,  0,  -1,  0,  +1,  -1, AccountField, SalesTax,    Immediate},
        {"CP", {},        0,  0,  +1,  0,  -1,  +1, PettyCash,    PurchaseTax, Immediate},
        {"CR", {},        0,  0,  -1,  0,  +1,  -1, PettyCash,    SalesTax,    Immediate},
        {"JD", {},        0,  0,  +1,  0,   0,   0, None,         PurchaseTax, Immediate},
        {"JC", {},        0,  0,  -1,  0,   0,   0, None,         SalesTax,    Immediate},
    }};
    // clang-format on
}();

// The sign conventions that everything reading the table relies on. Apart from journals, which are posted in pairs of
// opposite types, each type's debits equal its credits, for the net and for the tax alike. A customer's balance moves
// with the debtors control account; a supplier's balance, which is what is owed, moves against the creditors control
// account, and so stays positive as that account's credit grows. Turnover moves as the balance does, or not at all.
constexpr bool keepsTheSignConventions(const TransactionEffect& effect) {
    const bool isJournal = effect.code == "JD" || effect.code == "JC";
    const int moneyMoved = effect.control + effect.bank;
    const bool balanced = isJournal || (effect.nominal + moneyMoved == 0 && effect.tax + moneyMoved == 0);
    const int withControl = effect.side == LedgerSide::Supplier ? -effect.control : effect.control;
    const bool ledgerFollows = !effect.side ? effect.balance == 0 && effect.turnover == 0 && effect.control == 0
                                            : effect.balance == withControl && effect.balance != 0;
    const bool turnoverFollows = effect.turnover == 0 || effect.turnover == effect.balance;
    return balanced && ledgerFollows && turnoverFollows;
}
static_assert([] {
    for (const TransactionEffect& effect : kTransactionEffects)
        if (!keepsTheSignConventions(effect)) return false;
    return true;
}());

constexpr bool isTransactionType(TransactionType type) {
    return type >= TransactionType::SI && type <= TransactionType::JC;
}

constexpr bool isJournal(TransactionType type) {
    return type == TransactionType::JD || type == TransactionType::JC;
}

// A type that does not exist does nothing.
constexpr const TransactionEffect& effectOf(TransactionType type) {
    return kTransactionEffects[isTransactionType(type) ? static_cast<std::size_t>(type) : 0];
}

// The code of the bank account whose money the posting moves; null when it names none.
constexpr const Code* bankCodeOf(const PostingRecord& posting) {
    switch (effectOf(posting.type).bankIn) {
        case BankIn::NominalField: return &posting.nominal;
        case BankIn::AccountField: return &posting.account;
        default: return nullptr;
    }
}

}  // namespace records
