/*
 * Hands the fields of a record one after another to a FieldVisitor, along with the name, code list
 * or message wording that belongs to each. The visitFields overloads choose the fields and rules,
 * and the visitor decides what becomes of them, so one walk serves quite different jobs. Records
 * come in by non-const reference because a visitor may pad a text or set a code to 0 in place.
 * TextPadder is such a visitor and acts on texts alone, while keyOf gives the key a record should
 * have, for comparison with an index.
 */
#include "app/maintenance/rules/check/field_rules.h"

#include <algorithm>

#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

using enum Severity;

// The record's name is the first argument and the code the second, but this wording needs the code
// first, hence the numbered places.
constexpr AccountRule kCompanyDefaultNominal{LedgerType::Nominal, "Invalid Nominal code '%2$s' for %1$s",
                                             "No Nominal code for %s"};
constexpr CodeRule kCompanyDefaultDepartment{kDepartments, "department", Warning, "Invalid department for %s"};
// The severity depends on where the tax code stands: a Comment in the company defaults, a Warning
// on accounts, products and documents, an Error on a posting.
constexpr CodeRule kCompanyDefaultTaxCode{kTaxCodes, "tax code", Comment, "%s tax code is illegal"};

constexpr AccountRule kDefaultNominal{LedgerType::Nominal, "%s has invalid default Nominal code '%s'",
                                      "%s has no default Nominal code"};
constexpr CodeRule kDefaultTaxCode{kTaxCodes, "default tax code", Warning, "%s has an illegal default tax code"};

// Months are stored from 0 but named from 1, so a negative figure at index 0 is reported for month
// 1.
void visitMonths(FieldVisitor& field, const ProductRecord& product) {
    for (int month = 0; month < kMonthsInYear; ++month) {
        field.notNegative(product.thisYear[month].quantity, {"quantity sold in month", month + 1});
        field.notNegative(product.thisYear[month].salesValue, {"value sold in month", month + 1});
        field.notNegative(product.budgets[month].quantity, {"quantity budget for month", month + 1});
        field.notNegative(product.budgets[month].value, {"value budget for month", month + 1});
        field.notNegative(product.lastYear[month].quantity, {"last year's quantity sold in month", month + 1});
        field.notNegative(product.lastYear[month].salesValue, {"last year's value sold in month", month + 1});
    }
}

void visitComponents(FieldVisitor& field, const ProductRecord& product) {
    for (std::size_t i = 0; i < product.components.size(); ++i) {
        const std::string component(product.components[i].view());
        // A code that starts with a blank counts as an empty slot and is not looked up. Its
        // quantity is still checked, under the blank name.
        if (!component.starts_with(' '))
            field.account(component, {LedgerType::Products, "%s has invalid component stock code '%s'"});
        // FieldName only views the joined string, which is gone once the call returns, so a
        // visitor must not keep the name.
        field.notNegative(product.componentQuantities[i], {"component '" + component + "'"});
    }
}

}  // namespace

void visitFields(FieldVisitor& field, AccountDefaults& defaults) {
    field.account(defaults.nominal, kCompanyDefaultNominal);
    field.text(defaults.terms, "terms");
    field.code(defaults.currency, {kCurrencies, "currency", Comment, "Invalid currency for %s"});
    field.notNegative(defaults.creditLimit, "credit limit");
    field.percentage(defaults.settlementDiscount, "settlement discount");
    field.code(defaults.department, kCompanyDefaultDepartment);
    field.notNegative(defaults.dueDays, "due days");
    field.code(defaults.taxCode, kCompanyDefaultTaxCode);
}

void visitFields(FieldVisitor& field, StockDefaults& defaults) {
    field.account(defaults.nominal, kCompanyDefaultNominal);
    field.text(defaults.units, "units");
    field.code(defaults.department, kCompanyDefaultDepartment);
    field.code(defaults.taxCode, kCompanyDefaultTaxCode);
    field.code(defaults.category, {kStockCategories, "category", Comment, "Invalid category for %s"});
}

void visitFields(FieldVisitor& field, CustomerSupplierRecord& account, const std::array<Label, 3>& analysisLabels) {
    // Passed without a name, so a check leaves it alone, but TextPadder ignores names and still
    // pads it.
    field.text(account.reference);
    field.text(account.name, "name");
    field.lines(account.address, "address line");
    field.text(account.contact, "contact name");
    field.text(account.telephone, "telephone number");
    field.text(account.fax, "fax number");
    // Each analysis field is named by the label at the same index, or "analysis" where that is
    // blank, so the record may not have more of them than there are labels.
    for (std::size_t i = 0; i < account.analysis.size(); ++i)
        field.text(account.analysis[i], analysisLabels[i].blank() ? "analysis" : platform::trimmed(analysisLabels[i]));
    field.text(account.terms, "terms");
    // Visited twice: as a nameless text to be padded, then as a nominal code to be looked up.
    field.text(account.defaultNominal);
    field.account(account.defaultNominal, kDefaultNominal);
    field.text(account.taxId, "tax ID");
    field.code(account.currency, {kCurrencies, "currency", Comment, "%s has invalid currency"});
    field.notNegative(account.creditLimit, "credit limit");
    field.percentage(account.settlementDiscount, "settlement discount");
    field.pastDate(account.lastActive, "last active");
    field.notNegative(account.dueDays, "due days");
    field.code(account.department, {kDepartments, "default department", Warning, "%s has invalid default department"});
    field.code(account.taxCode, kDefaultTaxCode);
}

void visitFields(FieldVisitor& field, NominalRecord& account) {
    field.text(account.code);
    field.text(account.name, "name");
    for (const double budget : account.budgets) field.notNegative(budget, "budget");
}

void visitFields(FieldVisitor& field, BankRecord& bank) {
    field.text(bank.code);
    field.text(bank.name, "name");
    field.text(bank.accountNumber, "account number");
    field.text(bank.accountName, "account name");
    field.lines(bank.address, "address line");
    field.code(bank.currency, {kCurrencies, "currency", Comment, "%s currency is invalid"});
    field.text(bank.sortCode, "sort code");
    field.text(bank.nextCheque);
    field.text(bank.nextDeposit);
    field.text(bank.nextWithdrawal);
}

void visitFields(FieldVisitor& field, PostingRecord& posting) {
    // The two codes are offered as nameless texts only. No account rule goes with them, so a
    // visitor cannot look them up from here.
    field.text(posting.account);
    field.text(posting.nominal);
    field.text(posting.details, "details");
    field.text(posting.reference, "reference");
    field.text(posting.paymentReference, "payment reference");
    field.text(posting.chequeNumber, "cheque number");
    field.code(posting.department, {kDepartments, "department code", Warning, "%s department code is invalid"});
    field.code(posting.taxCode, {kTaxCodes, "tax code", Error, "%s has an illegal tax code"});
}

void visitFields(FieldVisitor& field, ProductRecord& product) {
    field.text(product.description, "description");
    field.text(product.unit, "units of sale");
    field.text(product.nominal);
    field.account(product.nominal, kDefaultNominal);
    field.account(product.supplier, {LedgerType::Suppliers, "%s has invalid default supplier code '%s'",
                                     "%s has no default supplier code"});
    field.text(product.partReference, "supplier part reference");
    field.text(product.location, "bin location");
    // The only rule here that sets reportedOn. The others leave it empty.
    field.code(product.category,
               {kStockCategories, "category", Comment, "%s category is invalid", DataFile::StockIndex});
    field.notNegative(product.salesPrice, "sales price");
    field.notNegative(product.lastCostPrice, "purchase price");
    field.notNegative(product.reorderLevel, "re-order level");
    field.notNegative(product.reorderQuantity, "re-order quantity");
    // Products that are not stocked skip these two quantities, just as DocumentChecker leaves
    // their lines out of the order totals.
    if (!product.nonStock) {
        field.notNegative(product.onOrder, "quantity on order");
        field.notNegative(product.allocated, "quantity allocated");
    }
    int rate = 0;
    for (const double percent : product.discountRates) field.percentage(percent, {"discount rate", ++rate});
    visitComponents(field, product);
    visitMonths(field, product);
    field.code(product.department, {kDepartments, "default department", Warning, "%s default department is invalid"});
    field.code(product.taxCode, kDefaultTaxCode);
    field.pastDate(product.lastIssueDate, "last issue");
    field.pastDate(product.lastPurchaseDate, "last purchase");
    field.notNegative(product.assemblyLevel, "assembly level");
    field.notNegative(product.linkCount, "link count");
}

void visitFields(FieldVisitor& field, StockMovementRecord& movement) {
    field.text(movement.details, "details");
    field.text(movement.reference, "reference");
    field.notNegative(movement.quantity, "quantity");
    field.notNegative(movement.costPrice, "cost price");
    field.notNegative(movement.salesPrice, "sales price");
    field.notNegative(movement.quantityUsed, "quantity used");
}

void visitFields(FieldVisitor& field, DocumentRecord& document, LedgerType ledger) {
    // The ledger passed in decides whether the code is sought among suppliers or customers. A
    // blank code is raised to a Warning from the usual Comment.
    field.account(document.account,
                  {ledger == LedgerType::PurchaseOrders ? LedgerType::Suppliers : LedgerType::Customers,
                   "%s has invalid Customer code '%s'", "%s has no Customer code", Warning});
    field.text(document.name, {"customer name/address line", 1});
    field.lines(document.address, "customer name/address line", 2);
    field.lines(document.deliveryAddress, "delivery address line");
    if (ledger == LedgerType::SalesOrders) field.text(document.takenBy, "order taken by");
    field.text(document.orderNumber, "order number");
    field.text(document.customerOrderNumber, "customer order number");
    field.text(document.telephone, "customer telephone number");
    field.lines(document.notes, "notes line");
    field.text(document.paymentReference, "payment reference");
    // These two rules have no ifBlank message, since a document may do without either code.
    field.account(document.carriageNominal, {LedgerType::Nominal, "%s has invalid carriage Nominal code '%s'"});
    field.account(document.globalNominal, {LedgerType::Nominal, "%s has invalid global Nominal code '%s'"});
    field.text(document.globalDescription, "global description");
    field.percentage(document.settlementDiscount, "settlement discount");
    field.notNegative(document.settlementDays, "settlement days");
    field.code(document.carriageTaxCode,
               {kTaxCodes, "carriage tax code", Warning, "%s has an illegal carriage tax code"});
    field.code(document.carriageDepartment,
               {kDepartments, "carriage department", Warning, "%s carriage department is invalid"});
    field.code(document.globalTaxCode, {kTaxCodes, "global tax code", Warning, "%s has an illegal global tax code"});
    field.code(document.globalDepartment,
               {kDepartments, "global department", Warning, "%s global department is invalid"});
}

// Holds just what free text and product lines share. The texts are left to the caller, because the
// document's kind, which the item is not asked for, decides how they are read.
void visitFields(FieldVisitor& field, DocumentItemRecord& item) {
    field.percentage(item.taxRate, "tax rate");
    field.notNegative(item.net, "net");
    field.notNegative(item.tax, "tax");
    field.code(item.department, {kDepartments, "department", Warning, "%s department is invalid"});
    field.code(item.taxCode, {kTaxCodes, "tax code", Warning, "%s has an illegal tax code"});
}

// The product and nominal codes are not visited here: checkItem handles them itself, as special
// codes such as S1 are exempt from the stock lookup.
void visitProductLineFields(FieldVisitor& field, DocumentItemRecord& item) {
    field.text(item.description, "description");
    field.lines(item.comments, "comment line");
    field.text(item.unit, "units of sale");
    field.notNegative(item.quantity, "quantity");
    field.notNegative(item.unitPrice, "unit price");
    field.percentage(item.discount, "discount");
}

std::string keyOf(const CustomerSupplierRecord& account) {
    return std::string(account.reference.view());
}

// Right-aligned in seven places, so 42 becomes five blanks and "42". Up to 9999999 the keys
// therefore sort as text in numeric order, which checkKeys expects of the index.
std::string keyOf(const DocumentRecord& document) {
    return platform::format("%7d", document.number.get());
}

// Needs at least one byte, as the last is kept for the terminator. Nine bytes holding "ACME", a
// null and leftovers become "ACME", four blanks and a null.
void TextPadder::storedText(std::span<char> bytes, FieldName) {
    const std::span characters = bytes.first(bytes.size() - 1);
    // Without a null among the characters, find returns the end and nothing is filled, so a text
    // of full width stays as it is.
    std::fill(std::ranges::find(characters, '\0'), characters.end(), ' ');
    bytes.back() = '\0';
}

}  // namespace app::medic
