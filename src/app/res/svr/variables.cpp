/*
 * Builds the list of variable definitions for layouts from two constant tables. Rows of the first
 * describe an account and get a second field for suppliers through supplierTwin; rows of the
 * second use one field throughout. layoutVariables walks both in order and has define turn each
 * row into a definition, so the order of the rows is also the order of the list. The kinds of a
 * row say which documents it is meant for, and they keep rows of the same name apart.
 */
#include "app/res/svr/variables.h"

#include "app/res/fields.h"
#include "app/res/variable_rules.h"

namespace app::res {
namespace {

using enum layout::DocumentKind;
using Rule = VariableRule;

// Kinds are bits joined with |, so a variable can belong to several kinds of document at once.
// kAged leaves out Remittance, and kLines covers the two kinds whose lines are postings.
constexpr int kAccounts = Sales | Purchase | Statement | Remittance;
constexpr int kAged = Sales | Purchase | Statement;
constexpr int kLines = Statement | Remittance;
constexpr int kDocuments = Invoice | Delivery;
constexpr int kAll = kAccounts | kDocuments | Bank;

constexpr int kText = 30;
// One more than the 12 characters of TURNOVER-MTD, CREDIT-LIMIT and AGED-CURRENT, the longest
// names that use this width. An amount with a longer name needs a greater width.
constexpr int kAmount = 13;

// A width must exceed the length of the name, which a field otherwise cuts. A customer's field stands for the
// supplier's as well. The six variables of an address must stay together and in order.
struct Variable {
    // A name may appear in several rows as long as their kinds do not overlap. UNITS is the word
    // for a digit of the payment in a remittance, and the units of an item in invoices and
    // delivery notes; NAME has one row each for accounts, banks and documents.
    const char* name;
    int width;
    // An offset selects a member of a family of rules: FirstAddress + 2 is the second address
    // line, as offset 0 is the name, and DigitWord + n goes with the power of ten in the
    // variable's name, from UNITS at 0 through 1000S at 3 to MILLIONS at 6.
    Rule rule;
    // None marks a variable whose row names no field and leaves the value to its rule, such as
    // SAMPLE or LINES-AGAIN.
    Field field;
    // Held as int because joining kinds gives one; define narrows it to 16 bits, so every kind
    // must fit in those.
    int kinds;
};

// Every row here passes through supplierTwin, so its field must be one of the customer's that has
// a supplier's counterpart. Anything else belongs in the table below. The rows serve all four
// kinds in kAccounts and, being first, open the variable list.
constexpr Variable kAccountVariables[] = {
    {"NAME", kText, Rule::FirstAddress, Field::CustomerName, kAccounts},
    {"ADDRESS1", kText, Rule::FirstAddress + 1, Field::CustomerAddress, kAccounts},
    {"ADDRESS2", kText, Rule::FirstAddress + 2, Field::CustomerAddress + 1, kAccounts},
    {"ADDRESS3", kText, Rule::FirstAddress + 3, Field::CustomerAddress + 2, kAccounts},
    {"ADDRESS4", kText, Rule::FirstAddress + 4, Field::CustomerAddress + 3, kAccounts},
    {"ADDRESS5", kText, Rule::FirstAddress + 5, Field::CustomerAddress + 4, kAccounts},
    {"ACCOUNT", 8, Rule::Text, Field::CustomerReference, kAccounts},
    {"CONTACT", kText, Rule::Text, Field::CustomerContact, kAccounts},
    {"TELEPHONE", kText, Rule::Text, Field::CustomerTelephone, kAccounts},
    {"FAX", kText, Rule::Text, Field::CustomerFax, kAccounts},
    {"ANALYSIS1", kText, Rule::Text, Field::CustomerAnalysis, kAccounts},
    {"ANALYSIS2", kText, Rule::Text, Field::CustomerAnalysis + 1, kAccounts},
    {"ANALYSIS3", kText, Rule::Text, Field::CustomerAnalysis + 2, kAccounts},
    {"BALANCE", kAmount, Rule::Amount, Field::CustomerBalance, kAccounts},
    {"CREDIT-LIMIT", kAmount, Rule::Amount, Field::CustomerCreditLimit, kAccounts},
    {"TURNOVER-MTD", kAmount, Rule::Amount, Field::CustomerTurnoverMonth, kAccounts},
    {"TURNOVER-YTD", kAmount, Rule::Amount, Field::CustomerTurnoverYear, kAccounts},
    {"TURNOVER-LY", kAmount, Rule::Amount, Field::CustomerTurnoverLastYear, kAccounts},
    {"LAST-ACTIVE", 12, Rule::FullDate, Field::CustomerLastActive, kAccounts},
    {"TERMS", 14, Rule::Text, Field::CustomerTerms, kAccounts},
    {"DUE-DAYS", 9, Rule::Short, Field::CustomerDueDays, kAccounts},
    {"DISCOUNT", 9, Rule::Amount, Field::CustomerDiscount, kAccounts},
    {"TAX-CODE", 9, Rule::TaxCode, Field::CustomerTaxCode, kAccounts},
};

// Several rows read one field and differ by rule: UNIT-PRICE, NET-PRICE and PRICE all read
// ItemUnitPrice, and GROSS starts from ItemNet. The S2 rows repeat the date, debit and credit of a
// line through Slip rules on the same fields. Rows with Rule::NamedTotal share both rule and
// field, so ITEMSNET and TOTNET differ in name alone, and the names must be kept. Offsets match
// between the two runs of ageing fields: AGED-30 is MergeAged + 2 and OVER-30 is MergeAgedSecond +
// 2.
constexpr Variable kOtherVariables[] = {
    {"VAT-ID", kText, Rule::TaxId, Field::None, kAccounts | kDocuments},
    {"AGED", kAmount, Rule::Amount, Field::MergeAged, kAged},
    {"AGED-CURRENT", kAmount, Rule::Amount, Field::MergeAged + 1, kAged},
    {"AGED-30", kAmount, Rule::Amount, Field::MergeAged + 2, kAged},
    {"AGED-60", kAmount, Rule::Amount, Field::MergeAged + 3, kAged},
    {"AGED-90", kAmount, Rule::Amount, Field::MergeAged + 4, kAged},
    {"AGED-OLDER", kAmount, Rule::Amount, Field::MergeAged + 5, kAged},
    {"OVER-30", kAmount, Rule::Amount, Field::MergeAgedSecond + 2, kAged},
    {"OVER-60", kAmount, Rule::Amount, Field::MergeAgedSecond + 3, kAged},
    {"OVER-90", kAmount, Rule::Amount, Field::MergeAgedSecond + 4, kAged},

    {"FROM-DATE", 10, Rule::FullDate, Field::MergeFromDate, Statement},
    {"TO-DATE", 8, Rule::FullDate, Field::MergeToDate, Statement},
    {"DATE", 8, Rule::LineDate, Field::PostingDate, kLines},
    {"REF", 6, Rule::LineReference, Field::PostingReference, kLines},
    {"DETAILS", kText, Rule::LineDetails, Field::PostingDetails, kLines},
    {"MARK", 5, Rule::LineMarker, Field::MergeMarker, kLines},
    {"DEBIT-S1", kAmount, Rule::LineDebit, Field::MergeValue, kLines},
    {"CREDIT-S1", kAmount, Rule::LineCredit, Field::MergeCredit, kLines},
    {"RUNNING", kAmount, Rule::LineBalance, Field::MergeRunningBalance, Statement},
    {"DATE-S2", 8, Rule::SlipDate, Field::PostingDate, kLines},
    {"DEBIT-S2", kAmount, Rule::SlipDebit, Field::MergeValue, kLines},
    {"CREDIT-S2", kAmount, Rule::SlipCredit, Field::MergeCredit, kLines},
    {"LINES-AGAIN", 12, Rule::RestartLines, Field::None, kLines},
    {"STAT-TOT", kAmount, Rule::Amount, Field::MergeRunningBalance, Statement},
    {"FINAL-TOT", kAmount, Rule::FinalAmount, Field::MergeRunningBalance, Statement},
    {"STAT-LABEL", 16, Rule::StatementLabel, Field::None, Statement},
    {"MARK-KEY", 26, Rule::StatementMarkKey, Field::None, Statement},
    {"PAGE", 5, Rule::Short, Field::MergeRecordCounter, kLines},

    {"REMITT-TOT", kAmount, Rule::NamedTotal, Field::MergeValue, Remittance},
    {"PAYMENT-DATE", 13, Rule::FullDate, Field::MergePaymentDate, Remittance},
    {"PAYMENT", kAmount, Rule::Amount, Field::MergeRunningBalance, Remittance},
    {"CHEQUE", 10, Rule::Text, Field::PostingChequeNumber, Remittance},
    {"MILLIONS", 9, Rule::DigitWord + 6, Field::MergeRunningBalance, Remittance},
    {"100000S", 9, Rule::DigitWord + 5, Field::MergeRunningBalance, Remittance},
    {"10000S", 9, Rule::DigitWord + 4, Field::MergeRunningBalance, Remittance},
    {"1000S", 9, Rule::DigitWord + 3, Field::MergeRunningBalance, Remittance},
    {"100S", 9, Rule::DigitWord + 2, Field::MergeRunningBalance, Remittance},
    {"TENS", 9, Rule::DigitWord + 1, Field::MergeRunningBalance, Remittance},
    {"UNITS", 9, Rule::DigitWord, Field::MergeRunningBalance, Remittance},
    {"PENCE", 6, Rule::Pence, Field::MergeRunningBalance, Remittance},

    {"NAME", kText, Rule::FirstAddress, Field::BankName, Bank},
    {"ADDRESS1", kText, Rule::FirstAddress + 1, Field::BankAddress, Bank},
    {"ADDRESS2", kText, Rule::FirstAddress + 2, Field::BankAddress + 1, Bank},
    {"ADDRESS3", kText, Rule::FirstAddress + 3, Field::BankAddress + 2, Bank},
    {"ADDRESS4", kText, Rule::FirstAddress + 4, Field::BankAddress + 3, Bank},
    {"ADDRESS5", kText, Rule::FirstAddress + 5, Field::BankAddress + 4, Bank},
    {"ACCOUNT-NAME", kText, Rule::Text, Field::BankAccountName, Bank},
    {"ACCOUNT", 10, Rule::Text, Field::BankAccountNumber, Bank},
    {"SORT-CODE", 10, Rule::Text, Field::BankSortCode, Bank},

    {"NAME", kText, Rule::FirstAddress, Field::DocumentName, kDocuments},
    {"ADDRESS1", kText, Rule::FirstAddress + 1, Field::DocumentAddress, kDocuments},
    {"ADDRESS2", kText, Rule::FirstAddress + 2, Field::DocumentAddress + 1, kDocuments},
    {"ADDRESS3", kText, Rule::FirstAddress + 3, Field::DocumentAddress + 2, kDocuments},
    {"ADDRESS4", kText, Rule::FirstAddress + 4, Field::DocumentAddress + 3, kDocuments},
    {"ADDRESS5", kText, Rule::FirstAddress + 5, Field::DocumentAddress + 4, kDocuments},
    {"ACCOUNT", 8, Rule::Text, Field::DocumentAccount, kDocuments},
    {"DOC-NUMBER", 11, Rule::Long, Field::DocumentNumber, kDocuments},
    {"DOC-DATE", 9, Rule::FullDate, Field::DocumentDate, kDocuments},
    {"REPRINTED", 17, Rule::Reprinted, Field::None, Invoice},
    {"CODE", 14, Rule::ItemCode, Field::ItemStockCode, kDocuments},
    {"DESCRIPTION", kText, Rule::ItemDescription, Field::ItemDescription, kDocuments},
    {"COMMENT1", kText, Rule::ItemComment, Field::ItemComment, kDocuments},
    {"COMMENT2", kText, Rule::ItemComment + 1, Field::ItemComment + 1, kDocuments},
    {"QUANTITY", 10, Rule::ItemQuantity, Field::ItemQuantity, kDocuments},
    {"UNITS", 8, Rule::ItemUnits, Field::ItemUnits, kDocuments},
    {"DELIVERED", 10, Rule::ItemDelivered, Field::ItemDelivered, Delivery},
    {"DESPATCH", 10, Rule::ItemToDespatch, Field::ItemToDespatch, Delivery},
    {"LOCATION", 16, Rule::ItemLocation, Field::None, Delivery},
    {"UNIT-PRICE", kAmount, Rule::ItemUnitPrice, Field::ItemUnitPrice, Invoice},
    {"NET-PRICE", kAmount, Rule::ItemDiscountedPrice, Field::ItemUnitPrice, Invoice},
    {"PRICE", kAmount, Rule::ItemPrice, Field::ItemUnitPrice, Invoice},
    {"DISCOUNT", kAmount, Rule::ItemDiscount, Field::ItemDiscount, Invoice},
    {"NET", kAmount, Rule::ItemNet, Field::ItemNet, Invoice},
    {"TC", 3, Rule::ItemTaxCode, Field::ItemTaxCode, Invoice},
    {"RATE", 6, Rule::ItemTaxRate, Field::ItemTaxRate, Invoice},
    {"TAX", kAmount, Rule::ItemTax, Field::ItemTax, Invoice},
    {"GROSS", kAmount, Rule::ItemGross, Field::ItemNet, Invoice},
    {"ITEMSNET", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"ITEMSTAX", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"ITEMSGSS", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"CGENET", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"CT", 6, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"CTAX", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"CGEGROSS", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"TOTNET", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"TOTTAX", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"INVTOTAL", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"SMDIS", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},
    {"SMTOT", kAmount, Rule::NamedTotal, Field::MergeValue, Invoice},

    {"COMPANY", kText, Rule::SecondAddress, Field::CompanyName, kAll},
    {"COMPANY1", kText, Rule::SecondAddress + 1, Field::CompanyAddress, kAll},
    {"COMPANY2", kText, Rule::SecondAddress + 2, Field::CompanyAddress + 1, kAll},
    {"COMPANY3", kText, Rule::SecondAddress + 3, Field::CompanyAddress + 2, kAll},
    {"COMPANY4", kText, Rule::SecondAddress + 4, Field::CompanyAddress + 3, kAll},
    {"COMPANY5", kText, Rule::SecondAddress + 5, Field::CompanyAddress + 4, kAll},
    {"TODAY", 8, Rule::FullDate, Field::MergeToday, kAll},
    {"LONG-DATE", kText, Rule::TextDate, Field::MergeToday, kAll},
    {"COUNTER", 8, Rule::Short, Field::MergeRecordCounter, Sales | Purchase},
    {"SAMPLE", 7, Rule::SampleMode, Field::None, kAll},
};

// Turns one row into the form that is encoded for layouts. Rule and field are stored as plain
// numbers, so renumbering either enum changes the published definitions.
layout::LayoutVariableDef define(const Variable& variable, Field forSuppliers) {
    layout::LayoutVariableDef definition{.name = variable.name,
                                         .width = variable.width,
                                         .number = static_cast<int>(variable.rule),
                                         .kinds = static_cast<std::uint16_t>(variable.kinds)};
    // Every column gets the row's own field first, and the purchase column is then overwritten; in
    // the other order the fill would wipe out the supplier's field. For BALANCE, all columns hold
    // CustomerBalance except the purchase column, which holds its twin.
    definition.fields.fill(static_cast<std::uint16_t>(variable.field));
    definition.fields[layout::PurchaseColumn] = static_cast<std::uint16_t>(forSuppliers);
    return definition;
}

}  // namespace

std::vector<layout::LayoutVariableDef> layoutVariables() {
    std::vector<layout::LayoutVariableDef> all;
    // The supplier's field is derived here, so the table needs no second set of rows for
    // suppliers.
    for (const Variable& variable : kAccountVariables) all.push_back(define(variable, supplierTwin(variable.field)));
    // The same field is given twice, which makes the overwrite in define change nothing.
    for (const Variable& variable : kOtherVariables) all.push_back(define(variable, variable.field));
    return all;
}

}  // namespace app::res
