// The checks of the products and their movements.

#include "app/maintenance/rules/check/check.h"
#include "kit/recfile/walks.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

using enum Flag;

// Gives what is left of the stock that the movement brought in.
double checkMovement(Subject about, StockMovementRecord& movement) {
    visitFields(about, movement);
    about.CheckDate(movement.date, Subject::Required::Yes, "last issue date");
    // The tests below depend on the type, so a movement of an unknown type is reported and counts
    // as no stock.
    if (!isMovementType(movement.type)) {
        about.error(DataCorrupt, "has an invalid transaction type");
        return 0;
    }
    if (movement.type == MovementType::GO && movement.costPrice - movement.salesPrice > kSlack)
        about.comment("cost price is greater than sales price");
    // Stock that went out is not subtracted here. It already shows as quantity used on the
    // movements that brought it in, and taking it off again would count it twice.
    if (takesStockOut(movement.type)) {
        if (movement.quantityUsed > kSlack) about.comment("quantity used is not zero");
        return 0;
    }
    if (formsCostLayer(movement.type) && movement.salesPrice > kSlack) about.comment("sales price is not zero");
    // Reported but still counted: 12 used out of 10 gives -2, which lowers the product's total.
    if (movement.quantityUsed - movement.quantity > kSlack)
        about.error(StockUsedWrong, "quantity used is greater than quantity of transaction");
    return movement.quantity - movement.quantityUsed;
}

// Gives the quantity in stock according to the movements.
double CheckStockHistory(Check& check, const ProductRecord& product) {
    const Subject history(check, DataFile::StockMovements, quoted("Stock code", product.code));
    double held = 0;
    int count = 0;
    const auto visit = [&](RecordNo number, StockMovementRecord& movement) {
        const Subject about = history.part("transaction", ++count);
        // A movement that carries another product's code is reported, yet its remainder still goes
        // into this product's total.
        if (movement.product != product.code)
            about.error(StockFilesDamaged, "%s", quoted("has different stock code", movement.product).c_str());
        utils::accumulate(held, checkMovement(about, movement));

        // A link of 0 ends the chain, and the record where it ends must be the one that the
        // product names as its last.
        if (movement.next == 0 && number != product.lastMovement)
            history.error(StockFilesDamaged, "has last transaction mismatch");
        // Links must lead to higher record numbers, so a chain cannot run in a circle. From record
        // 7 a link to 9 is accepted, while a link to 7 or 5 is reported and answered with false.
        if (movement.next == 0 || movement.next > number) return true;
        about.error(StockFilesDamaged, movement.next == number ? "is self referencing" : "is backwards referencing");
        return false;
    };
    if (isBroken(
            walkChain(check.books[DataFile::StockMovements], product.firstMovement, &StockMovementRecord::next, visit)))
        history.error(StockFilesDamaged, "has a bad transaction pointer");
    return held;
}

void checkProduct(Check& check, const Subject& key, const recfile::IndexEntry& entry) {
    ProductRecord product;
    if (!READREC(check.books[DataFile::Stock], entry.record, product))
        return key.error(StockFilesDamaged, "has a bad pointer");

    Subject about = key.on(DataFile::Stock);
    // A mismatch does not end the checks. From here on the record's own code is used, not the
    // key's, also for its movements.
    if (keyOf(product) != entry.key) about.error(StockFilesDamaged, "has a mismatched record");
    visitFields(about, product);
    if (product.nonStock) return;

    utils::accumulate(check.findings.byProducts.onOrder, product.onOrder);
    utils::accumulate(check.findings.byProducts.allocated, product.allocated);
    // One movement of 10 with 4 used leaves 6, so the product must show 6 in stock.
    const double difference = utils::ROUND(product.inStock - CheckStockHistory(check, product));
    if (differs(difference, 0, kSlack))
        key.on(DataFile::StockMovements)
            .error(None, "quantity in stock disagrees with history by %.2f", std::fabs(difference));
}

}  // namespace

// Gives false only when the progress step asks to stop; faults in the data are recorded and still
// give true. A missing movements file is noted but does not keep the products from being checked.
bool CheckStockFiles(Check& check) {
    checkStockCategories(check);
    const bool hasKeys = check.exists(DataFile::StockIndex, StockFilesMissing);
    const bool hasProducts = check.exists(DataFile::Stock, StockFilesMissing);
    check.exists(DataFile::StockMovements, StockFilesMissing);
    if (!hasKeys || !hasProducts) return true;

    check.progress.stage("Checking Stock Records");
    const auto entries = check.entriesOf(DataFile::StockIndex);
    const std::string free = freeKey(check.books[DataFile::StockIndex]);
    std::string previous(free.size(), ' ');
    for (const recfile::IndexEntry& entry : entries) {
        if (!check.progress.step(entry.position, std::ssize(entries))) return false;
        // Skipped before the previous key is updated, so the keys on either side of a free entry
        // are compared with each other.
        if (entry.key == free) continue;

        const Subject key(check, DataFile::StockIndex, quoted("Stock code", entry.key));
        key.CheckString(entry.key, free.size(), "code");
        const int order = platform::lstrcmp(entry.key, previous);
        if (order == 0) key.error(StockFilesDamaged, "is duplicated");
        if (order < 0) key.error(StockFilesDamaged, "is out of alphabetic order");
        // Taken over even when out of order, so in A, C, B, D only B is reported.
        previous = entry.key;
        checkProduct(check, key, entry);
    }
    check.compareSizes(LedgerType::Products, StockFilesDamaged);
    return true;
}

}  // namespace app::medic
