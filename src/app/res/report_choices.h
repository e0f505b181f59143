// Which byte of a saved selection stands for which field of the ledger.
#pragma once

// Of customers and suppliers.
namespace app::account_choice {

enum : int {
    Reference,
    AccountName,
    WholeAddress,
    AddressLine,  // five
    Contact = AddressLine + 5,
    Telephone,
    Fax,
    Analysis,  // three
    Balance = Analysis + 3,
    CreditLimit,
    TurnoverYear,
    TurnoverMonth,
    TurnoverLastYear,
    Spare,
    DueDays,
    Terms,
    DefaultNominal,
    Department,
    TaxCode,
    TaxId,
    Aged,  // five
};

}  // namespace app::account_choice

namespace app::nominal_choice {

enum : int {
    AccountCode,
    AccountName,
    Balance,
    BroughtForward,
    Period,  // twelve
    PeriodTotal = Period + 12,
    Budget,  // twelve
    BudgetTotal = Budget + 12,
};

}  // namespace app::nominal_choice
