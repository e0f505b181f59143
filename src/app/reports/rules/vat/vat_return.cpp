/*
 * Works out the VAT return from the postings, marks its postings as reconciled and finds those
 * behind one cell. CalcVatReturn tests each posting with IsVatReturnPosting and records the
 * answer; addToBoxes then shares the posting among the boxes. FlagVatTransactions and
 * ListVatCellPostings need that finished result, as they go by the recorded answers and do not
 * test the scope again. BoxShares::of is the one rule for what a posting adds to a box, used both
 * for the sums and for the lists.
 */
#include "app/reports/rules/vat/vat_return.h"

#include <algorithm>
#include <utility>

#include "app/reports/rules/report_job.h"
#include "app/res/texts/vat.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/vat_mark.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"

using namespace records;

namespace app::vat {
namespace {

using namespace utils;

// Boxes of the form, by their numbers less one.
enum FormBox { SalesTaxDue, AcquisitionTaxDue, TotalTaxDue, TaxReclaimed, NetTax };

// No report is written here: the job just carries the books and the progress to the walk.
template <class Visitor>
Outcome scanPostings(Books& books, RecordNo last, Progress& progress, Msg stage, Visitor&& visit) {
    progress.stage(stage.text);
    return forEachPosting({books, "", progress}, 1, last, visit);
}

void count(PostingCounts& counts, const Scope& scope, const PostingRecord& posting) {
    ++counts.all;
    if (posting.date < scope.from) ++counts.earlier;
}

void addToBoxes(VatReturn& vatReturn, const PostingRecord& posting) {
    // Money on account is money like any other, but credit notes and discounts reduce the boxes.
    const Group group = TransactionGroup(posting.type);
    // The sign is applied to the box and not to the breakdown, whose credits column holds positive
    // amounts. A credit of 20 takes 20 off the box but adds 20 to its cell.
    const int sign = group == Group::Credits && !vatReturn.cashAccounting ? -1 : 1;
    // One posting can feed several boxes: an ordinary taxed sale gives its tax to box 1 and its
    // net to box 6.
    for (std::size_t index = 0; index < kBoxCount; ++index) {
        const double share = vatReturn.shares.of(posting, kBoxes[index]);
        if (share == 0) continue;
        accumulate(vatReturn.boxes[kBoxes[index].number - 1], sign * share);
        accumulate(vatReturn.breakdowns[index][posting.taxCode][static_cast<std::size_t>(group)], share);
    }
}

}  // namespace

bool IsVatReturnPosting(const Books& books, const Scope& scope, const PostingRecord& posting) {
    if (posting.taxCode == kOutsideVatTaxCode || !books.control.taxCode(posting.taxCode).inUse ||
        posting.date > scope.till || !isInVatScheme(books.company, posting)) {
        return false;
    }
    // includeReconciled has no say before the first date: an earlier posting must be unreconciled,
    // and includeEarlier set. Both ends of the period are inside it.
    if (posting.date < scope.from) return !posting.vatReconciled && scope.includeEarlier;
    return !posting.vatReconciled || scope.includeReconciled;
}

// The rate and the two tax accounts are taken once, for the whole scan. An account that is not
// found leaves its slot empty, and an empty slot matches no posting.
BoxShares::BoxShares(Books& books) : standardRate_(books.control.taxCode(kStandardTaxCode).rate) {
    if (const auto account = books.controlAccount(ControlSlot::SalesTax)) taxAccounts_[0] = account->code;
    if (const auto account = books.controlAccount(ControlSlot::PurchaseTax)) taxAccounts_[1] = account->code;
}

double BoxShares::of(const PostingRecord& posting, const Box& box) const {
    if (sideOf(posting.type) != box.side || !box.takesCode(posting.taxCode)) return 0;

    // A journal to a tax account is itself tax.
    const auto isNamed = [&](const std::optional<Code>& account) { return account && *account == posting.nominal; };
    const bool isAllTax = isJournal(posting.type) && std::ranges::any_of(taxAccounts_, isNamed);
    // The amount of a journal to a tax account is kept in its net, but it is tax, so the net boxes
    // get nothing and the tax boxes take the net.
    if (box.figure == Figure::Net) return isAllTax ? 0.0 : posting.net.get();

    // An acquisition bears no tax of its own: the standard rate is both due on it and reclaimed.
    if (posting.taxCode == kEcStandardPurchaseCode && !isJournal(posting.type))
        return ROUND(standardRate_ * 0.01 * posting.net);
    // Just journals on the acquisition code get this far for box 2, and they add nothing to it.
    if (box.number - 1 == AcquisitionTaxDue) return 0;
    return isAllTax ? posting.net : posting.tax;
}

GroupAmounts SectionGroupTotals(const VatBreakdown& breakdown) {
    GroupAmounts totals{};
    for (const GroupAmounts& amounts : breakdown)
        for (std::size_t group = 0; group < kGroupCount; ++group) accumulate(totals[group], amounts[group]);
    return totals;
}

Outcome CountVatReturnPostings(Books& books, const Scope& scope, PostingCounts& counts, Progress& progress) {
    counts = {};
    // The last posting and the tax codes in use are taken from the control record, so it is read
    // afresh before the scan.
    if (!books.loadControl()) return readFailure(books, DataFile::Control);
    return scanPostings(books, books.control.lastPosting, progress, msg::LocatingTransactions,
                        [&](RecordNo, const PostingRecord& posting) {
                            if (IsVatReturnPosting(books, scope, posting)) count(counts, scope, posting);
                        });
}

Outcome CalcVatReturn(Books& books, const Scope& scope, VatReturn& result, Progress& progress) {
    result = {.scope = scope, .cashAccounting = books.company.cashAccounting != 0, .shares = BoxShares(books)};
    const auto add = [&](RecordNo, const PostingRecord& posting) {
        // An answer is stored for postings left out as well, before the early return, so that the
        // answers keep step with the posting numbers.
        result.counted.push_back(IsVatReturnPosting(books, scope, posting));
        if (!result.counted.back()) return;
        count(result.counts, scope, posting);
        addToBoxes(result, posting);
    };
    const Outcome outcome = scanPostings(books, books.control.lastPosting, progress, msg::GeneratingVatReturn, add);
    // A scan that failed or was cancelled leaves no partial figures; the two sums below then come
    // to nothing.
    if (!outcome) result = {};

    // Box 3 must be worked out before box 5, which uses it: with 500, 40 and 300 in boxes 1, 2 and
    // 4, box 3 is 540 and box 5 is 240.
    result.boxes[TotalTaxDue] = ROUND(result.boxes[SalesTaxDue] + result.boxes[AcquisitionTaxDue]);
    result.boxes[NetTax] = ROUND(result.boxes[TotalTaxDue] - result.boxes[TaxReclaimed]);
    return outcome;
}

// The action is opened and the file held before the first write, and success is reported only once
// the commit has succeeded.
Outcome FlagVatTransactions(Books& books, const VatReturn& vatReturn, Progress& progress) {
    recfile::FileControlBlock& postings = books[DataFile::Postings];
    recfile::Action action(postings);
    if (!action) return refusalOf(action);
    const recfile::FileHandle held = holdForWriting(postings);
    if (!held) return failed(msg::UnableToOpenFile, dataFileName(DataFile::Postings));

    progress.stage(msg::FlaggingTransactions.text);
    const auto flag = [&](RecordNo number, PostingRecord& posting) {
        progress.step(number, vatReturn.lastPosting());
        // Postings outside VAT are flagged along with those of the return, though they add nothing
        // to it.
        if (!vatReturn.includes(number) && posting.taxCode != kOutsideVatTaxCode) return true;
        // A posting flagged already is not written again. A failed write gives false, which stops
        // the scan and is reported as a write failure.
        return std::exchange(posting.vatReconciled, 1) || WRITEREC(postings, number, posting);
    };
    if (recfile::scanRecords<PostingRecord>(postings, 1, vatReturn.lastPosting(), flag) != recfile::WalkEnd::Complete)
        return writeFailure(books, DataFile::Postings);
    return action.commit() ? done() : failed(msg::ChangeNotStored);
}

// Numbers are added to whatever `postings` already holds. The cell's box is an index into kBoxes,
// not a number on the form.
Outcome ListVatCellPostings(Books& books, const VatReturn& vatReturn, Cell cell, std::vector<RecordNo>& postings,
                            Progress& progress) {
    const auto list = [&](RecordNo number, const PostingRecord& posting) {
        if (vatReturn.includes(number) && posting.taxCode == cell.taxCode &&
            TransactionGroup(posting.type) == cell.group &&
            isPositive(vatReturn.shares.of(posting, kBoxes[cell.box]))) {
            postings.push_back(number);
        }
    };
    return scanPostings(books, vatReturn.lastPosting(), progress, msg::GeneratingBreakdown, list);
}

}  // namespace app::vat
