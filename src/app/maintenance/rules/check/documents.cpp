// The checks of the invoices, sales orders and purchase orders, with their items.

#include "app/maintenance/rules/check/check.h"
#include "app/maintenance/rules/check/order_status.h"
#include "kit/recfile/walks.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

using enum Flag;
using recfile::WalkEnd;
using utils::ROUND;

constexpr std::string_view kMessageLine = "M";

// Blank, S1, S2 and M are not stock codes: such a line is never looked up in the stock file, adds
// nothing to the totals and leaves the expected order status alone.
bool namesProduct(const DocumentItemRecord& item) {
    return !item.product.blank() && item.product != "S1" && item.product != "S2" && item.product != kMessageLine;
}

// Serves one document set for one run. reached_ belongs to that set's item file, while document_
// and expected_ are working space overwritten for each document.
class DocumentChecker {
public:
    DocumentChecker(Check& check, const DocumentSet& set)
        : check_(check),
          set_(set),
          keys_(recfile::GETINDEXFILENUMBER(set.ledger)),
          headers_(recfile::GETDATAFILENUMBER(set.ledger)) {}

    // Returns false only when the user cancelled in checkKeys. A missing file gives true, so the
    // next document set is still checked.
    bool run(std::string_view title) {
        // Both files are looked for before the test below, because its || would otherwise skip
        // them when the item file is missing.
        const bool hasKeys = check_.exists(keys_, DocumentFilesMissing);
        const bool hasHeaders = check_.exists(headers_);
        if (!check_.exists(set_.items) || !hasKeys || !hasHeaders) return true;

        check_.progress.stage(title);
        const RecordNo itemCount = RECCOUNT(check_.books[set_.items]);
        reached_.resize(static_cast<std::size_t>(itemCount) + 1);
        if (!checkKeys()) return false;

        // The order matters: checkKeys has marked the items that documents use, the free list now
        // marks its own, and whatever is still unmarked belongs to neither.
        checkFreeList();
        for (RecordNo item = 1; item <= itemCount; ++item)
            if (!reached_[item])
                Subject(check_, set_.items)
                    .warning(DocumentFilesDamaged, "Record %d not attached to any linked list", item);
        check_.compareSizes(set_.ledger, DocumentFilesDamaged);

        // The order totals were gathered line by line in checkKeys. The product totals are only
        // read here, so they must be in the findings before run is called.
        const Findings& found = check_.findings;
        if (itemCount > 0 && isSalesOrder())
            compareTotals("allocated", found.byOrders.allocated, found.byProducts.allocated);
        if (itemCount > 0 && isPurchaseOrder())
            compareTotals("on order", found.byOrders.onOrder, found.byProducts.onOrder);
        return true;
    }

private:
    bool isSalesOrder() const { return set_.ledger == LedgerType::SalesOrders; }
    bool isPurchaseOrder() const { return set_.ledger == LedgerType::PurchaseOrders; }
    bool isOrder() const { return set_.ledger != LedgerType::Invoices; }

    // True when the item had been reached before.
    bool reach(RecordNo item) {
        // A chain may lead to a number beyond the records counted at the start, so the list grows
        // to fit.
        if (item >= std::ssize(reached_)) reached_.resize(static_cast<std::size_t>(item) + 1);
        const bool before = reached_[item];
        reached_[item] = true;
        return before;
    }

    // Reads the header of each used key into document_ for checkDocument to examine. With keys 5,
    // 7, 7, 6 the second 7 is reported as duplicated and the 6 as out of order.
    bool checkKeys() {
        const auto entries = check_.entriesOf(keys_);
        const std::string free = freeKey(check_.books[keys_]);
        RecordNo previous = 0;
        for (const recfile::IndexEntry& entry : entries) {
            if (!check_.progress.step(entry.position, std::ssize(entries))) return false;
            const auto number = static_cast<RecordNo>(platform::leadingInteger(entry.key));
            if (entry.key != free) {
                const Subject key(check_, keys_, "Number " + std::to_string(number));
                if (number == previous) key.error(DocumentFilesDamaged, "is duplicated");
                if (number < previous) key.error(DocumentFilesDamaged, "is out of numeric order");
                if (READREC(check_.books[headers_], entry.record, document_))
                    checkDocument(number);
                else
                    key.error(DocumentFilesDamaged, "has a bad pointer");
            }
            previous = number;
        }
        return true;
    }

    // An invoice kind beyond CreditNote is called "Number", so the complaint reads "Number 12 is
    // not an Invoice or a Credit Note".
    const char* documentWord() const {
        if (isOrder() || document_.kind < InvoiceKind::CreditNote) return set_.word;
        return document_.kind == InvoiceKind::CreditNote ? "Credit Note" : "Number";
    }

    // Works on document_, which checkKeys must just have read. The number comes from the key, so
    // it can be held against the one in the header.
    void checkDocument(RecordNo number) {
        Subject about(check_, headers_, platform::format("%s %d", documentWord(), number));
        if (!isOrder() && document_.kind > InvoiceKind::CreditNote)
            about.error(None, "is not an Invoice or a Credit Note");
        if (document_.number != number) about.error(DocumentFilesDamaged, "has a mismatched record");
        visitFields(about, document_, set_.ledger);

        // Only overpayment is reported: against a total of 100.00, a payment of 100.01 gets a
        // comment and one of 60.00 does not.
        if (document_.amountPaid - ROUND(document_.total()) > kSlack)
            about.comment("amount paid is greater than %s total value", documentWord());
        about.CheckDate(document_.date, Subject::Required::Yes);
        const bool stillDue = isSalesOrder() && document_.status != OrderStatus::Complete && document_.dueDate != 0;
        if (stillDue && document_.dueDate < document_.date)
            about.warning(None, "has due date earlier than %s date", documentWord());

        if (document_.firstItem == 0)
            about.error(DocumentFilesDamaged, "has no items");
        else
            checkItems(about.on(set_.items));
    }

    // Sums net and tax along the chain while checkOrderLine builds up expected_, then compares
    // them with the header. expected_ is reset because it still holds the previous document's
    // result.
    void checkItems(const Subject& about) {
        double net = 0;
        double tax = 0;
        int count = 0;
        expected_.reset();
        const auto visit = [&](RecordNo number, DocumentItemRecord& item) {
            Subject line = about.part("item", ++count);
            if (number == kFreeListHeader) line.error(DocumentFilesDamaged, "uses free list header record");
            // reach also marks the record, so it must be called for each item, or run would report
            // the record as unattached.
            if (reach(number)) line.error(DocumentFilesDamaged, "record cross linked with another invoice");
            checkItem(line, item);
            net += item.net;
            tax += item.tax;
        };
        // When the walk breaks off, the sums cover just the items visited, so the mismatch
        // warnings below can stem from the same broken chain.
        const WalkEnd end = walkChain(check_.books[set_.items], document_.firstItem, &DocumentItemRecord::next, visit);
        if (end == WalkEnd::Unreadable) about.error(DocumentFilesDamaged, "has a bad item pointer");
        if (end == WalkEnd::Looped) about.error(DocumentFilesDamaged, "has a self referencing item");

        if (differs(document_.net, ROUND(net), kSlack))
            about.warning(None, "total net different from sum of item net values");
        if (differs(document_.tax, ROUND(tax), kSlack))
            about.warning(None, "total tax different from sum of item tax values");
        if (isOrder() && !matches(document_.status, expected_))
            about.warning(None, "status is inconsistent with item allocated/delivered amounts");
    }

    void checkItem(Subject& about, DocumentItemRecord& item) {
        const bool isFreeText = document_.kind == InvoiceKind::Service;
        visitFields(about, item);
        // Free text needs a nominal code, and so does a line with a product code, S1 and S2
        // included. Message lines and product lines with a blank code go without.
        if (item.product != kMessageLine && (isFreeText || !item.product.blank()))
            about.account(item.nominal, {LedgerType::Nominal, "%s has invalid Nominal code '%s'",
                                         "%s has no Nominal code", Severity::Warning});

        if (isFreeText) {
            for (int line = 0; line < DocumentItemRecord::kTextLines; ++line) {
                Name text = item.textLine(line);
                about.text(text, {"text line", line + 1});
            }
        } else if (document_.kind > InvoiceKind::CreditNote) {
            about.error(None, "is not a stock item or a free text item");
        } else if (!namesProduct(item) || checkProductOf(about, item)) {
            // Reached by lines that name no product, by unknown stock codes and by known products
            // with a quantity. Without a quantity, a known product has no say in the expected
            // status.
            visitProductLineFields(about, item);
            if (isOrder()) checkOrderLine(about, item);
        }
    }

    // False when the line has no quantity, and so nothing more to check.
    bool checkProductOf(const Subject& about, const DocumentItemRecord& item) {
        ProductRecord product;
        if (!withRecord(check_.QuickSearch(LedgerType::Products, item.product), check_.books[DataFile::Stock],
                        product)) {
            // The stored code is passed as an argument and not as the format, so a '%' in it stays
            // plain text.
            about.warning(None, "%s", quoted("has invalid Stock code", item.product).c_str());
            return true;
        }
        if (isSalesOrder()) about.CheckDouble(item.allocated, "quantity allocated");

        StockTotals& totals = check_.findings.byOrders;
        // Sales orders count the allocated quantity whatever their status. Purchase orders count
        // what is still to come, and only while isOnOrder holds: 10 ordered with 4 delivered adds
        // 6.
        if (!product.nonStock && isSalesOrder()) utils::accumulate(totals.allocated, item.allocated);
        if (!product.nonStock && isPurchaseOrder() && isOnOrder(document_.status))
            utils::accumulate(totals.onOrder, item.quantity - item.delivered);

        if (!utils::isPositive(item.quantity)) about.comment("quantity is zero");
        return utils::isPositive(item.quantity);
    }

    void checkOrderLine(const Subject& about, const DocumentItemRecord& item) {
        about.CheckDouble(item.delivered, "quantity delivered");
        if (item.delivered - item.quantity > kSlack) about.warning(None, "quantity delivered is greater than quantity");
        // With a quantity of 10 and 4 delivered, an allocation of 12 exceeds the quantity, while 8
        // exceeds only the 6 outstanding. The else keeps the 12 from being reported twice.
        if (isSalesOrder() && item.allocated - item.quantity > kSlack)
            about.warning(None, "quantity allocated is greater than quantity");
        else if (isSalesOrder() && item.allocated - (item.quantity - item.delivered) > kSlack)
            about.warning(None, "quantity allocated is greater than quantity outstanding");

        if (!namesProduct(item)) return;
        expected_ = isSalesOrder() ? afterSalesLine(expected_, item)
                                   : afterPurchaseLine(expected_, item, isOnOrder(document_.status));
    }

    void checkFreeList() {
        const Subject about(check_, set_.items, set_.word);
        bool hasHeader = false;
        const auto visit = [&](RecordNo number, const DocumentItemRecord&) {
            // reach stands first because it must mark the record in any case. hasHeader is still
            // false at the first record, so a header that a document uses, already reported by
            // checkItems, is not reported again.
            if (reach(number) && hasHeader)
                about.error(DocumentFilesDamaged, "item free list record cross linked with a existing invoice");
            hasHeader = true;
        };
        const WalkEnd end = walkChain(check_.books[set_.items], kFreeListHeader, &DocumentItemRecord::next, visit);
        // Tested before the walk's end, so that a walk that visited nothing is told as a missing
        // header and not as a bad pointer.
        if (!hasHeader)
            about.error(DocumentFilesDamaged, "item file has no free list header record");
        else if (end == WalkEnd::Unreadable)
            about.error(DocumentFilesDamaged, "item record free list has a bad pointer");
        else if (end == WalkEnd::Looped)
            about.error(DocumentFilesDamaged, "item record free list has a self referencing record");
    }

    void compareTotals(const char* what, double byOrders, double byProducts) {
        if (differs(byOrders, byProducts, kSlack))
            Subject(check_, set_.items, set_.word)
                .error(StockAllocationWrong, "total %s is %.2f %s than total %s in stock files", what,
                       std::fabs(byOrders - byProducts), byProducts > byOrders ? "less" : "greater", what);
    }

    Check& check_;
    const DocumentSet& set_;
    const DataFile keys_;
    const DataFile headers_;
    std::vector<bool> reached_;  // by item record

    DocumentRecord document_;  // the one being checked
    ExpectedStatus expected_;
};

}  // namespace

// Each set gets a fresh checker, and with it an empty reached_ list. The && skips the remaining
// sets once the user has cancelled.
bool CheckDocumentFiles(Check& check) {
    return DocumentChecker(check, kInvoices).run("Checking Invoice Records") &&
           DocumentChecker(check, kSalesOrders).run("Checking SOP Records") &&
           DocumentChecker(check, kPurchaseOrders).run("Checking POP Records");
}

}  // namespace app::medic
