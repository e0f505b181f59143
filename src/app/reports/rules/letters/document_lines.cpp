/*
 * Builds the printed lines of a statement from a customer's postings, and those of a remittance
 * advice from the items of a payment. statementLines puts the earlier postings into one opening
 * line, takes the postings of the period, merges them if asked, and carries a running balance from
 * line to line. remittanceLines makes a line for each item settled, one for its discount, and a
 * last one for money not allocated. Both express their made-up lines as postings, through
 * postingOf.
 */
#include "app/reports/rules/letters/document_lines.h"

#include <optional>

#include "app/ledgers/rules/ageing.h"
#include "app/res/texts/letters.h"
#include "kit/utils/money.h"

using namespace records;

namespace app::letters {
namespace {

using enum TransactionType;
using Role = DocumentLine::Role;
using utils::accumulate;
using utils::isPositive;
using utils::ROUND;

constexpr std::string_view kNotPaid = "*";
constexpr std::string_view kPartPaid = "p";

bool isPartPaid(const PostingRecord& posting) {
    return isPositive(posting.amountPaid) && isPositive(outstandingOf(posting));
}

// The sign with which a posting counts towards what the customer owes.
double signOf(const PostingRecord& posting) {
    // Every type but SI lessens the debt, so a new type that adds to it would have to be named
    // here.
    return posting.type == SI ? 1 : -1;
}

PostingRecord postingOf(TransactionType type, DateNumber date, std::string_view details, double net) {
    PostingRecord posting{.type = type, .details = Name(details), .net = net, .date = static_cast<std::int16_t>(date)};
    posting.reference.pad();
    return posting;
}

DocumentLine statementLine(const PostingRecord& posting, Role role, std::string_view marker, double balance) {
    DocumentLine line{.posting = posting, .role = role, .marker = marker, .runningBalance = balance};
    (posting.type == SI ? line.debit : line.credit) = ROUND(posting.net + posting.tax);
    return line;
}

std::optional<DocumentLine> broughtForward(std::span<const PostingRecord> chain, const StatementOptions& options) {
    double balance = 0;
    double gross = 0;
    bool isPresent = false;
    for (const PostingRecord& posting : chain) {
        // Postings already settled in full at the last clear are passed over, so they count
        // neither in the balance nor in the gross.
        if (posting.date >= options.from || !isPositive(posting.net + posting.tax - posting.paidAtLastClear)) continue;
        accumulate(balance, signOf(posting) * outstandingOf(posting));
        accumulate(gross, signOf(posting) * (posting.net + posting.tax));
        // Tells a customer without earlier postings from one whose earlier postings cancel out.
        // The latter still gets a line, for 0.
        isPresent = true;
    }
    if (!isPresent || !options.bringForward) return std::nullopt;
    // The line is dated the day before the period. A balance of -30 becomes an SC of 30, which
    // lands in the credit column, while the running balance keeps its sign.
    const PostingRecord posting = postingOf(balance < 0 ? SC : SI, options.from - 1, msg::StatementBroughtForward.text,
                                            balance < 0 ? -balance : balance);
    // A single invoice of 100 with 60 outstanding gives a gross of 100 against a balance of 60,
    // and so "p".
    const std::string_view marker = isPositive(ROUND(gross - balance)) ? kPartPaid : kNotPaid;
    return statementLine(posting, Role::BroughtForward, options.outstandingOnly ? "" : marker, balance);
}

std::vector<PostingRecord> itemsOfPeriod(std::span<const PostingRecord> chain, const StatementOptions& options) {
    std::vector<PostingRecord> items;
    // Taken by value, because the amounts may be changed below and the chain must stay as it is.
    for (PostingRecord posting : chain) {
        if (posting.date < options.from || posting.date > options.to) continue;
        if (options.outstandingOnly) {
            if (posting.paid) continue;
            // The whole outstanding sum goes into the net and the tax is cleared, so that net plus
            // tax, which statementLine prints, is what is still owed.
            posting.net = outstandingOf(posting);
            posting.tax = 0;
        }
        items.push_back(posting);
    }
    return items;
}

bool belongTogether(const PostingRecord& one, const PostingRecord& other) {
    // SA counts as SR here, so receipts and payments on account of one date and reference share a
    // line.
    const auto kindOf = [](const PostingRecord& posting) { return posting.type == SA ? SR : posting.type; };
    return kindOf(one) == kindOf(other) && one.date == other.date && one.reference == other.reference;
}

std::string_view detailsOfGroup(const PostingRecord& first, const GroupDetails& details) {
    switch (first.type) {
        case SI: return details.invoice;
        case SC: return details.credit;
        case SR:
        case SA: return details.payment;
        case SD: return details.discount;
        default: return first.details;
    }
}

std::vector<PostingRecord> grouped(const std::vector<PostingRecord>& items, const StatementOptions& options) {
    std::vector<PostingRecord> groups;
    for (const PostingRecord& item : items) {
        // An item is compared with the last group alone, so equal postings merge only when they
        // are neighbours. The group keeps the type and details of its first item.
        if (groups.empty() || !belongTogether(groups.back(), item)) {
            groups.push_back(postingOf(item.type, item.date, detailsOfGroup(item, options.groupDetails), 0));
            groups.back().reference = item.reference;
        }
        // The paid amounts are summed as well, since the marker and the outstanding line are
        // worked out from the group as from a single posting.
        for (const auto amount :
             {&PostingRecord::net, &PostingRecord::tax, &PostingRecord::amountPaid, &PostingRecord::paidAtLastClear})
            accumulate(groups.back().*amount, item.*amount);
    }
    if (options.outstandingOnly)
        std::erase_if(groups, [](const PostingRecord& group) { return !isPositive(group.net); });
    return groups;
}

std::string_view markerOf(const PostingRecord& item) {
    if (!isPositive(item.amountPaid)) return kNotPaid;
    return isPartPaid(item) ? kPartPaid : "";
}

// An invoice and the payment on account are credits on a remittance; what lessens the payment is a debit.
DocumentLine remittanceLine(const PostingRecord& posting, const RemittanceAdvice& advice, Role role = Role::Item) {
    // The values follow the order of the fields in DocumentLine: net as debit, tax as credit, and
    // the whole payment as running balance on every line.
    DocumentLine line{posting, role, "", ROUND(posting.net), ROUND(posting.tax), advice.amount};
    line.posting.chequeNumber = advice.chequeNumber;
    if (posting.type == PI || role == Role::OnAccount) std::swap(line.debit, line.credit);
    return line;
}

}  // namespace

std::vector<DocumentLine> statementLines(std::span<const PostingRecord> chain, const StatementOptions& options) {
    std::vector<DocumentLine> lines;
    if (const std::optional<DocumentLine> first = broughtForward(chain, options)) lines.push_back(*first);
    // Without an opening line the balance starts at 0, even if earlier postings are still
    // outstanding.
    double balance = lines.empty() ? 0 : lines.front().runningBalance;

    const std::vector<PostingRecord> items = itemsOfPeriod(chain, options);
    for (const PostingRecord& item : options.grouped ? grouped(items, options) : items) {
        if (options.outstandingOnly) {
            // itemsOfPeriod has already put the outstanding sum into the net, so it is not worked
            // out again.
            accumulate(balance, signOf(item) * item.net);
            lines.push_back(statementLine(item, Role::Item, "", balance));
            continue;
        }
        accumulate(balance, signOf(item) * outstandingOf(item));
        lines.push_back(statementLine(item, Role::Item, markerOf(item), balance));
        // An invoice of 100 with 60 outstanding gives a line of 100 and then one of 60. Both show
        // the same balance, as the second only explains the first.
        if (isPartPaid(item)) {
            const PostingRecord rest = postingOf(item.type, 0, msg::AmountOutstanding.text, outstandingOf(item));
            lines.push_back(statementLine(rest, Role::Outstanding, "", balance));
        }
    }
    return lines;
}

std::vector<DocumentLine> remittanceLines(const RemittanceAdvice& advice) {
    std::vector<DocumentLine> lines;
    for (const RemittanceAdvice::Item& item : advice.items) {
        if (utils::isZero(item.paid) && utils::isZero(item.discount)) continue;
        // The discount settles the item as much as the money does: 95 paid and 5 discount against
        // 100 outstanding make a line of 100 without a marker.
        PostingRecord settled = postingOf(item.type, item.date, item.details, ROUND(item.paid + item.discount));
        settled.reference = item.reference;
        lines.push_back(remittanceLine(settled, advice));
        if (isPositive(item.outstanding - settled.net)) lines.back().marker = kPartPaid;
        if (!isPositive(item.discount)) continue;

        PostingRecord discount = postingOf(item.type, 0, msg::RemittanceDiscount.text, 0);
        // The discount goes in as tax with a net of 0, because remittanceLine puts the tax in the
        // column opposite the net. For a PI that is the debit.
        discount.tax = item.discount;
        lines.push_back(remittanceLine(discount, advice));
    }
    if (isPositive(ROUND(advice.amount - advice.allocated))) {
        // An allocated sum below 0 does not raise the rest: a payment of 50 with -20 allocated
        // leaves 50, not 70.
        const double rest = ROUND(advice.amount - (isPositive(advice.allocated) ? advice.allocated : 0));
        const PostingRecord onAccount = postingOf(PA, advice.date, msg::RemittanceOnAccount.text, rest);
        lines.push_back(remittanceLine(onAccount, advice, Role::OnAccount));
    }
    return lines;
}

}  // namespace app::letters
