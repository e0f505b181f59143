/*
 * Posts stock movements against products and works out what outgoing goods cost. A posting loads
 * the product, changes its figures in memory, links the movement to the end of the product's chain
 * and writes the product last, all within one savepoint. Outgoing stock is costed by walking that
 * chain from its first movement and using up the incoming ones in turn, so the chain's order
 * decides the cost. The remaining functions step along a chain and recognise codes that are not
 * stock.
 */
#include "kit/stock/stock.h"

#include <cmath>

#include "kit/recfile/ledger.h"
#include "kit/recfile/rollback.h"
#include "kit/recfile/walks.h"
#include "kit/utils/money.h"
#include "kit/utils/periods.h"

using namespace records;

namespace stock {
namespace {

using namespace recfile;
using namespace utils;
using File = DataFileNumber;

constexpr RecordNo kMostMovements = 2'000'000'000;

// The sales figures that a date belongs to; null when it lies in neither this financial year nor the last.
ProductMonth* monthOf(ProductRecord& product, const CompanyRecord& company, DateNumber date) {
    if (date <= 0) return nullptr;
    const PeriodBucket period = GETBUCKETNUMBER(company, date);
    if (period > kLastPeriod) return nullptr;
    // Periods count from 1 and the array from 0, so period 1 is thisYear[0].
    if (period != kBeforeTheYear) return &product.thisYear[period - 1];

    const PeriodBucket earlier = GETPRIORYEARBUCKETNUMBER(company, date);
    return earlier != kBeforeTheYear && earlier <= kLastPeriod ? &product.lastYear[earlier - 1] : nullptr;
}

// The quantity is passed apart from the movement because returns count backwards: 2 returned at a
// sales price of 5 add -2 to the quantity and -10 to the sales value.
void addSales(ProductMonth& month, const StockMovementRecord& movement, double quantity) {
    accumulate(month.quantity, quantity);
    accumulate(month.salesValue, movement.salesPrice * quantity);
    accumulate(month.costValue, movement.costPrice * quantity);
}

bool takeOut(FileTable& files, ProductRecord& product, StockMovementRecord& movement) {
    accumulate(product.inStock, -movement.quantity);
    // Taking out exactly what is in stock is allowed. On refusal only the copy in memory has
    // changed.
    if (product.inStock < 0) return false;
    const auto cost = COSTOFSALES(files, movement.quantity, product.firstMovement);
    if (cost) movement.costPrice = ROUND(*cost / movement.quantity);
    return cost.has_value();
}

bool applyToProduct(FileTable& files, const CompanyRecord& company, Order order, double price,
                    StockMovementRecord& movement, ProductRecord& product) {
    using enum MovementType;
    const MovementType type = movement.type;
    ProductMonth* month = monthOf(product, company, movement.date);
    // Only sales and returns need a month to be counted in; other types may carry a date outside
    // both years.
    if ((type == GO || type == GR) && !month) return false;

    // This comes before the switch because a GO adds its cost to the month's figures, and takeOut
    // is what sets that cost.
    if (!takesStockOut(type))
        accumulate(product.inStock, movement.quantity);
    else if (!takeOut(files, product, movement))
        return false;

    switch (type) {
        case AI:
        case MI: product.lastCostPrice = movement.costPrice; break;
        case AO:
        case MO: movement.salesPrice = 0; break;
        case GI:
            if (order == Order::Fulfilled) accumulate(product.onOrder, -movement.quantity);
            product.lastCostPrice = isZero(price) ? movement.costPrice.get() : price;
            movement.salesPrice = 0;
            break;
        case GO:
            if (order == Order::Fulfilled) accumulate(product.allocated, -movement.quantity);
            product.lastIssueDate = movement.date;
            addSales(*month, movement, movement.quantity);
            break;
        case GR:
            movement.costPrice = product.lastCostPrice;
            addSales(*month, movement, -movement.quantity);
            break;
    }
    return true;
}

bool append(FileControlBlock& movements, ProductRecord& product, const StockMovementRecord& movement, Locking locking) {
    const auto count = countRecords(movements);
    // The highest number given out is 1,999,999,999, which fits a RecordNo. A last link beyond the
    // end of the file is refused too.
    if (!count || *count >= kMostMovements - 1 || product.lastMovement > *count) return false;
    const RecordNo number = *count + 1;
    if (!WRITEREC(movements, number, movement)) return false;

    if (product.lastMovement == 0) {
        product.firstMovement = number;
    } else {
        const RecordLock lock(movements, product.lastMovement, locking);
        // Read afresh, since COSTOFSALES may just have raised quantityUsed in this very record.
        StockMovementRecord last;
        if (!lock || !READREC(movements, product.lastMovement, last)) return false;
        last.next = number;
        if (!WRITEREC(movements, product.lastMovement, last)) return false;
    }
    // Changed in memory only; the caller must still write the product.
    product.lastMovement = number;
    return true;
}

}  // namespace

bool STOCKPOST(FileTable& files, const CompanyRecord& company, Order order, double price, StockMovementRecord& movement,
               Locking locking) {
    if (!isMovementType(movement.type)) return false;
    // Nothing to move counts as success, and nothing is written.
    if (movement.quantity <= 0) return true;
    // One infinite or NaN term makes the whole sum so, which lets a single test cover all four.
    if (!std::isfinite(movement.quantity + movement.costPrice + movement.salesPrice + price)) return false;

    // The writer lock before the files, so that another copy's movement is waited for rather than refused.
    Savepoint savepoint(files);
    if (!savepoint) return false;
    const HeldFiles held(files, {File::StockIndex, File::Stock, File::StockMovements}, OpenMode::ReadWrite);
    ProductRecord product;
    const Found found = FINDACCOUNT(files, LedgerType::Products, movement.product, product);
    if (!held || !found) return false;

    // Work on a copy, so that the caller's movement gets its cost and prices only once everything
    // is kept.
    StockMovementRecord posted = movement;
    posted.quantityUsed = 0;
    posted.next = 0;

    if (!applyToProduct(files, company, order, price, posted, product) ||
        !append(files[File::StockMovements], product, posted, locking) ||
        !WRITEREC(files[File::Stock], found.record, product) || !savepoint.keep())
        return false;
    movement = posted;
    return true;
}

// Not a mere query: each call marks the layers it costs as used. With 6 left at 2.00 and then 5 at
// 3.00, a quantity of 8 costs 12 + 6 = 18, and takeOut stores 18 / 8 = 2.25 as the unit cost.
// Layers that run out early leave the rest without cost.
std::optional<double> COSTOFSALES(FileTable& files, double quantity, RecordNo firstMovement) {
    FileControlBlock& movements = files[File::StockMovements];
    Savepoint savepoint(files);
    if (!savepoint) return std::nullopt;
    double cost = 0;
    double remaining = quantity;
    bool written = true;

    const auto consume = [&](RecordNo number, StockMovementRecord& layer) {
        const double available = ROUND(layer.quantity - layer.quantityUsed);
        if (!formsCostLayer(layer.type) || !isPositive(available) || !isPositive(remaining)) return true;

        // False when the layer covers the remainder exactly; the other branch then fills it and
        // ends the walk.
        const bool usedUp = isPositive(ROUND(remaining - available));
        layer.quantityUsed = usedUp ? layer.quantity.get() : ROUND(layer.quantityUsed + remaining);
        accumulate(cost, layer.costPrice * (usedUp ? available : remaining));
        remaining = usedUp ? ROUND(remaining - available) : 0;
        written = WRITEREC(movements, number, layer);
        // A failed write stops the walk just as a finished one does, so `written` tells them apart
        // afterwards.
        return written && usedUp;
    };
    if (isBroken(walkChain(movements, firstMovement, &StockMovementRecord::next, consume)) || !written ||
        !savepoint.keep())
        return std::nullopt;
    return cost;
}

// Replaces the movement with the next in its chain; at the end it returns false and leaves it as
// it was.
bool GETTRANSACTIONITEM(FileTable& files, StockMovementRecord& movement) {
    return movement.next != 0 && READREC(files[File::StockMovements], movement.next, movement);
}

// The code must be padded to 14 characters, as Text<15> stores it, for the special codes to match.
// Without a product to read into, the non-stock flag is not looked up.
NonStockItem ISITNONSTOCKITEM(FileTable& files, std::string_view code, ProductRecord* product) {
    if (code == "S1            ") return NonStockItem::Special1;
    if (code == "S2            ") return NonStockItem::Special2;
    if (code == "M             ") return NonStockItem::Message;
    const bool flagged = product && FLASHFINDACCOUNT(files, LedgerType::Products, code, *product) && product->nonStock;
    return flagged ? NonStockItem::NonStockProduct : NonStockItem::No;
}

}  // namespace stock
