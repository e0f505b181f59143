// A product (STOCK.DTA) and the movements of its stock (STKTRANS.DTA).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/records/stored.h"

namespace records {

struct ProductMonth {
    Stored<double> quantity;
    Stored<double> salesValue;
    Stored<double> costValue;
};

struct ProductBudget {
    Stored<double> quantity;
    Stored<double> value;
};

struct ProductRecord {
    Text<15> code;
    Text<31> description;
    Text<9> unit;
    Text<7> nominal;
    Text<7> supplier;
    Text<17> partReference;  // the supplier's
    Text<17> location;
    std::array<Text<15>, 10> components;
    Stored<double> salesPrice;
    Stored<double> reorderLevel;
    std::array<Stored<double>, 3> discountRates;
    std::array<Stored<double>, 10> componentQuantities;
    std::array<ProductMonth, 12> thisYear;
    std::array<ProductBudget, 12> budgets;
    std::array<ProductMonth, 12> lastYear;
    std::uint8_t nonStock;
    Stored<std::int16_t> department;
    Stored<std::int16_t> taxCode;
    Stored<std::int16_t> assemblyLevel;
    Stored<std::int16_t> linkCount;
    Stored<std::int16_t> category;

    // From here to the counter, saving a product keeps what is on disk.
    Stored<double> lastCostPrice;
    Stored<double> inStock;
    Stored<double> onOrder;
    Stored<double> allocated;
    Stored<double> reorderQuantity;
    Stored<std::int16_t> lastIssueDate;
    Stored<std::int16_t> lastPurchaseDate;
    Stored<std::int32_t> firstMovement;
    Stored<std::int32_t> lastMovement;

    Stored<std::uint32_t> updateCounter;
};
static_assert(sizeof(ProductRecord) == 1208 && offsetof(ProductRecord, thisYear) == 373 &&
              offsetof(ProductRecord, nonStock) == 1141 && offsetof(ProductRecord, lastCostPrice) == 1152);

enum class MovementType : std::int16_t {
    AI = 1,  // adjustment in
    AO,      // adjustment out
    GI,      // goods in
    GO,      // goods out
    MI,      // moved in
    MO,      // moved out
    GR,      // goods returned
};

constexpr bool isMovementType(MovementType type) {
    return type >= MovementType::AI && type <= MovementType::GR;
}
constexpr bool takesStockOut(MovementType type) {
    return type == MovementType::AO || type == MovementType::GO || type == MovementType::MO;
}
// Returned goods bring stock in too, but outgoing goods are never costed from them.
constexpr bool formsCostLayer(MovementType type) {
    return type == MovementType::AI || type == MovementType::GI || type == MovementType::MI;
}

struct StockMovementRecord {
    Text<15> product;
    Text<31> details;
    Text<7> reference;
    Stored<double> quantity;
    Stored<double> costPrice;
    Stored<double> salesPrice;
    Stored<double> quantityUsed;  // how much of an incoming movement has gone out since
    Stored<MovementType> type;
    Stored<std::int16_t> date;
    Stored<std::int32_t> next;  // of the same product; 0 ends the chain
};
static_assert(sizeof(StockMovementRecord) == 93 && offsetof(StockMovementRecord, type) == 85);

}  // namespace records
