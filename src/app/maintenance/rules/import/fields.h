// The fields of each kind of import file, in their order: what they may hold, and where their values go.
#pragma once

#include <span>
#include <variant>

#include "app/maintenance/rules/import/csv_reader.h"
#include "app/maintenance/rules/import/import.h"

namespace app::importing {

// What a line is turned into: the one of these records that belongs to its kind.
struct Draft {
    Books& books;
    ImportKind kind;
    records::CustomerSupplierRecord account;
    records::NominalRecord nominal;
    records::PostingRecord posting;
};

enum class FieldType { Reference, Text, WholeNumber, TaxCode, SignedAmount, Amount, TransactionType, Date };

// A field's characters, and the number that they make. One that stays empty is not stored.
struct Value {
    std::string text;
    double number = 0;
};

// May change the value, and the draft.
using Validator = Fault (*)(Draft& draft, Value& value);

struct ImportFieldEntry {
    // Nowhere, for a field that its validator stores.
    using Place =
        std::variant<std::monostate, std::span<char>, records::Int16*, records::Double*, records::TransactionType*>;

    std::string name;
    std::string heading;  // when the name is too long for the report's column
    int width;
    FieldType type;
    Place place;
    Validator validator = nullptr;

    // Checks a field of a line and stores it.
    Fault take(Draft& draft, std::string_view characters) const;

    // What is stored, as the report shows it.
    std::string shown(const Draft& draft) const;
};

// Their places lie in the draft.
std::vector<ImportFieldEntry> fieldsOf(Draft& draft);

// Among the fields of a transaction, counted from 1.
constexpr int kDateField = 5;
constexpr int kNetField = 8;

}  // namespace app::importing
