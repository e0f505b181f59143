// Corrects the quantities in the products and their movements.

#include "app/maintenance/rules/repair/repair.h"
#include "kit/recfile/walks.h"
#include "kit/utils/money.h"

using namespace records;

namespace app::medic {
namespace {

using recfile::IndexEntry;
using utils::isPositive;

constexpr std::size_t kMostIncomingMovements = 100;

// The record number is kept with the movement so that spreadStock can write it back to its place.
struct Incoming {
    RecordNo number;
    StockMovementRecord movement;
};

// Oldest first; one more than may be corrected when there are too many.
std::optional<std::vector<Incoming>> incomingMovements(Repair& repair, const ProductRecord& product) {
    std::vector<Incoming> incoming;
    const auto visit = [&](RecordNo number, const StockMovementRecord& movement) {
        if (isMovementType(movement.type) && !takesStockOut(movement.type)) incoming.push_back({number, movement});
        // Returning false ends the walk once there are 101 incoming movements, which is enough for
        // the caller to see that the limit is passed. Movements that take stock out do not count
        // towards it.
        return incoming.size() <= kMostIncomingMovements;
    };
    const auto end =
        walkChain(repair.books[DataFile::StockMovements], product.firstMovement, &StockMovementRecord::next, visit);
    if (!repair.noted(!isBroken(end), DataFile::StockMovements)) return std::nullopt;
    return incoming;
}

bool agreesWith(const std::vector<Incoming>& incoming, double inStock) {
    double held = 0;
    for (const auto& [number, movement] : incoming) {
        // A movement used beyond its quantity must be caught by itself, since the sum can hide it:
        // 10 with 12 used and 5 with 0 used leave -2 and 5, which agrees with a stock of 3.
        if (movement.quantityUsed - movement.quantity > kSlack) return false;
        held += movement.quantity - movement.quantityUsed;
    }
    return !differs(held, inStock, utils::kTolerance);
}

// Goods go out oldest first, so what is in stock is what came in last. False when not enough ever came in.
bool spreadStock(Repair& repair, std::vector<Incoming>& incoming, double inStock) {
    bool written = true;
    // With 10, 5 and 8 received in that order and 9 in stock, the 8 is left whole with 0 used, the
    // 5 keeps 1 with 4 used, and the 10 is used up.
    for (auto newest = incoming.rbegin(); newest != incoming.rend(); ++newest) {
        StockMovementRecord& movement = newest->movement;
        const double left = isPositive(inStock) ? std::min<double>(inStock, movement.quantity) : 0;
        movement.quantityUsed = left == 0 ? movement.quantity.get() : utils::ROUND(movement.quantity - left);
        inStock -= left;
        // A failed write is remembered but does not stop the loop, so the older movements are
        // still worked out and written.
        written &= repair.write(DataFile::StockMovements, newest->number, movement);
    }
    // What remains of inStock is stock that no movement accounts for: with 23 received and 25 in
    // stock, 2 are left over and the result is false.
    return written && !isPositive(inStock);
}

}  // namespace

void CorrectStockUsed(Repair& repair) {
    repair.ShowCheckStatus("*** Correct stock quantity used values ***");
    int corrected = 0;
    repair.forEach<ProductRecord>(LedgerType::Products, [&](const IndexEntry& entry, const ProductRecord& product) {
        const char* code = entry.key.c_str();
        repair.ShowCheckStatus("Code '%s'", code);
        // A product without movements and one whose chain is broken both end here without being
        // counted; for the broken chain, incomingMovements has already noted the problem.
        auto incoming = product.firstMovement != 0 ? incomingMovements(repair, product) : std::nullopt;
        if (!incoming) return;
        if (incoming->size() > kMostIncomingMovements)
            return repair.ShowCheckStatus("Stock history for code '%s' is too long to check", code);
        // Figures that already agree are left untouched, so running the repair again after a
        // success finds nothing to correct in the same history.
        if (agreesWith(*incoming, product.inStock)) return;
        if (!spreadStock(repair, *incoming, product.inStock))
            return repair.ShowCheckStatus("Stock history for code '%s' cannot be corrected", code);
        repair.ShowCheckStatus("Stock history for code '%s' corrected", code);
        ++corrected;
    });
    repair.conclude("%s corrected", counted(corrected, "stock quantity used figure").c_str());
}

void ResetStockAllocation(Repair& repair) {
    repair.ShowCheckStatus("*** Reset stock allocation values ***");
    repair.forEach<ProductRecord>(LedgerType::Products, [&](const IndexEntry& entry, ProductRecord& product) {
        repair.ShowCheckStatus("Code '%s'", entry.key.c_str());
        // Clears both figures without working them out from the orders. The questions therefore
        // withdraw this repair while the orders found still have stock allocated or on order.
        product.onOrder = product.allocated = 0;
        repair.write(DataFile::Stock, entry.record, product);
    });
    repair.conclude("Reset Complete");
}

}  // namespace app::medic
