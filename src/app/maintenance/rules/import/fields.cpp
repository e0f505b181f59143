/*
 * Turns the fields of an import line into values in a draft record, and turns the stored values
 * back into text for the report. fieldsOf() picks a table of entries by the kind of import, and
 * the order of the table is the order of the fields in the file. take() passes a field through
 * convert(), the entry's validator and Store, in that order, and a fault on the way keeps Store
 * from running. The entries point into the draft, so it must outlive them and must not move.
 */
#include "app/maintenance/rules/import/fields.h"

#include <algorithm>
#include <numeric>

#include "app/maintenance/rules/import/validators.h"
#include "app/res/texts/import.h"
#include "app/shell/rules/posting_value.h"
#include "kit/utils/dates.h"
#include "platform/base/text.h"

using namespace records;

namespace app::importing {
namespace {

using platform::format;
using platform::isDigit;
using Fields = std::vector<ImportFieldEntry>;

// Numbers are not cut to these widths, since convert() shortens only references and text. For
// numbers the widths serve the columns of the report.
constexpr int kAmountWidth = 11;
constexpr int kNumberWidth = 3;

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Besides letters and the backslash this takes the ASCII range from blank to question mark, which
// holds the digits and common punctuation, but not the percent sign. Characters such as @ and _
// and accented letters are refused.
bool isTextCharacter(char c) {
    return isLetter(c) || (c >= ' ' && c <= '?' && c != '%') || c == '\\';
}

// The sum of digits and points must equal the length, so any other character fails. "12.50" and
// ".5" pass, while "." has no digit and "1.2.3" has too many points.
bool isAmount(std::string_view text) {
    const auto digits = std::ranges::count_if(text, isDigit);
    const auto points = std::ranges::count(text, '.');
    return digits > 0 && points <= 1 && digits + points == std::ssize(text);
}

// Takes off one prefix at most: "T1" becomes "1", but "TT1" keeps a T and then fails the digit
// test.
std::string_view without(std::string_view text, char prefix) {
    return text.substr(text.starts_with(prefix) ? 1 : 0);
}

// An empty field passes for every type. all_of() is true for no characters, and the amounts need
// their own test because isAmount() asks for a digit. Whether a field may stay empty is thus left
// to its validator.
bool suits(FieldType type, std::string_view text) {
    using std::ranges::all_of;
    switch (type) {
        case FieldType::Reference: return all_of(text, [](char c) { return isLetter(c) || isDigit(c); });
        case FieldType::Text: return all_of(text, isTextCharacter);
        case FieldType::WholeNumber: return all_of(text, isDigit);
        case FieldType::TaxCode: return all_of(without(text, 'T'), isDigit);
        case FieldType::SignedAmount: return text.empty() || isAmount(without(text, '-'));
        case FieldType::Amount: return text.empty() || isAmount(text);
        case FieldType::TransactionType: return all_of(text, isLetter);
        case FieldType::Date: return all_of(text, [](char c) { return isDigit(c) || c == '/'; });
    }
    return false;
}

// Numbers stay doubles until their validators have seen them, so that none is mistaken for a smaller one.
std::optional<Value> convert(FieldType type, int width, std::string_view characters) {
    std::string text(characters);
    // Blanks inside numbers, dates and references are dropped, so "1 000" is read as 1000. A
    // transaction type keeps its blanks and is refused for them, as only letters suit it.
    if (type != FieldType::Text && type != FieldType::TransactionType) std::erase(text, ' ');
    if (!suits(type, text)) return std::nullopt;

    if (type == FieldType::Reference || type == FieldType::TransactionType) text = platform::upperCase(text);
    // Longer text is cut without a fault. It must be cut here, before the validator sees it, so
    // that what is checked is also what is stored.
    if (type == FieldType::Reference || type == FieldType::Text) return Value{text.substr(0, width)};
    return Value{text, platform::leadingNumber(without(text, 'T'))};
}

// Writes a checked value to the place its entry names, with one overload for each alternative of
// Place because std::visit needs them all.
struct Store {
    const Value& value;

    void operator()(std::monostate) const {}
    void operator()(std::span<char> field) const {
        // The last byte is kept for the closing zero: in a field of five bytes, "AB" is padded to
        // four characters and the zero follows.
        std::ranges::copy(platform::padded(value.text, field.size() - 1) + '\0', field.begin());
    }
    // The cast drops a fraction and does not check the range, so the validator must already have
    // refused a number that Int16 cannot hold.
    void operator()(Int16* field) const { *field = static_cast<std::int16_t>(value.number); }
    void operator()(Double* field) const { *field = value.number; }
    void operator()(TransactionType* field) const { *field = TransactionTypeFromCode(value.text); }
};

// These entries have no validator, so plain text is held only to its permitted characters and its
// width.
template <std::size_t Size>
ImportFieldEntry text(std::string name, Text<Size>& field, std::string heading = {}) {
    return {std::move(name), std::move(heading), Text<Size>::kWidth, FieldType::Text, field.bytes};
}

ImportFieldEntry reference(std::string name, Code& field, std::string heading, Validator validator) {
    return {std::move(name), std::move(heading), Code::kWidth, FieldType::Reference, field.bytes, validator};
}

ImportFieldEntry wholeNumber(std::string name, Int16& field, std::string heading, Validator validator) {
    return {std::move(name), std::move(heading), kNumberWidth, FieldType::WholeNumber, &field, validator};
}

ImportFieldEntry amount(std::string name, Double& field, std::string heading = {},
                        Validator validator = ImportCheckMoney) {
    return {std::move(name), std::move(heading), kAmountWidth, FieldType::Amount, &field, validator};
}

ImportFieldEntry signedAmount(std::string name, Double& field, std::string heading = {}) {
    return {std::move(name), std::move(heading), kAmountWidth, FieldType::SignedAmount, &field, ImportCheckMoney};
}

ImportFieldEntry taxCode(Int16& field) {
    return {msg::ImportTaxCodeField.text,
            msg::ImportTaxCodeHeading.text,
            kNumberWidth,
            FieldType::TaxCode,
            &field,
            ImportCheckTaxCode};
}

Fields accountFields(CustomerSupplierRecord& account, const CompanyRecord& company, const AccountDefaults& defaults) {
    // The company's own labels for address and analysis lines become the field names, so they also
    // appear in the report and its error messages.
    const auto address = [&](int line) { return text(company.addressLabels[line].str(), account.address[line]); };
    const auto analysis = [&](int line) { return text(defaults.analysisLabels[line].str(), account.analysis[line]); };
    return {
        reference(msg::ImportAccountReferenceField.text, account.reference, msg::ImportAccountHeading.text,
                  ImportCheckAccountRef),
        text(msg::ImportAccountNameField.text, account.name),
        address(0),
        address(1),
        address(2),
        address(3),
        address(4),
        text(msg::ImportContactNameField.text, account.contact),
        text(msg::ImportTelephoneNumberField.text, account.telephone),
        text(msg::ImportFaxNumberField.text, account.fax),
        analysis(0),
        analysis(1),
        analysis(2),
        wholeNumber(msg::ImportDepartmentField.text, account.department, msg::ImportDepartmentHeading.text,
                    ImportCheckDepartment),
        text(msg::ImportTaxIdField.text, account.taxId),
        signedAmount(msg::ImportMonthTurnoverField.text, account.turnoverMonth, msg::ImportMonthTurnoverHeading.text),
        signedAmount(msg::ImportYearTurnoverField.text, account.turnoverYear, msg::ImportYearTurnoverHeading.text),
        signedAmount(msg::ImportLastYearField.text, account.turnoverLastYear),
        amount(msg::ImportCreditLimitField.text, account.creditLimit, msg::ImportCreditLimitHeading.text),
        text(msg::ImportTermsField.text, account.terms),
        wholeNumber(msg::ImportDueDaysField.text, account.dueDays, msg::ImportDueDaysHeading.text, ImportCheckDueDays),
        amount(msg::ImportSettlementDiscountField.text, account.settlementDiscount, msg::ImportDiscountHeading.text,
               ImportCheckDiscount),
        text(msg::ImportDefaultNominalField.text, account.defaultNominal, msg::ImportNominalHeading.text),
        taxCode(account.taxCode)};
}

// The yearly budget has no place of its own; its validator deals with it. The months come after it
// and are taken later, so a month that is filled in overwrites its budget, and an empty one leaves
// it as it was.
Fields nominalFields(NominalRecord& account) {
    Fields fields{reference(msg::ImportAccountReferenceField.text, account.code, msg::ImportNominalHeading.text,
                            ImportCheckAccountRef),
                  text(msg::ImportAccountNameField.text, account.name),
                  {msg::ImportYearlyBudgetField.text,
                   msg::ImportYearBudgetHeading.text,
                   kAmountWidth,
                   FieldType::Amount,
                   {},
                   ImportCheckBudget}};
    for (int month = 1; month <= kMonthsInYear; ++month)
        fields.push_back(amount(format(msg::ImportMonthBudgetField.text, month), account.budgets[month - 1],
                                format(msg::ImportMonthHeading.text, month)));
    return fields;
}

// kDateField and kNetField count positions in this list, so they must change with it. Each field
// is stored before the next is taken, so a validator can rely on the earlier fields of the
// posting.
Fields transactionFields(PostingRecord& posting) {
    return {{msg::ImportTypeField.text, msg::ImportTypeHeading.text, 2, FieldType::TransactionType, &posting.type,
             ImportCheckTranType},
            reference(msg::ImportAccountReferenceField.text, posting.account, msg::ImportAccountHeading.text,
                      ImportCheckTranAccount),
            reference(msg::ImportNominalReferenceField.text, posting.nominal, msg::ImportNominalHeading.text,
                      ImportCheckNominal),
            wholeNumber(msg::ImportDepartmentCodeField.text, posting.department, msg::ImportDepartmentHeading.text,
                        ImportCheckDepartment),
            {msg::ImportDateField.text, "", 6, FieldType::Date, &posting.date, ImportCheckDate},
            text(msg::ImportReferenceField.text, posting.reference, msg::ImportReferenceHeading.text),
            text(msg::ImportDetailsField.text, posting.details),
            amount(msg::ImportNetAmountField.text, posting.net),
            taxCode(posting.taxCode),
            amount(msg::ImportTaxAmountField.text, posting.tax)};
}

}  // namespace

Fault ImportFieldEntry::take(Draft& draft, std::string_view characters) const {
    auto value = convert(type, width, characters);
    if (!value) return msg::ImportInvalidData;
    // The validator also runs for an empty field, and may refuse it or fill in the value.
    if (const Fault fault = validator ? validator(draft, *value) : Fault()) return fault;
    // The text decides, not the number: "0" is stored as zero, while an empty field leaves the
    // draft as it was.
    if (!value->text.empty()) std::visit(Store{*value}, place);
    return {};
}

std::string ImportFieldEntry::shown(const Draft& draft) const {
    if (const auto* field = std::get_if<std::span<char>>(&place))
        return {field->begin(), std::ranges::find(*field, '\0')};
    if (const auto* field = std::get_if<Double*>(&place)) return utils::amountText(**field);
    if (const auto* field = std::get_if<TransactionType*>(&place)) return std::string(TransactionTypeCode(**field));
    if (const auto* field = std::get_if<Int16*>(&place)) {
        // Dates, tax codes and plain numbers all lie in an Int16, so only the type tells how to
        // show them: 1 becomes "T1" for a tax code and "1" for a department.
        if (type == FieldType::Date) return utils::DATENUMBERTOSTRING(**field);
        return (type == FieldType::TaxCode ? "T" : "") + std::to_string(**field);
    }
    // Only a field without a place gets here, which is the yearly budget, shown as the sum of its
    // months. Starting from 0.0 keeps the pence: 10.50 and 20.25 give 30.75, where a whole-number
    // start would give 30.
    return utils::amountText(std::accumulate(draft.nominal.budgets.begin(), draft.nominal.budgets.end(), 0.0));
}

std::vector<ImportFieldEntry> fieldsOf(Draft& draft) {
    const CompanyRecord& company = draft.books.company;
    switch (draft.kind) {
        // Customers and suppliers fill the same account record, and their fields differ only in
        // the analysis labels taken from the defaults.
        case ImportKind::Customers: return accountFields(draft.account, company, company.customerDefaults);
        case ImportKind::Suppliers: return accountFields(draft.account, company, company.supplierDefaults);
        case ImportKind::Nominal: return nominalFields(draft.nominal);
        case ImportKind::Transactions: return transactionFields(draft.posting);
    }
    return {};
}

}  // namespace app::importing
