// The dialog that keeps what a new customer or supplier starts with.
#pragma once

#include "app/res/ids/company.h"
#include "app/res/vocabulary.h"

namespace app::res {

// `sideOf` turns a customer's field into that of the ledger in question.
inline Dialog accountDefaults(int number, std::string_view title, records::LedgerType ledger, Field (*sideOf)(Field)) {
    const Item nominal = accountCode(id::NominalCode, records::LedgerType::Nominal);
    return Dialog(number, title)
        .type(ledger)
        .handlers(Fn::DEF_INIT, Fn::DEF_COMMAND)
        .card("Every new account starts with these values.")
        .add(group(
            "New accounts",
            form({{"&Nominal Code", nominal.bound(sideOf(Field::CustomerDefaultNominal))},
                  {"&Tax Code", taxCodeChoice().bound(sideOf(Field::CustomerDefaultTaxCode))},
                  {"&Department", departmentChoice().bound(sideOf(Field::CustomerDefaultDepartment))},
                  {"C&urrency", currencyChoice().bound(sideOf(Field::CustomerDefaultCurrency))},
                  {"Credit &Limit", amount(id::DefaultCreditLimit).bound(sideOf(Field::CustomerDefaultCreditLimit))},
                  {"&Settlement Discount",
                   amount(id::Discount).bound(sideOf(Field::CustomerDefaultDiscount)).check(Fn::CHECKDISCOUNT), "%"},
                  {"Due Da&ys", integer(id::DefaultDueDays, 3).bound(sideOf(Field::CustomerDefaultDueDays))},
                  {"Ter&ms", text(id::DefaultTerms, 14).bound(sideOf(Field::CustomerDefaultTerms))}})))
        .buttons({ok(), cancel()});
}

}  // namespace app::res
