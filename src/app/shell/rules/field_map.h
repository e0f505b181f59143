// Where each numbered field lies, and reading its bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/res/fields.h"

namespace app {

enum class FieldHome {
    // Record buffers, which each dialog has for itself.
    Customer,
    Supplier,
    Nominal,
    Bank,
    Product,
    Posting,
    Document,
    Item,
    Movement,
    ShortWork,
    LongWork,
    // Of these there is one.
    Company,        // CompanyRecord
    Criteria,       // ListCriteria
    ReportChoices,  // ReportFieldChoices
    Merge,          // MergeCells
};

struct FieldPlace {
    FieldHome home = FieldHome::Customer;
    std::size_t offset = 0;
    std::size_t size = 0;
};

// Nothing for a number that names no field.
[[nodiscard]] std::optional<FieldPlace> placeOf(Field field);

// `recordAt` gives the bytes of the record in a home. Empty when there is no such field, or no such record.
template <class RecordAt>
std::string_view fieldBytes(Field field, RecordAt recordAt) {
    const std::optional<FieldPlace> place = placeOf(field);
    const std::string_view record = place ? recordAt(place->home) : std::string_view();
    return record.empty() ? record : record.substr(place->offset, place->size);
}

// A field shorter than the type counts as filled with zeros.
template <class Number>
Number numberIn(std::string_view field) {
    Number number{};
    field.copy(reinterpret_cast<char*>(&number), sizeof number);
    return number;
}

inline std::string textIn(std::string_view field) {
    return std::string(field.substr(0, field.find('\0')));
}

}  // namespace app
