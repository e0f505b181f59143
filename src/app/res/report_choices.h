// Which byte of a saved selection stands for which field of the ledger.
//
// These are the source of the stored selection's widths (ReportFieldChoices). The selection report's columns and the
// boxes of its dialog each name these choices again, in their own order; the report's test checks that every choice
// but Spare has a column, and the dialog sweep that every choice but Spare has one check box, numbered and bound by it.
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
    kCount = Aged + 5,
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
    kCount,
};

}  // namespace app::nominal_choice
