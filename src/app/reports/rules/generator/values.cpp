/*
 * Makes the text of one report cell from the current candidate row. A calculated line is worked
 * out from earlier cells, and other lines go by the type of their variable: plain stored fields
 * are formatted directly, the rest pass to a choice by value code, and from there to one for
 * documents. Amounts from all these paths meet in one place that settles their sign and width.
 * Names from ledgers and code lists are remembered, so that repeated codes do not read the files
 * again.
 */
#include "app/reports/rules/generator/values.h"

#include "app/ledgers/rules/bank/bank_mark.h"
#include "app/reports/rules/generator/expression.h"
#include "app/res/texts/reports.h"
#include "app/shell/rules/field_map.h"
#include "app/shell/rules/labels.h"
#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/vat_mark.h"
#include "kit/records/effects.h"
#include "kit/utils/dates.h"
#include "platform/base/text.h"

using namespace records;

namespace app::generator {
namespace {

using platform::format;
using enum TransactionType;

// Postings of these types count as the reverse side, which decides whether an amount is negated,
// shown or left blank.
constexpr TransactionType kReverseTypes[] = {SC, SR, SA, SD, PI, BP, CP, JD};
constexpr const char* kNotApplicable = msg::NotApplicable.text;
constexpr std::string_view kDocumentKindCodes[] = {"INV", "SOP", "SRV", "CRD"};

// The blanks count when a report groups by the first few characters.
std::string rightAligned(std::string text, int width) {
    // Text already as wide as the column, or wider, is returned whole. The test also keeps the
    // unsigned subtraction from wrapping round. For example, "7" at width 3 gets two blanks in
    // front.
    if (std::ssize(text) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string shortText(unsigned number) {
    return format("%3u", number);
}

}  // namespace

// Calculated lines return early and so are neither cut nor trimmed. For the others the cut comes
// before the trim, since cutting can expose a blank: "ABC DEF" at width 4 becomes "ABC " and then
// "ABC". Leading blanks stay.
std::string ValueRenderer::RenderReportValue(const ReportLineDesign& line, std::span<const std::string> earlier) {
    if (line.calculated()) return signedAmount(line, EvaluateCalculatedField(line.name, earlier));

    const ReportVariable& variable = definition_.variableOf(line);
    std::string value = storedValue(line, variable);
    // A text is cut to its line's width; a figure never is, since a figure cut short is another figure.
    if (!isNumeric(variable.type) && std::ssize(value) > variable.width) value.resize(variable.width);
    value.resize(platform::trimmedRight(value).size());
    return value;
}

// The view points into row_, so it must be used before the next record is read there. Customer and
// supplier fields share one record. A home that is not listed gives an empty view.
std::string_view ValueRenderer::bytesOfField(Field field) const {
    return fieldBytes(field, [this](FieldHome home) -> std::string_view {
        switch (home) {
            case FieldHome::Customer:
            case FieldHome::Supplier: return bytesOf(row_.account);
            case FieldHome::Nominal: return bytesOf(row_.nominal);
            case FieldHome::Posting: return bytesOf(row_.posting);
            case FieldHome::Product: return bytesOf(row_.product);
            case FieldHome::Movement: return bytesOf(row_.movement);
            case FieldHome::Document: return bytesOf(row_.document);
            case FieldHome::Item: return bytesOf(row_.item);
            default: return {};
        }
    });
}

// In ledger reports only per-posting variables can be reversed, so a figure of the account itself
// keeps its sign whatever posting the row holds. Stock works likewise with movements that take
// stock out. In document reports the whole document decides, and only a credit note is reversed.
bool ValueRenderer::onReverseSide(const ReportVariable& variable) const {
    const bool reversePosting = std::ranges::count(kReverseTypes, row_.posting.type) != 0;
    switch (definition_.type) {
        case ReportType::Sales:
        case ReportType::Purchase:
        case ReportType::Nominal: return variable.perPosting && reversePosting;
        case ReportType::Management: return reversePosting;
        case ReportType::Stock: return variable.perPosting && takesStockOut(row_.movement.type);
        default: return row_.document.kind == InvoiceKind::CreditNote;
    }
}

std::string ValueRenderer::signedAmount(const ReportLineDesign& line, double amount) const {
    const ReportVariable& variable = definition_.variableOf(line);
    const bool reverse = onReverseSide(variable);
    // A one-sided line is blank, not zero, for rows of the other side. Take 12.5 on a reverse row:
    // a debits-only line is blank, a credits-only line shows 12.5, and a signed line shows -12.5.
    // On an ordinary row the credits-only line is the blank one and the other two show 12.5.
    if (line.sign == (reverse ? kDebitsOnly : kCreditsOnly)) return {};

    const double figure = utils::ROUND(amount);
    return rightAligned(utils::amountText(reverse && line.sign == kSigned ? -figure : figure), variable.width);
}

std::string ValueRenderer::storedValue(const ReportLineDesign& line, const ReportVariable& variable) {
    const std::string_view field = bytesOfField(variable.field);
    switch (variable.type) {
        case ValueType::Amount: return signedAmount(line, numberIn<double>(field));
        case ValueType::Text: return textIn(field);
        case ValueType::Short: return shortText(numberIn<std::uint16_t>(field));
        case ValueType::Date: return utils::DATENUMBERTOSTRING(numberIn<std::int16_t>(field));
        case ValueType::Long: return std::to_string(numberIn<std::int32_t>(field));
        case ValueType::TaxCode: return TaxCodeLabel(numberIn<std::int16_t>(field));
        // Types without a direct format are told apart by the variable's code instead.
        default: return computedValue(line, variable);
    }
}

// Chooses the record that owns the number: the posting, the account, the product or the item. The
// pick is compiled for each of them, so the field it reads must exist in all four record types.
template <class Pick>
int ValueRenderer::ownersNumber(const ReportVariable& variable, Pick pick) const {
    switch (definition_.type) {
        case ReportType::Sales:
        case ReportType::Purchase: return variable.perPosting ? pick(row_.posting) : pick(row_.account);
        case ReportType::Nominal:
        case ReportType::Management: return pick(row_.posting);
        case ReportType::Stock: return pick(row_.product);
        default: return pick(row_.item);
    }
}

std::string ValueRenderer::computedValue(const ReportLineDesign& line, const ReportVariable& variable) {
    const std::string_view field = bytesOfField(variable.field);
    const PostingRecord& posting = row_.posting;
    const auto departmentOf = [](const auto& record) { return record.department.get(); };

    using enum ValueCode;
    switch (variable.code) {
        case CurrencyNumber:
        // Stored numbers count from 0 and are shown from 1, so a stored 0 appears as 1. The names
        // of the same categories are looked up by the stored number, without the addition.
        case CategoryNumber: return shortText(numberIn<std::uint16_t>(field) + 1U);
        case Paid:
        case Printed:
        case Posted: return {numberIn<Byte>(field) != 0 ? kYes : kNo};
        case DepartmentName: return listedName(CodeList::Departments, ownersNumber(variable, departmentOf));
        case CategoryName: return listedName(CodeList::ProductCategories, row_.product.category);
        case SupplierName: return accountName(LedgerType::Suppliers, row_.product.supplier);
        case NominalName: return nominalName();
        case AccountName: return postingAccountName();
        case TypeName: return std::string(transactionTypeName(posting.type));
        case TypeCode: return std::string(TransactionTypeCode(posting.type));
        case BankMark: return {BankReconcileMark(books_, posting)};
        case VatMark: return {VatReconcileMark(books_, posting)};
        case RowNumber: return rightAligned(std::to_string(row_.number), variable.width);
        case TaxRate: return taxRate(variable);
        case Gross: return signedAmount(line, posting.net + posting.tax);
        // What is left of the gross amount: with net 100, tax 20 and 50 paid, it is 70.
        case Outstanding: return signedAmount(line, posting.net - posting.amountPaid + posting.tax);
        case YearBudget: {
            double budget = 0;
            for (const double month : row_.nominal.budgets) utils::accumulate(budget, month);
            // The twelve-month style of sign choice does not apply here: the total is shown
            // whether the line is signed or one-sided.
            return rightAligned(utils::amountText(onReverseSide(variable) ? -budget : budget), variable.width);
        }
        default: return documentValue(line, variable);
    }
}

// The items of a service invoice hold free text where others have a product and its quantities.
std::string ValueRenderer::documentValue(const ReportLineDesign& line, const ReportVariable& variable) const {
    const std::string_view field = bytesOfField(variable.field);
    const InvoiceKind kind = row_.document.kind;
    const bool service = kind == InvoiceKind::Service;
    // Guards the table of kind codes below, which is indexed by the kind. A kind beyond the credit
    // note gives blank text instead of reading past its end.
    const bool known = kind <= InvoiceKind::CreditNote;

    using enum ValueCode;
    switch (variable.code) {
        case ItemQuantity:
        case ItemPrice:
            // The marker is aligned like a figure so that it stands in the same column as the
            // quantities and prices of other documents.
            return service ? rightAligned(kNotApplicable, variable.width) : signedAmount(line, numberIn<double>(field));
        case ServiceText: return service ? textIn(field) : kNotApplicable;
        case ProductText: return service ? kNotApplicable : textIn(field);
        case InvoiceOrCredit:
            return !known ? "" : kind == InvoiceKind::CreditNote ? msg::CreditWord.text : msg::InvoiceWord.text;
        case DocumentKind: return known ? std::string(kDocumentKindCodes[static_cast<int>(kind)]) : "";
        default: return {};
    }
}

std::string ValueRenderer::taxRate(const ReportVariable& variable) const {
    const int code = ownersNumber(variable, [](const auto& record) { return record.taxCode.get(); });
    // The code is checked before it is used to fetch a rate from the control record, and a code
    // that fails the check leaves the cell blank.
    if (definition_.type > ReportType::Stock || !isTaxCode(code)) return {};
    return rightAligned(utils::amountText(books_.control.taxCode(code).rate), variable.width);
}

std::string ValueRenderer::nominalName() {
    switch (definition_.type) {
        case ReportType::Sales:
        case ReportType::Purchase: return accountName(LedgerType::Nominal, row_.account.defaultNominal);
        case ReportType::Management: return accountName(LedgerType::Nominal, row_.posting.nominal);
        case ReportType::Stock: return accountName(LedgerType::Nominal, row_.product.nominal);
        // A nominal report already holds the account's record, so its name needs no lookup.
        default: return row_.nominal.name.str();
    }
}

std::string ValueRenderer::postingAccountName() {
    // The posting's type tells which ledger its account code belongs to. Without a customer or
    // supplier side, the code is looked up as a nominal account only if the type keeps its bank
    // there, and otherwise the name is blank.
    const TransactionEffect& effect = effectOf(row_.posting.type);
    if (effect.side) return accountName(traitsOf(*effect.side).ledger, row_.posting.account);
    return effect.bankIn == BankIn::AccountField ? accountName(LedgerType::Nominal, row_.posting.account) : "";
}

const std::string& ValueRenderer::accountName(LedgerType ledger, const Code& code) {
    // The ledger is part of the key, since the same code may exist in several ledgers. Blank codes
    // and failed lookups are remembered as empty names too, so they are not tried again in this
    // run.
    const auto [entry, isNew] = accountNames_.try_emplace({ledger, code.str()});
    const auto lookUp = [&](auto account) {
        return recfile::FLASHFINDACCOUNT(books_.files, ledger, code, account) ? account.name.str() : "";
    };
    if (isNew && !code.blank())
        entry->second = ledger == LedgerType::Nominal ? lookUp(NominalRecord{}) : lookUp(CustomerSupplierRecord{});
    return entry->second;
}

std::string ValueRenderer::listedName(CodeList list, int index) {
    const auto [entry, isNew] = codeLists_.try_emplace(list);
    std::vector<CodeEntry>& entries = entry->second;
    // A list that cannot be read stays empty and is not read again, so its names come out blank
    // and the report goes on.
    if (isNew) entries = readCodeList(books_, list).value_or(entries);
    // Numbers come from stored records and may lie outside the list, so both ends are checked
    // before indexing.
    return index >= 0 && index < std::ssize(entries) ? entries[index].name : "";
}

}  // namespace app::generator
