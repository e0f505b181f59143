/*
 * Turns the chain of records behind an account into the rows and totals of its history. Each
 * historyOf() hands a walker a lambda that appends one row per record and adds to the totals, then
 * passes the way the walk ended to finished(). Only customers and suppliers have their rows put
 * into groups.
 */
#include "app/ledgers/rules/history.h"

#include <utility>

#include "app/ledgers/rules/ageing.h"
#include "kit/records/effects.h"

using namespace records;

namespace app {
namespace {

using namespace utils;

// The payment reference of a receipt or payment whose cheque was returned.
constexpr std::string_view kCancelledMark = "CANCEL";

// Money on account takes the payment type of its side, so belongTogether() can join it to a
// payment of the same date and reference.
TransactionType groupType(TransactionType type) {
    const auto side = effectOf(type).side;
    return side && type == traitsOf(*side).onAccount ? traitsOf(*side).payment : type;
}

History finished(History history, recfile::WalkEnd end) {
    history.complete = !isBroken(end);
    if (history.rows.empty()) history.rows.push_back(kNoTransactions);
    return history;
}

}  // namespace

bool belongTogether(const PostingRecord& one, const PostingRecord& other) {
    return groupType(one.type) == groupType(other.type) && one.date == other.date && one.reference == other.reference;
}

double paymentIn(const PostingRecord& posting) {
    return effectOf(posting.type).bank != 0 && posting.paymentReference != kCancelledMark ? grossOf(posting) : 0;
}

History historyOf(Books& books, const CustomerSupplierRecord& account) {
    History history;
    PostingRecord previous;
    std::size_t previousRow = 0;
    double groupTotal = 0;

    const auto endGroup = [&] {
        if (history.rows.empty()) return;
        history.groupTotals[recordOf(history.rows[previousRow])] = std::exchange(groupTotal, 0);
        history.rows[previousRow] |= kEndsGroup;
    };
    const auto end = post::walkPostings(books.files, account, [&](RecordNo number, const PostingRecord& posting) {
        if (!belongTogether(previous, posting)) endGroup();
        accumulate(groupTotal, grossOf(posting));
        previous = posting;
        previousRow = history.rows.size();

        history.rows.push_back(number);
        // Comes after previousRow is set, so the group flag lands on the posting's own row and not
        // on this extra one.
        if (isPositive(outstandingOf(posting)) && isPositive(posting.amountPaid))
            history.rows.push_back(number | kAmountOutstanding);
        accumulate(history.paid, paymentIn(posting));
    });
    endGroup();
    return finished(std::move(history), end);
}

History historyOf(Books& books, const NominalRecord& account, Progress& progress) {
    History history;
    const auto end = walkActivity(books, account, [&](RecordNo number, const PostingRecord&, double value) {
        history.rows.push_back(number);
        history.totals.add(value);
        progress.step(number, books.control.lastPosting);
        return true;
    });
    return finished(std::move(history), end);
}

History historyOf(Books& books, const ProductRecord& product) {
    History history;
    const auto list = [&](RecordNo number, const StockMovementRecord& movement) {
        history.rows.push_back(number);
        accumulate(takesStockOut(movement.type) ? history.totals.debits : history.totals.credits, movement.quantity);
    };
    const auto end =
        walkChain(books[DataFile::StockMovements], product.firstMovement, &StockMovementRecord::next, list);
    return finished(std::move(history), end);
}

}  // namespace app
