/*
 * Turns the records behind a report into rows of finished cells. The definition's type picks a
 * ledger or the posting file, and the records read are copied into one shared candidate row. The
 * renderer makes the cells from that candidate, and the criteria accept or drop it. Key-ordered
 * reports filter the owning record first and follow its chain of details only if some line needs
 * them. Read failures and stops by the user travel back as outcomes.
 */
#include "app/reports/rules/generator/selection.h"

#include "app/reports/rules/generator/criteria.h"
#include "app/reports/rules/generator/values.h"
#include "app/shell/rules/folders.h"
#include "kit/post/chains.h"
#include "kit/records/effects.h"

using namespace records;

namespace app::generator {
namespace {

using recfile::WalkEnd;

// Lives for one run. The walks fill row_ first and call offerRow afterwards, because the renderer
// works from row_ and not from arguments.
class Selection {
public:
    Selection(Books& books, const ReportDefinition& definition, const PostingRanges& ranges, ReportRows& rows,
              Progress& progress)
        : books_(books), definition_(definition), ranges_(ranges), rows_(rows), progress_(progress) {}

    Outcome run() {
        switch (definition_.type) {
            // Sales and purchase reports share row_.account, which is enough because a run reads
            // only one of the two ledgers.
            case ReportType::Sales: return SelectLedgerRows(LedgerType::Customers, row_.account);
            case ReportType::Purchase: return SelectLedgerRows(LedgerType::Suppliers, row_.account);
            case ReportType::Nominal: return SelectLedgerRows(LedgerType::Nominal, row_.nominal);
            case ReportType::Management: return SelectPostingRows();
            case ReportType::Stock: return SelectStockRows();
            case ReportType::Invoices: return SelectDocumentRows(LedgerType::Invoices, DataFile::InvoiceItems);
            case ReportType::SalesOrders: return SelectDocumentRows(LedgerType::SalesOrders, DataFile::SalesOrderItems);
            default: return SelectDocumentRows(LedgerType::PurchaseOrders, DataFile::PurchaseOrderItems);
        }
    }

private:
    // Keeps the row unless a line's criteria turn it down.
    void offerRow() {
        // A line may calculate from the cells before it, so cells_ grows in line order and each
        // rendering sees only the earlier ones. Rows are added only when complete: ReportRows
        // finds a cell at row times columns plus column, so one short row would shift every later
        // one.
        cells_.clear();
        for (const ReportLineDesign& line : definition_.lines) {
            std::string cell = renderer_.RenderReportValue(line, cells_);
            if (!EvaluateCriteria(line.criteria, definition_.variableOf(line).type, cell)) return;
            cells_.push_back(std::move(cell));
        }
        rows_.add(cells_);
    }

    bool inDateRange(DateNumber date) const { return date >= ranges_.fromDate && date <= ranges_.toDate; }
    // Caps the requested range at the last posting in the control record: a request up to 99999
    // with 1200 postings ends at 1200.
    RecordNo lastPosting() const { return std::min<RecordNo>(ranges_.lastPosting, books_.control.lastPosting); }

    const CodeRange& rangeOf(LedgerType ledger) const {
        const bool suppliers = ledger == LedgerType::Suppliers || ledger == LedgerType::PurchaseOrders;
        return suppliers ? ranges_.suppliers : ranges_.customers;
    }

    // The overloads let selectByKey filter any record type with the same call. Accounts must pass
    // both their own code range and the nominal range on their default nominal code, while
    // products have no filter here.
    bool isCandidate(LedgerType ledger, const CustomerSupplierRecord& account) const {
        return rangeOf(ledger).holds(account.reference) && ranges_.nominal.holds(account.defaultNominal);
    }
    bool isCandidate(LedgerType, const NominalRecord& account) const { return ranges_.nominal.holds(account.code); }
    bool isCandidate(LedgerType, const ProductRecord&) const { return true; }
    bool isCandidate(LedgerType ledger, const DocumentRecord& document) const {
        return inDateRange(document.date) && rangeOf(ledger).holds(document.account);
    }

    // The trail has no owning account to filter on, so each posting is tested itself. The account
    // is held to a customer or supplier range only if its type affects such a side. Where the
    // account field holds the bank, that code is tested against the nominal range in place of the
    // nominal field.
    bool accountsInRange(const PostingRecord& posting) const {
        const TransactionEffect& effect = effectOf(posting.type);
        if (effect.side && !rangeOf(traitsOf(*effect.side).ledger).holds(posting.account)) return false;
        return ranges_.nominal.holds(effect.bankIn == BankIn::AccountField ? posting.account : posting.nominal);
    }

    void offerPosting(RecordNo number, const PostingRecord& posting) {
        row_.number = number;
        row_.posting = posting;
        // A posting without a date takes its paid date, in the candidate only. This comes before
        // the range test, so the posting is both selected and shown by that date.
        if (posting.date == 0) row_.posting.date = posting.datePaid;
        if (number >= ranges_.firstPosting && number <= lastPosting() && inDateRange(row_.posting.date)) offerRow();
    }

    Outcome outcomeOf(WalkEnd end, DataFile file) {
        if (recfile::isBroken(end)) return readFailure(books_, file);
        return end == WalkEnd::Stopped ? cancelled() : done();
    }

    // Reads each record of a ledger into `record`, in key order. `walkDetails` offers the rows of its chain.
    template <class Record>
    Outcome selectByKey(LedgerType ledger, Record& record, DataFile details,
                        const std::function<WalkEnd()>& walkDetails) {
        const DataFile data = recfile::GETDATAFILENUMBER(ledger), index = recfile::GETINDEXFILENUMBER(ledger);
        const recfile::HeldFiles open(books_.files, {data, details}, recfile::OpenMode::Read);
        const auto keys = recfile::readLiveKeys(books_[index]);
        if (!keys) return readFailure(books_, index);

        // Decided once for the whole report. An account with three postings can give three rows if
        // any line is per posting, and otherwise one. In the first case an account with an empty
        // chain gives no row.
        const bool perPosting = std::ranges::any_of(
            definition_.lines, [&](const ReportLineDesign& line) { return definition_.variableOf(line).perPosting; });
        std::int64_t passed = 0;
        for (const recfile::IndexEntry& key : *keys) {
            // Progress is stepped once per key, so a stop takes effect between owners and not in
            // the middle of a chain.
            if (!progress_.step(passed++, std::ssize(*keys))) return cancelled();
            // The record is a part of row_, so reading it also sets the owner's fields for every
            // detail row that follows.
            if (!READREC(books_[data], key.record, record)) return readFailure(books_, data);
            if (!isCandidate(ledger, record)) continue;
            if (!perPosting) {
                offerRow();
            } else if (Outcome walked = outcomeOf(walkDetails(), details); !walked) {
                return walked;
            }
        }
        return done();
    }

    template <class Account>
    Outcome SelectLedgerRows(LedgerType ledger, Account& account) {
        return selectByKey(ledger, account, DataFile::Postings, [&] {
            return post::walkPostings(books_.files, account, [&](RecordNo number, const PostingRecord& posting) {
                offerPosting(number, posting);
            });
        });
    }

    Outcome SelectPostingRows() {
        const RecordNo first = std::max(ranges_.firstPosting, 1), last = lastPosting();
        const auto visit = [&](RecordNo number, const PostingRecord& posting) {
            if (accountsInRange(posting)) offerPosting(number, posting);
            // The result of the step is the visitor's answer, so the user can stop the scan at any
            // posting. Progress is measured in posting numbers against the last one wanted.
            return progress_.step(number, last);
        };
        return outcomeOf(recfile::scanRecords<PostingRecord>(books_[DataFile::Postings], first, last, visit),
                         DataFile::Postings);
    }

    Outcome SelectStockRows() {
        const auto visit = [&](RecordNo number, const StockMovementRecord& movement) {
            row_.number = number;
            row_.movement = movement;
            if (inDateRange(movement.date)) offerRow();
        };
        return selectByKey(LedgerType::Products, row_.product, DataFile::StockMovements, [&] {
            return walkChain(books_[DataFile::StockMovements], row_.product.firstMovement, &StockMovementRecord::next,
                             visit);
        });
    }

    // Items have no date or account test of their own, as the document has already passed both
    // before its chain is walked.
    Outcome SelectDocumentRows(LedgerType ledger, DataFile items) {
        const auto visit = [&](RecordNo number, const DocumentItemRecord& item) {
            row_.number = number;
            row_.item = item;
            offerRow();
        };
        return selectByKey(ledger, row_.document, items, [&] {
            return walkChain(books_[items], row_.document.firstItem, &DocumentItemRecord::next, visit);
        });
    }

    Books& books_;
    const ReportDefinition& definition_;
    const PostingRanges& ranges_;
    ReportRows& rows_;
    Progress& progress_;

    Candidate row_;
    // Must stay below books_, definition_ and row_: members are initialised in the order of
    // declaration, and this one is built from them.
    ValueRenderer renderer_{books_, definition_, row_};
    std::vector<std::string> cells_;
};

}  // namespace

Outcome SelectReportRows(Books& books, const ReportDefinition& definition, const PostingRanges& ranges,
                         ReportRows& rows, Progress& progress) {
    return Selection(books, definition, ranges, rows, progress).run();
}

}  // namespace app::generator
