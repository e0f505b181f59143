/*
 * Picks the postings of one ledger side that a way of settling can act on, values them and lays
 * them out as rows. itemsOfAccount walks one account's postings and smallDebts the whole postings
 * file; both hand their walk to gather, which filters with qualifies, applies the limit and totals
 * itemValue. A walk that breaks gives a failed outcome, and what was gathered until then is
 * dropped.
 */
#include "app/period/rules/item_lists.h"

#include <cmath>

#include "app/ledgers/rules/row_texts.h"
#include "app/period/rules/adjustments.h"
#include "app/shell/rules/posting_value.h"
#include "kit/records/effects.h"
#include "kit/utils/dates.h"
#include "platform/base/text.h"

using namespace records;

namespace app::period {
namespace {

using namespace utils;

// Judged by effect and not by a list of types: whatever raises the account's balance counts.
bool isInvoice(const PostingRecord& posting) {
    return effectOf(posting.type).balance > 0;
}

// `walk` is given the visitor for the postings to look at.
Items gather(ItemKind kind, LedgerSide side, double limit, auto&& walk) {
    // An item equal to the limit is kept: with a limit of 5, an item of 5 leaves 0 and stays,
    // while one of 7 leaves 2 and is passed over.
    Items items;
    const recfile::WalkEnd end = walk([&](RecordNo number, const PostingRecord& posting) {
        if (!qualifies(kind, side, posting) || isPositive(itemValue(kind, posting) - limit)) return;
        items.numbers.push_back(number);
        accumulate(items.total, itemValue(kind, posting));
    });
    return isBroken(end) ? Items{.outcome = failed(msg::ErrorReadingFile, dataFileName(DataFile::Postings))} : items;
}

}  // namespace

// Postings of the other side, or of none, drop out first. The marks keep an item that was already
// refunded, written off or cancelled from being offered again for the kinds that test them.
bool qualifies(ItemKind kind, LedgerSide side, const PostingRecord& posting) {
    if (effectOf(posting.type).side != side) return false;
    const SideTraits types = traitsOf(side);
    const auto& mark = posting.paymentReference;
    const bool folded = posting.nominal == kFoldedNominal;

    switch (kind) {
        case ItemKind::Contra: return isInvoice(posting) && !posting.paid;
        case ItemKind::SmallDebt: return isInvoice(posting) && !posting.paid && mark != kWrittenOff;
        case ItemKind::WholeDebt: return !posting.paid && mark != kWrittenOff && isPositive(outstandingOf(posting));
        case ItemKind::Refund:
            return isInvoice(posting) && posting.paid && !folded && mark != kRefunded && mark != kWrittenOff &&
                   mark != kCancelled;
        case ItemKind::Return:
            return (posting.type == types.payment || posting.type == types.onAccount) && !folded && mark != kCancelled;
    }
    return false;
}

// The effect supplies the sign: an invoice with 40 unpaid and a receipt with 15 unallocated total
// 25.
double itemValue(ItemKind kind, const PostingRecord& posting) {
    if (kind == ItemKind::Refund || kind == ItemKind::Return) return grossOf(posting);
    return effectOf(posting.type).balance * outstandingOf(posting);
}

std::string itemRow(ItemKind kind, RecordNo number, const PostingRecord& posting) {
    const std::string no = std::to_string(number);
    const std::string date = DATENUMBERTOFULLSTRING(posting.date);
    // Shown without its sign; a whole debt passes the signed value on instead, to part debits from
    // credits.
    const std::string amount = amountText(std::abs(itemValue(kind, posting)));
    switch (kind) {
        case ItemKind::Contra:
            return joinCells({no, date, posting.reference, amount, platform::format("T%d", posting.taxCode.get())});
        case ItemKind::SmallDebt:
            return joinCells({no, posting.account, posting.nominal, date, posting.reference, posting.details, amount});
        case ItemKind::WholeDebt:
            return joinCells({no, TransactionTypeCode(posting.type), date, posting.reference, posting.details,
                              debitAndCreditCells(itemValue(kind, posting))});
        default: return joinCells({no, posting.nominal, date, posting.reference, posting.details, amount});
    }
}

Items itemsOfAccount(Books& books, ItemKind kind, LedgerSide side, std::string_view reference) {
    CustomerSupplierRecord account;
    if (FINDACCOUNT(books.files, traitsOf(side).ledger, reference, account).failed)
        return {.outcome = failed(msg::ErrorReadingFile)};
    // An infinite limit lets every qualifying item through, whatever its value.
    return gather(kind, side, HUGE_VAL, [&](auto visit) {
        return post::walkPostings(books.files, account, [&](RecordNo number, const PostingRecord& posting) {
            if (posting.account == account.reference) visit(number, posting);
        });
    });
}

// Reads the postings from 1 to the last one instead of following account chains, so one pass
// covers all accounts of the side.
Items smallDebts(Books& books, LedgerSide side, double limit) {
    return gather(ItemKind::SmallDebt, side, limit, [&](auto visit) {
        return recfile::scanRecords<PostingRecord>(books[DataFile::Postings], 1, books.control.lastPosting, visit);
    });
}

}  // namespace app::period
