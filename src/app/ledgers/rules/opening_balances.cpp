/*
 * Posts the balances that accounts bring into the books, with suspense as the other side of each.
 * Customer and supplier items go through postOpeningItems as single postings against suspense,
 * while a nominal balance goes through postOpeningBalance as two journals. Both check dates before
 * holding the ledgers, and take the sign of the amount as the choice of transaction type.
 */
#include "app/ledgers/rules/opening_balances.h"

#include <cmath>

#include "app/res/texts/batches.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/utils/money.h"

using namespace records;

namespace app {
namespace {

using utils::isZero;

// Words the out-of-year refusal for a posting; any other outcome of the check passes through as it
// is.
Outcome checkDate(const Books& books, DateNumber date) {
    const Outcome checked = checkPostingDate(books, date);
    return checked.message == msg::DateOutsideYear ? refused(msg::CannotPostOutsideYear) : checked;
}

// The net is stored without its sign, so the caller must already have put the direction into
// `type`.
PostingRecord postingOf(TransactionType type, std::string_view nominal, const OpeningAmount& opening) {
    PostingRecord posting{.type = type, .nominal = Code(nominal), .details = Name(kOpeningBalanceDetails)};
    posting.reference = opening.reference;
    posting.net = std::abs(opening.amount);
    posting.date = static_cast<std::int16_t>(opening.date);
    posting.taxCode = kOutsideVatTaxCode;
    return posting;
}

// An amount of 250 gives a JD of 250, and -250 a JC of 250. Zero would come out as a JC, so the
// caller turns it away first.
PostingRecord journalOf(std::string_view nominal, const OpeningAmount& opening) {
    return postingOf(opening.amount > 0 ? TransactionType::JD : TransactionType::JC, nominal, opening);
}

// Says that the opening balance failed, and on a second line why.
Outcome notPosted(Msg why) {
    return because(msg::OpeningBalanceFailed, failed(why));
}

}  // namespace

BatchOutcome postOpeningItems(Books& books, LedgerSide side, std::string_view account,
                              std::span<const OpeningAmount> items, Progress& progress) {
    for (const OpeningAmount& item : items)
        if (Outcome date = checkDate(books, item.date); !date && !isZero(item.amount)) return {date};

    // The items stand alone: those posted before one that fails stay posted.
    return keepingWhatIsDone(books, [&]() -> BatchOutcome {
        const recfile::HeldFiles held = books.holdLedgers();
        const auto suspense = books.controlAccount(ControlSlot::Suspense);
        // Tested before suspense, so that busy files are not reported as a missing account.
        if (!held) return {notPosted(msg::FilesBusy)};
        if (!suspense) return {notPosted(msg::NominalNotFound)};
        if (!books.account(side, account))
            return {notPosted(side == LedgerSide::Customer ? msg::CustomerNotFound : msg::SupplierNotFound)};

        int linesDone = 0;
        for (const OpeningAmount& item : items) {
            const SideTraits types = traitsOf(side);
            PostingRecord posting = postingOf(item.amount > 0 ? types.invoice : types.credit, suspense->code, item);
            posting.account = account;
            // A zero item posts nothing but still counts as a line done. When the third item
            // fails, the count given back is 2.
            if (!isZero(item.amount) && !books.PostInYear(posting))
                return {because(msg::OpeningBalanceFailed, books.postingFailure()), linesDone};
            progress.step(++linesDone, std::ssize(items));
        }
        return {done(), linesDone};
    });
}

Outcome postOpeningBalance(Books& books, std::string_view nominal, const OpeningAmount& balance) {
    if (Outcome date = checkDate(books, balance.date); !date) return date;
    if (isZero(balance.amount)) return done();

    BooksAction action(books);
    if (!action) return action.begun();
    const recfile::HeldFiles held = books.holdLedgers();
    const auto suspense = books.controlAccount(ControlSlot::Suspense);
    if (!held) return notPosted(msg::FilesBusy);
    if (!suspense || !books.nominal(nominal)) return notPosted(msg::NominalNotFoundRunAbandoned);

    // With 250 on the nominal account, suspense gets -250 and so a JC of 250.
    const OpeningAmount otherSide{std::string(kOpeningBalanceReference), balance.date, -balance.amount};
    // A failure of either journal returns before commit(), so that the first cannot stand without
    // the second.
    if (!books.PostInYear(journalOf(nominal, balance)) || !books.PostInYear(journalOf(suspense->code, otherSide)))
        return because(msg::OpeningBalanceFailed, books.postingFailure());
    return action.commit();
}

}  // namespace app
