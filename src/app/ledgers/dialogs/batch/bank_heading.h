// The heading of a batch that moves a bank account's money: the bank, the amount, and the balance that it will leave.
#pragma once

#include "app/shell/dialogs/application.h"

namespace app {

// The dialog must keep bankStorage(), and have id::Amount and id::BalanceAfter.
class BankHeading {
public:
    explicit BankHeading(Form dialog) : dialog_(dialog) {}

    // Takes the first bank selected in the bank window, and starts.
    void takeSelectedBank() const;

    // Reads the bank's balance again, and empties the amount.
    void start() const;

    // Unless the user has typed the amount, it follows the lines, and cannot be edited while it is not zero.
    bool isAmountTyped() const;
    void follow(double total) const;

    // Brings the balance afterwards, and the words on the cheque, up to date with the amount.
    void showAmount() const;

    // Warns of an amount that no cheque has room for.
    bool checkAmount() const;

private:
    Form dialog_;
};

// If the dialog has one.
void repaintCheque(Form dialog);

}  // namespace app
