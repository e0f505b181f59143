/*
 * Keeps the amount of a receipt or payment in step with what is allotted to the outstanding items.
 * The amount is either typed, and then a limit, or it follows the allocated total. The enter
 * methods change a line first and then let acceptPayment or acceptNoPayment judge the new totals,
 * which may refuse it or move the amount. Paying in full and clearing a line set the amount
 * themselves through followIfPositive.
 */
#include "app/ledgers/rules/allocation/allocation.h"

#include <algorithm>

#include "app/ledgers/rules/ageing.h"
#include "app/res/texts/money.h"
#include "kit/post/chains.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"

using namespace records;

namespace app {
namespace {

using namespace utils;

// A total of zero ends the following, which leaves an amount of zero that counts as neither typed
// nor following.
void follow(Allocation& allocation, double total) {
    allocation.amount = total;
    allocation.follows = !isZero(total);
}

// Credits in excess of the invoices leave the amount at nothing, and free to be typed.
void followIfPositive(Allocation& allocation) {
    follow(allocation, std::max(allocation.AllocatedTotal(), 0.0));
}

void keepFollowing(Allocation& allocation) {
    if (allocation.follows) follow(allocation, allocation.AllocatedTotal());
}

// A typed amount limits what is done to invoices and credit notes; a payment on account sets the amount afresh.
bool isBoundByAmount(const Allocation& allocation, const OutstandingItem& item) {
    return allocation.isAmountTyped() && effectOf(item.posting.type).bank == 0;
}

// The item already holds its new payment when this is called, so unallocated() includes it. If the
// amount follows at 100 and another 50 is paid, unallocated() is -50 and the amount rises to 150;
// a typed 100 refuses instead.
Outcome acceptPayment(Allocation& allocation, const OutstandingItem& item) {
    if (isPositive(item.paid - item.outstanding())) return refused(msg::PaidAboveOutstanding);
    if (!isNegative(allocation.unallocated())) {
        // A smaller payment must also lower a following amount, or the difference would appear as
        // unallocated.
        keepFollowing(allocation);
        return done();
    }
    if (allocation.isAmountTyped()) return refused(msg::PaidAboveAmount);
    followIfPositive(allocation);
    return done();
}

// Dropping an invoice only frees money, but dropping a credit raises the sum needed, which a typed
// amount does not allow.
Outcome acceptNoPayment(Allocation& allocation, const OutstandingItem& item) {
    if (!item.isCredit()) {
        keepFollowing(allocation);
        return done();
    }
    if (allocation.isAmountTyped()) return refused(msg::CreditStillNeeded);
    followIfPositive(allocation);
    return done();
}

}  // namespace

double OutstandingItem::outstanding() const {
    return outstandingOf(posting);
}

bool OutstandingItem::isAllocated() const {
    return isPositive(paid) || isPositive(discount);
}

bool OutstandingItem::isCredit() const {
    return effectOf(posting.type).balance < 0;
}

std::optional<std::vector<OutstandingItem>> outstandingItems(Books& books, LedgerSide side,
                                                             std::string_view reference) {
    CustomerSupplierRecord account;
    if (FINDACCOUNT(books.files, traitsOf(side).ledger, reference, account).failed) return std::nullopt;

    std::vector<OutstandingItem> items;
    const auto end = post::walkPostings(books.files, account, [&](RecordNo number, const PostingRecord& posting) {
        // Both tests are needed: the type must be one that can be outstanding, and the posting
        // must not be settled yet.
        if (effectOf(posting.type).settlement == Settlement::Outstanding && !posting.paid)
            items.push_back({number, posting});
    });
    if (isBroken(end)) return std::nullopt;
    return items;
}

double Allocation::AllocatedTotal() const {
    double total = 0;
    // Payments are held without a sign; credits are subtracted here, so the total can be negative.
    for (const OutstandingItem& item : items) total += item.isCredit() ? -item.paid : item.paid;
    return ROUND(total);
}

double Allocation::unallocated() const {
    return ROUND(amount - AllocatedTotal());
}

bool Allocation::isAmountTyped() const {
    return !follows && !isZero(amount);
}

Outcome Allocation::enterPaid(std::size_t line, double paid) {
    OutstandingItem& item = items[line];
    if (Outcome codes = CheckAllocationTaxCodes(line); !codes) return codes;

    // The line is changed before it is judged, so a refusal has to put back both the payment and
    // the discount.
    const OutstandingItem before = item;
    item.paid = std::max(ROUND(paid), 0.0);
    item.discount = 0;
    const Outcome outcome = isPositive(item.paid) ? acceptPayment(*this, item) : acceptNoPayment(*this, item);
    if (!outcome) item = before;
    return outcome;
}

Outcome Allocation::enterDiscount(std::size_t line, double discount) {
    OutstandingItem& item = items[line];
    discount = ROUND(discount);
    // Entering no discount clears the whole line, its payment included.
    if (!isPositive(discount)) {
        item.paid = item.discount = 0;
        keepFollowing(*this);
        return done();
    }
    if (item.isCredit()) return refused(msg::DiscountOnCredit);
    if (isPositive(discount - item.outstanding())) return refused(msg::DiscountAboveOutstanding);
    if (Outcome codes = CheckAllocationTaxCodes(line); !codes) return codes;

    item.discount = discount;
    // Of 100 outstanding, a discount of 5 leaves 95 to be paid.
    item.paid = ROUND(item.outstanding() - discount);
    const Outcome outcome = acceptPayment(*this, item);
    if (!outcome) item.paid = 0;
    return outcome;
}

Outcome Allocation::PayLineInFull(std::size_t line) {
    OutstandingItem& item = items[line];
    if (Outcome codes = CheckAllocationTaxCodes(line); !codes) return codes;

    // Clearing first returns the line's earlier payment to the unallocated amount, so that paying
    // the same line twice does not count it twice.
    ClearLineAllocation(line);
    const bool bound = isBoundByAmount(*this, item);
    // With a typed 100 of which 70 is allocated elsewhere, an item of 50 gets 30. With nothing
    // left it gets 0, not a negative payment.
    item.paid = std::max(bound ? std::min(item.outstanding(), unallocated()) : item.outstanding(), 0.0);
    if (!bound) followIfPositive(*this);
    return done();
}

void Allocation::ClearLineAllocation(std::size_t line) {
    OutstandingItem& item = items[line];
    item.paid = item.discount = 0;
    if (!isBoundByAmount(*this, item)) followIfPositive(*this);
}

Outcome Allocation::CheckAllocationTaxCodes(std::size_t line) const {
    const OutstandingItem& item = items[line];
    // Two items clash only if at least one is a credit and their tax codes differ; invoices of
    // different codes may be paid together. The item cannot clash with itself, having the same
    // code.
    const auto clashes = [&](const OutstandingItem& other) {
        return other.isAllocated() && (item.isCredit() || other.isCredit()) &&
               other.posting.taxCode != item.posting.taxCode;
    };
    return cashAccounting && std::ranges::any_of(items, clashes) ? refused(msg::TaxCodesDiffer) : done();
}

}  // namespace app
