/*
 * Decides whether a posting counts for the VAT return, and guards the change between the two VAT
 * schemes. A mark comes from the company's scheme, the posting's tax code and its reconciled flag,
 * and a posting is settled when it is reconciled or outside the return. The change is allowed only
 * when a scan finds every posting settled; the preparation repeats that check and then sets the
 * flag on the rest.
 */
#include "app/shell/rules/vat_mark.h"

#include <utility>

#include "app/res/texts/company.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/walks.h"
#include "kit/records/effects.h"

using namespace records;

namespace app {
namespace {

bool countsForVat(const Books& books, const PostingRecord& posting) {
    const int code = posting.taxCode;
    const TaxCodeEntry entry = books.control.taxCode(code);
    return code != kOutsideVatTaxCode && (entry.inUse || entry.european) && isInVatScheme(books.company, posting);
}

}  // namespace

bool isInVatScheme(const CompanyRecord& company, const PostingRecord& posting) {
    if (!isTransactionType(posting.type) || posting.details == kOpeningBalanceDetails) return false;
    const TransactionEffect& effect = effectOf(posting.type);
    // A posting that belongs to neither customers nor suppliers counts under both schemes.
    if (!effect.side) return true;
    const bool movesMoney = effect.bank != 0;
    // Without cash accounting an invoice counts and a receipt does not; with it, the other way
    // round.
    if (movesMoney != (company.cashAccounting != 0)) return false;
    return *effect.side == LedgerSide::Supplier ? posting.taxCode != kEcSalesCode : !isEcPurchaseCode(posting.taxCode);
}

char VatReconcileMark(const Books& books, const PostingRecord& posting) {
    if (!countsForVat(books, posting)) return kOutsideVatReturn;
    return posting.vatReconciled ? kVatReconciled : kVatUnreconciled;
}

bool VatItemSettled(const Books& books, const PostingRecord& posting) {
    return VatReconcileMark(books, posting) != kVatUnreconciled;
}

Outcome checkVatModeChange(Books& books) {
    // The scan needs the last posting number and the tax codes from the control record, so that is
    // loaded first.
    if (!books.loadControl()) return readFailure(books, DataFile::Control);
    const auto isSettled = [&books](RecordNo, const PostingRecord& posting) { return VatItemSettled(books, posting); };
    const auto end =
        recfile::scanRecords<PostingRecord>(books[DataFile::Postings], 1, books.control.lastPosting, isSettled);
    // A failed read and an unsettled posting both end the scan early. The failure is told apart
    // first, so that it is not reported as a refusal.
    if (isBroken(end)) return readFailure(books, DataFile::Postings);
    return end == recfile::WalkEnd::Complete ? done() : refused(msg::VatModeLocked);
}

Outcome PrepareVatModeChange(Books& books, Progress& progress) {
    recfile::FileControlBlock& postings = books[DataFile::Postings];
    recfile::Action action(postings);
    if (!action) return refusalOf(action);
    const recfile::FileHandle held = holdForWriting(postings);
    if (!held) return writeFailure(books, DataFile::Postings);
    if (const Outcome allowed = checkVatModeChange(books); !allowed) return allowed;

    // After the check above, a posting whose flag is still 0 can only be one outside the return.
    const auto mark = [&](RecordNo number, PostingRecord& posting) {
        progress.step(number, books.control.lastPosting);
        // Sets the flag and looks at its old value: a posting already marked is not written again,
        // and a failed write returns false and ends the scan.
        return std::exchange(posting.vatReconciled, 1) || WRITEREC(postings, number, posting);
    };
    if (recfile::scanRecords<PostingRecord>(postings, 1, books.control.lastPosting, mark) !=
        recfile::WalkEnd::Complete) {
        return writeFailure(books, DataFile::Postings);
    }
    return action.commit() ? done() : failed(msg::ChangeNotStored);
}

}  // namespace app
