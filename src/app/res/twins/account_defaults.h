// The dialog that keeps what a new customer or supplier starts with.
#pragma once

#include "app/res/ids/company.h"
#include "app/res/vocabulary.h"

namespace app::res {

// `sideOf` turns a customer's field into that of the ledger in question.
inline dentry::builder::Dialog accountDefaults(int number, std::string_view title, records::LedgerType ledger,
                                               Field (*sideOf)(Field)) {
    const dentry::builder::Item nominal = accountCode(id::NominalCode, records::LedgerType::Nominal);
    return dentry::builder::Dialog(number, title)
        .type(ledger)
        .handlers(Fn::DEF_INIT, Fn::DEF_COMMAND)
        .card("Every new account starts with these values.")
        .add(dentry::builder::group(
            "New accounts",
            dentry::builder::form(
                {{"&Nominal Code", nominal.bound(sideOf(Field::CustomerDefaultNominal))},
                 {"&Tax Code", taxCodeChoice().bound(sideOf(Field::CustomerDefaultTaxCode))},
                 {"&Department", departmentChoice().bound(sideOf(Field::CustomerDefaultDepartment))},
                 {"C&urrency", currencyChoice().bound(sideOf(Field::CustomerDefaultCurrency))},
                 {"Credit &Limit",
                  dentry::builder::amount(id::DefaultCreditLimit).bound(sideOf(Field::CustomerDefaultCreditLimit))},
                 {"&Settlement Discount",
                  dentry::builder::amount(id::Discount)
                      .bound(sideOf(Field::CustomerDefaultDiscount))
                      .check(Fn::CHECKDISCOUNT),
                  "%"},
                 {"Due Da&ys",
                  dentry::builder::integer(id::DefaultDueDays, 3).bound(sideOf(Field::CustomerDefaultDueDays))},
                 {"Ter&ms", dentry::builder::text(id::DefaultTerms, 14).bound(sideOf(Field::CustomerDefaultTerms))}})))
        .buttons({dentry::builder::ok(), dentry::builder::cancel()});
}

}  // namespace app::res
