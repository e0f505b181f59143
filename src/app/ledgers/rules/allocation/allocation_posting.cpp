/*
 * Turns a finished allocation into postings and marks the items it settles. PostReceiptAllocation
 * checks the date and the totals first, then works inside wholeOrNothing: it settles the allocated
 * items, and then posts what planOf has built from the money, the discounts and the unallocated
 * rest. The plan is worked out from the items as they were loaded, which is why settle first
 * compares them with the books.
 */
#include "app/ledgers/rules/allocation/allocation_posting.h"

#include <map>

#include "app/ledgers/rules/ageing.h"
#include "app/ledgers/rules/batch.h"
#include "app/ledgers/rules/tax.h"
#include "app/res/texts/money.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/utils/money.h"

using namespace records;

namespace app {
namespace {

using namespace utils;
using Postings = std::vector<PostingRecord>;

bool isCustomer(const PaymentHeading& heading) {
    return heading.side == LedgerSide::Customer;
}

PostingRecord postingOf(const PaymentHeading& heading, TransactionType type, Msg details, NetAndTax amounts,
                        int taxCode) {
    PostingRecord posting{.type = type, .account = Code(heading.account), .nominal = Code(heading.bank)};
    posting.details = details.text;
    posting.reference = heading.reference;
    posting.chequeNumber = heading.chequeNumber;
    posting.net = amounts.net;
    posting.tax = amounts.tax;
    posting.date = static_cast<std::int16_t>(heading.date);
    posting.taxCode = static_cast<std::int16_t>(taxCode);
    return posting;
}

// The amount is added before the test, so the posting is marked paid as soon as this payment
// leaves nothing outstanding. The date and reference are those of the latest payment.
void recordPayment(PostingRecord& posting, double amount, const PaymentHeading& heading) {
    accumulate(posting.amountPaid, amount);
    if (!isPositive(outstandingOf(posting))) posting.paid = true;
    posting.datePaid = static_cast<std::int16_t>(heading.date);
    posting.paymentReference = heading.reference;
}

// Under cash accounting, what is paid of an item holds tax in the same proportion as the item. Each part takes the
// tax of all that has been paid less that of what had been paid before, so that the parts add up to the item's tax
// and the part that settles it takes what is left.
double taxOfPart(const OutstandingItem& item) {
    const PostingRecord& posting = item.posting;
    const double gross = grossOf(posting);
    const auto taxUpTo = [&](double paid) {
        return isPositive(ROUND(gross - paid)) ? ROUND(paid * (posting.tax / gross)) : posting.tax.get();
    };
    // An item of 120 with tax of 20, paid in three parts of 40, gives 6.67, then 13.33 - 6.67 =
    // 6.66, then 20 - 13.33 = 6.67: 20 in all. Rounding each part by itself would give 20.01.
    return ROUND(taxUpTo(posting.amountPaid + item.paid) - taxUpTo(posting.amountPaid));
}

std::map<int, NetAndTax> moneyByTaxCode(const Books& books, const Allocation& allocation) {
    // Without cash accounting the whole sum is one entry under a single code, whatever the codes
    // of the items.
    if (!allocation.cashAccounting)
        return {{kOutsideVatTaxCode, splitGross(books.control, allocation.AllocatedTotal(), kOutsideVatTaxCode)}};

    std::map<int, NetAndTax> money;
    for (const OutstandingItem& item : allocation.items) {
        if (!isPositive(item.paid)) continue;
        const double tax = taxOfPart(item);
        const int sign = item.isCredit() ? -1 : 1;
        NetAndTax& sum = money[item.posting.taxCode];
        accumulate(sum.tax, sign * tax);
        // The net is what the tax leaves of the payment, so the two add up to the money paid.
        // Credits reduce the sums of their own tax code.
        accumulate(sum.net, sign * ROUND(item.paid - tax));
    }
    return money;
}

void planMoney(Postings& plan, const Books& books, const PaymentHeading& heading, const Allocation& allocation) {
    const Msg details = isCustomer(heading) ? msg::SalesReceipt : msg::PurchasePayment;
    for (const auto& [code, amounts] : moneyByTaxCode(books, allocation)) {
        PostingRecord money = postingOf(heading, traitsOf(heading.side).payment, details, amounts, code);
        // The money is itself recorded as paid in full, so it does not appear as an outstanding
        // item later.
        recordPayment(money, grossOf(money), heading);
        // An invoice and a credit of equal size cancel out, and no posting of zero is made for
        // them.
        if (!isZero(grossOf(money))) plan.push_back(money);
    }
}

void planDiscounts(Postings& plan, Books& books, const PaymentHeading& heading, const Allocation& allocation) {
    const SideTraits side = traitsOf(heading.side);
    const Msg details = isCustomer(heading) ? msg::SalesDiscount : msg::PurchaseDiscount;
    const Code account = books.controlAccount(side.discountAccount).value_or(NominalRecord{}).code;
    for (const OutstandingItem& item : allocation.items) {
        if (!isPositive(item.discount)) continue;
        // The discount goes in as net alone, without tax, and under the code for items outside
        // VAT.
        PostingRecord discount = postingOf(heading, side.discount, details, {.net = item.discount}, kOutsideVatTaxCode);
        discount.nominal = account;
        // Carries the reference of the item it was given on, not that of the payment.
        discount.reference = item.posting.reference;
        recordPayment(discount, item.discount, heading);
        plan.push_back(discount);
    }
}

Postings planOf(Books& books, const PaymentHeading& heading, const Allocation& allocation) {
    Postings plan;
    planMoney(plan, books, heading, allocation);
    planDiscounts(plan, books, heading, allocation);
    // This posting does not go through recordPayment: nothing of it has been used, so it stays
    // open for a later allocation.
    if (const double rest = allocation.unallocated(); isPositive(rest)) {
        const int code = heading.onAccountTaxCode;
        plan.push_back(postingOf(heading, traitsOf(heading.side).onAccount, msg::PaymentOnAccount,
                                 splitGross(books.control, rest, code), code));
    }
    return plan;
}

// Must run inside wholeOrNothing, because the posting is amended even when it proves stale, and
// the refusal is what has that undone.
Outcome settle(Books& books, const PaymentHeading& heading, const OutstandingItem& item) {
    bool stale = false;
    Outcome written = amendPosting(books, item.number, [&](PostingRecord& posting) {
        // Compared before recordPayment, which itself lowers what is outstanding. An item loaded
        // with 100 open and now showing 60 has been paid in the meantime.
        stale = posting.type != item.posting.type || posting.account != item.posting.account ||
                isPositive(ROUND(item.outstanding() - outstandingOf(posting)));
        // The discount settles the item just as money does: 95 paid and 5 discount clear 100.
        recordPayment(posting, item.discount + item.paid, heading);
    });
    // Staleness is reported ahead of the result of writing. If the posting could not be read,
    // `stale` is still false and the failure itself is returned.
    if (stale) return refused(msg::PaidByAnother);
    return written;
}

}  // namespace

// The first test catches credits above the invoices, the second an amount smaller than what is
// allocated.
Outcome checkAllocation(const Allocation& allocation) {
    if (isNegative(allocation.AllocatedTotal())) return refused(msg::RemoveBeforePosting);
    return isNegative(allocation.unallocated()) ? refused(msg::AmountBelowAllocated) : done();
}

Outcome PostReceiptAllocation(Books& books, const PaymentHeading& heading, const Allocation& allocation) {
    if (Outcome date = checkPostingDate(books, heading.date); !date) return date;
    if (Outcome checked = checkAllocation(allocation); !checked) return checked;

    return wholeOrNothing(books, [&] {
        if (!books.bank(heading.bank)) return refused(msg::BankNotFound);
        if (!books.account(heading.side, heading.account))
            return refused(isCustomer(heading) ? msg::CustomerNotFound : msg::SupplierNotFound);

        // Items are settled before anything is posted, so one changed by somebody else stops the
        // work early. Items with neither payment nor discount are passed over.
        for (const OutstandingItem& item : allocation.items)
            if (Outcome settled = item.isAllocated() ? settle(books, heading, item) : done(); !settled) return settled;
        for (const PostingRecord& posting : planOf(books, heading, allocation))
            if (!books.PostInYear(posting)) return books.postingFailure();

        // A credit set against an invoice posts nothing, yet the account's windows must follow.
        books.noteBalance(traitsOf(heading.side).ledger, heading.account);
        return done();
    });
}

}  // namespace app
