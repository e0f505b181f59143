/*
 * Works out the status that an order should have by folding its product lines into a running
 * status. The caller starts with none, passes the result for each line on to the next through
 * afterSalesLine or afterPurchaseLine, and finally sets it against the stored status with matches.
 * Nothing is kept between calls. Quantities within kSlack count as equal.
 */
#include "app/maintenance/rules/check/order_status.h"

#include <algorithm>

#include "app/maintenance/rules/check/findings.h"

using namespace records;

namespace app::medic {
namespace {

using enum OrderStatus;

bool isOneOf(ExpectedStatus status, std::initializer_list<ExpectedStatus> among) {
    return std::ranges::count(among, status) > 0;
}

// A status that is not listed stays as it is.
ExpectedStatus moved(ExpectedStatus status, std::initializer_list<std::pair<ExpectedStatus, OrderStatus>> moves) {
    // An empty status can be listed as a starting point too, which is how the first line gets its
    // own outcome.
    for (const auto& [from, to] : moves)
        if (from == status) return to;
    return status;
}

ExpectedStatus afterDeliveredLine(ExpectedStatus soFar, const DocumentItemRecord& line) {
    const double outstanding = line.quantity - line.delivered;
    // A line delivered in full leaves the order Complete only if it is the first or the others
    // were complete as well; after an Open one the order is PartDelivered.
    if (outstanding <= kSlack)
        return moved(soFar, {{{}, Complete},
                             {Open, PartDelivered},
                             {PartAllocated, PartDeliveredPartAllocated},
                             {Allocated, PartDeliveredAllocated}});
    if (line.allocated <= kSlack)
        return isOneOf(soFar, {PartAllocated, Allocated, PartDeliveredPartAllocated, PartDeliveredAllocated})
                   ? PartDeliveredPartAllocated
                   : PartDelivered;

    // Of 10 ordered and 4 delivered, 6 allocated covers the rest, but 3 does not. An earlier line
    // lacking stock has the same effect.
    const bool someUnallocated = outstanding - line.allocated > kSlack ||
                                 isOneOf(soFar, {Open, PartAllocated, PartDelivered, PartDeliveredPartAllocated});
    return someUnallocated ? PartDeliveredPartAllocated : PartDeliveredAllocated;
}

}  // namespace

ExpectedStatus afterSalesLine(ExpectedStatus soFar, const DocumentItemRecord& line) {
    if (line.delivered > kSlack) return afterDeliveredLine(soFar, line);
    if (line.allocated <= kSlack)
        return moved(soFar, {{{}, Open},
                             {Allocated, PartAllocated},
                             {PartDeliveredAllocated, PartDeliveredPartAllocated},
                             {Complete, PartDelivered}});
    if (line.quantity - line.allocated <= kSlack)
        return moved(soFar, {{{}, Allocated},
                             {Open, PartAllocated},
                             {PartDelivered, PartDeliveredPartAllocated},
                             {Complete, PartDeliveredAllocated}});
    return isOneOf(soFar, {PartDelivered, PartDeliveredPartAllocated, PartDeliveredAllocated, Complete})
               ? PartDeliveredPartAllocated
               : PartAllocated;
}

ExpectedStatus afterPurchaseLine(ExpectedStatus soFar, const DocumentItemRecord& line, bool onOrder) {
    const OrderStatus partDelivered = onOrder ? PartDeliveredAllocated : PartDelivered;
    if (line.delivered <= kSlack) {
        if (isOneOf(soFar, {partDelivered, Complete})) return partDelivered;
        return onOrder ? Allocated : Open;
    }
    // No status yet counts as Complete, so a first line delivered in full can complete the order.
    const bool complete = line.quantity - line.delivered <= kSlack && soFar.value_or(Complete) == Complete;
    return complete ? Complete : partDelivered;
}

bool isOnOrder(OrderStatus status) {
    return status == Allocated || status == PartDeliveredAllocated;
}

bool matches(OrderStatus stored, ExpectedStatus expected) {
    // A stored Cancelled is compared as Open. An order without product lines has no expected
    // status and so matches nothing.
    return expected == moved(stored, {{Cancelled, Open}, {PartDeliveredCancelled, PartDelivered}});
}

}  // namespace app::medic
