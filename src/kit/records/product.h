// A product (STOCK.DTA) and the movements of its stock (STKTRANS.DTA).
#pragma once

#include "kit/records/stored.h"

namespace records {

struct ProductMonth {
    Double quantity;
    Double salesValue;
    Double costValue;
};

struct ProductBudget {
    Double quantity;
    Double value;
};

struct ProductRecord {
    Text<15> code;
    Name description;
    Text<9> unit;
    Code nominal;
    Code supplier;
    Text<17> partReference;  // the supplier's
    Text<17> location;
    std::array<Text<15>, 10> components;
    Double salesPrice;
    Double reorderLevel;
    std::array<Double, 3> discountRates;
    std::array<Double, 10> componentQuantities;
    std::array<ProductMonth, 12> thisYear;
    std::array<ProductBudget, 12> budgets;
    std::array<ProductMonth, 12> lastYear;
    Byte nonStock = 0;
    Int16 department;
    Int16 taxCode;
    Int16 assemblyLevel;
    Int16 linkCount;
    Int16 category;

    // From here to the counter, saving a product keeps what is on disk.
    Double lastCostPrice;
    Double inStock;
    Double onOrder;
    Double allocated;
    Double reorderQuantity;
    Date lastIssueDate;
    Date lastPurchaseDate;
    Link firstMovement;
    Link lastMovement;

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
    Name details;
    Text<7> reference;
    Double quantity;
    Double costPrice;
    Double salesPrice;
    Double quantityUsed;  // how much of an incoming movement has gone out since
    Stored<MovementType> type;
    Date date;
    Link next;  // of the same product; 0 ends the chain
};
static_assert(sizeof(StockMovementRecord) == 93 && offsetof(StockMovementRecord, type) == 85);

}  // namespace records
