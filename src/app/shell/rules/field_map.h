// Where each numbered field lies.
#pragma once

#include <cstddef>
#include <optional>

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

}  // namespace app
