// The checks of single fields of an import file.
#pragma once

#include "app/maintenance/rules/import/fields.h"

namespace app::importing {

// Makes the draft the account as it is stored, or a new one with the company's defaults.
Fault ImportCheckAccountRef(Draft& draft, Value& value);

Fault ImportCheckTranType(Draft& draft, Value& value);

// Where these two name a bank, an empty field stands for the default bank.
Fault ImportCheckTranAccount(Draft& draft, Value& value);
Fault ImportCheckNominal(Draft& draft, Value& value);

// An empty field stands for today.
Fault ImportCheckDate(Draft& draft, Value& value);

Fault ImportCheckMoney(Draft& draft, Value& value);
Fault ImportCheckDiscount(Draft& draft, Value& value);
Fault ImportCheckDueDays(Draft& draft, Value& value);
Fault ImportCheckDepartment(Draft& draft, Value& value);
Fault ImportCheckTaxCode(Draft& draft, Value& value);

// Shares a yearly budget out among the months.
Fault ImportCheckBudget(Draft& draft, Value& value);

}  // namespace app::importing
