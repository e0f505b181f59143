// What each field of each stored record must be like. Checking, correcting codes and padding texts all read these.
#pragma once

#include <span>

#include "app/maintenance/rules/check/findings.h"
#include "kit/records/document.h"
#include "kit/records/product.h"

namespace app::medic {

// The name of a field within its record; one of several like fields has a number as well.
struct FieldName {
    std::string_view text;
    int number = 0;

    FieldName(const char* name) : text(name) {}
    FieldName(std::string_view name, int place = 0) : text(name), number(place) {}
};

// A list of the company's whose rows are named by number, from 0.
struct CodeList {
    int highest;
    Flag invalid;
    const char* name;

    constexpr bool has(int code) const { return code >= 0 && code <= highest; }
};

constexpr CodeList kTaxCodes{99, Flag::TaxCodesInvalid, "tax"};
constexpr CodeList kDepartments{100, Flag::DepartmentsInvalid, "department"};  // existing files hold 100 too
constexpr CodeList kCurrencies{98, Flag::CurrenciesInvalid, "currency"};
constexpr CodeList kStockCategories{98, Flag::StockCategoriesInvalid, "stock category"};

// In a complaint the first %s stands for the record, such as "Account 'ACME  '", and the second for the code in it.
struct CodeRule {
    const CodeList& list;
    const char* name;
    Severity severity;
    const char* complaint;
    std::optional<DataFile> reportedOn = {};
};

struct AccountRule {
    records::LedgerType ledger;
    const char* ifUnknown;
    const char* ifBlank = nullptr;
    Severity blankSeverity = Severity::Comment;
};

// Each kind of visitor takes notice of the kinds of field that concern it.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // Padded with blanks to its full width. One without a name is not checked.
    template <std::size_t Size>
    void text(records::Text<Size>& field, FieldName name = "") {
        storedText(field.bytes, name);
    }
    template <std::size_t Size, std::size_t Count>
    void lines(std::array<records::Text<Size>, Count>& fields, std::string_view name, int firstNumber = 1) {
        for (records::Text<Size>& field : fields) text(field, {name, firstNumber++});
    }
    template <class Field>
    void code(Field& field, const CodeRule& rule) {
        if (!rule.list.has(field) && !keepInvalidCode(rule)) field = 0;
    }

    virtual void storedText(std::span<char> /*bytes*/, FieldName) {}
    virtual void notNegative(double /*value*/, FieldName) {}
    virtual void percentage(double /*value*/, FieldName) {}
    virtual void pastDate(records::DateNumber /*date*/, FieldName) {}
    virtual void account(std::string_view /*code*/, const AccountRule&) {}

private:
    virtual bool keepInvalidCode(const CodeRule&) { return true; }
};

void visitFields(FieldVisitor& field, records::AccountDefaults& defaults);
void visitFields(FieldVisitor& field, records::StockDefaults& defaults);
void visitFields(FieldVisitor& field, records::CustomerSupplierRecord& account,
                 const std::array<records::Label, 3>& analysisLabels = {});
void visitFields(FieldVisitor& field, records::NominalRecord& account);
void visitFields(FieldVisitor& field, records::BankRecord& bank);
void visitFields(FieldVisitor& field, records::PostingRecord& posting);
void visitFields(FieldVisitor& field, records::ProductRecord& product);
void visitFields(FieldVisitor& field, records::StockMovementRecord& movement);
void visitFields(FieldVisitor& field, records::DocumentRecord& document,
                 records::LedgerType ledger = records::LedgerType::Invoices);
void visitFields(FieldVisitor& field, records::DocumentItemRecord& item);

// Of an item that is not free text.
void visitProductLineFields(FieldVisitor& field, records::DocumentItemRecord& item);

// The key that a record should be found under, as the record has it.
std::string keyOf(const records::CustomerSupplierRecord& account);
std::string keyOf(const records::DocumentRecord& document);
std::string keyOf(const auto& record) {
    return std::string(record.code.view());
}

class TextPadder : public FieldVisitor {
    void storedText(std::span<char> bytes, FieldName) override;
};

template <records::StoredRecord Record>
void padTexts(Record& record) {
    TextPadder padder;
    visitFields(padder, record);
}

}  // namespace app::medic
