/*
 * Builds the jobs for letters, statements and remittances, and answers the requests made while one
 * is merged. Beginning a record fills the merge state through the function listed for the job's
 * source, values are then evaluated from that state, and ending the record decides whether its
 * lines need another copy. A repeat sets a flag that makes the next beginning keep the state
 * instead of reading the record again. When an account cannot be read, the reason is left in the
 * job's outcome.
 */
#include "app/reports/rules/letters/sources.h"

#include <utility>

#include "app/ledgers/rules/ageing.h"
#include "app/reports/rules/letters/evaluator.h"
#include "app/res/texts/letters.h"
#include "kit/post/chains.h"
#include "kit/utils/dates.h"
#include "platform/base/modules.h"

using namespace records;

namespace app::letters {
namespace {

using layout::Result;

std::optional<std::vector<LayoutVariableDef>> LoadLayoutVariables() {
    const auto resource =
        platform::FindResource(platform::LoadLibrary("TolbSVR.DLL"), layout::kVariablesId, layout::kVariablesType);
    if (!resource) return std::nullopt;
    return layout::decodeVariables(*resource);
}

std::optional<LayoutJobBlock> newJob(Books& books, SourceId source, DocumentKind kind) {
    std::optional<std::vector<LayoutVariableDef>> variables = LoadLayoutVariables();
    if (!variables) return std::nullopt;
    // The inner braces fill the first three members of the merge state in their declared order.
    // The state holds a reference to the books, so they must outlive the job.
    LayoutJobBlock job{source, {books, kind, std::move(*variables)}};
    job.state.cells.today = static_cast<std::int16_t>(utils::GETSYSTEMDATE());
    job.state.cells.recordCounter = 1;
    return job;
}

// The result code carries no text, so the message is kept in the job for whoever started the
// merge.
Result unreadable(LayoutJobBlock& job, std::string_view account) {
    job.outcome = failed(msg::AccountUnreadableForLayout, account);
    return Result::ReadFailed;
}

// Reads one of the job's accounts and its postings, and ages it.
Result readAccount(LayoutJobBlock& job, int record, DateNumber agedAt, std::vector<PostingRecord>& postings) {
    LayoutMergeState& state = job.state;
    // The ledger follows from the kind of document, and everything but Purchase reads customers. A
    // job's kind must therefore agree with the ledger its account numbers come from.
    const LedgerSide side = state.kind == DocumentKind::Purchase ? LedgerSide::Supplier : LedgerSide::Customer;
    CustomerSupplierRecord& account = state.account(side);
    recfile::FileControlBlock& ledger = state.books[recfile::GETDATAFILENUMBER(traitsOf(side).ledger)];
    // The record is an index from 0 into the job's accounts, not a number in the data file. The
    // message names no account because the reference has not been read.
    if (!READREC(ledger, job.accounts[record], account)) return unreadable(job, {});
    // Built once for the whole list of accounts and then found by the same index, so the list must
    // not change after the first record.
    if (!job.chains)
        job.chains = std::make_unique<post::AccountChains>(
            post::chainsInTurn<CustomerSupplierRecord>(state.books.files, ledger, job.accounts));

    AgedBalance aged;
    // One walk both collects the postings and ages them, so the two agree.
    const post::WalkEnd end = post::walkPostings(*job.chains, static_cast<std::size_t>(record), account,
                                                 [&](RecordNo, const PostingRecord& posting) {
                                                     postings.push_back(posting);
                                                     aged.add(posting, side, agedAt);
                                                 });
    if (isBroken(end)) return unreadable(job, account.reference.str());

    // The total takes place 0 and the periods follow from 1, so the cells need one place more than
    // kAgedPeriods.
    state.cells.aged[0] = aged.total;
    for (int period = 0; period < kAgedPeriods; ++period) {
        state.cells.aged[period + 1] = aged.periods[period];
        state.cells.agedSecond[period + 1] = aged.cumulative()[period];
    }
    return Result::Ok;
}

Result LedgerSourceRecord(LayoutJobBlock& job, int record) {
    // Wanted only by the call; a letter uses the account and its aged figures. No lines are
    // started, so a line column in a letter prints blank.
    std::vector<PostingRecord> postings;
    return readAccount(job, record, job.state.cells.today, postings);
}

Result StatementSourceRecord(LayoutJobBlock& job, int record) {
    std::vector<PostingRecord> postings;
    // Ages to the closing date of the statement rather than to today.
    if (const Result read = readAccount(job, record, job.statement.to, postings); read != Result::Ok) return read;
    job.state.cells.recordCounter = 1;  // so that it counts this customer's pages
    // Must be set before statementLines reads the options on the next line.
    job.statement.bringForward = !job.state.sampleMode;
    startLines(job.state, statementLines(postings, job.statement), 0);
    // A customer with no lines to show gets no statement.
    return job.state.lines.empty() ? Result::SkipRecord : Result::Ok;
}

Result DocumentSourceRecord(LayoutJobBlock& job, int) {
    job.state.supplier = job.remittance.supplier;
    job.state.payment = job.remittance.amount;
    job.state.cells.paymentDate = static_cast<std::int16_t>(job.remittance.date);
    // The running balance starts from the amount paid.
    startLines(job.state, remittanceLines(job.remittance), job.remittance.amount);
    // Set after startLines, which empties the current line and would wipe the number out.
    job.state.line.posting.chequeNumber = job.remittance.chequeNumber;
    return Result::Ok;
}

// The sources differ only in how they begin a record.
struct LayoutSource {
    SourceId id;
    Result (*record)(LayoutJobBlock& job, int record);
};

constexpr LayoutSource LayoutSourceTable[] = {
    {SourceId::Ledger, LedgerSourceRecord},
    {SourceId::Statement, StatementSourceRecord},
    {SourceId::Document, DocumentSourceRecord},
};

Result beginRecord(LayoutJobBlock& job, int record) {
    // The flag is cleared as it is read, so one repeat skips one reading. The state already stands
    // where continueLines left it.
    if (std::exchange(job.repeating, false)) return Result::Ok;
    for (const LayoutSource& source : LayoutSourceTable) {
        if (source.id == job.source) return source.record(job, record);
    }
    return Result::Finished;
}

Result closeRecord(LayoutJobBlock& job) {
    LayoutMergeState& state = job.state;
    state.cells.recordCounter = static_cast<std::int16_t>(state.cells.recordCounter + 1);
    // A copy that got no further than the one before would be repeated for ever.
    job.repeating = state.continued && state.linesReached > state.savedCursor;
    if (!job.repeating) return Result::Ok;
    // Must follow the comparison above, because it moves the saved cursor up to the line reached.
    continueLines(state);
    return Result::RepeatRecord;
}

}  // namespace

std::optional<LayoutJobBlock> ledgerJob(Books& books, LedgerSide side, std::vector<RecordNo> accounts) {
    // The kind chosen here is what later tells readAccount which ledger to open.
    auto job =
        newJob(books, SourceId::Ledger, side == LedgerSide::Customer ? DocumentKind::Sales : DocumentKind::Purchase);
    if (job) job->accounts = std::move(accounts);
    return job;
}

std::optional<LayoutJobBlock> statementJob(Books& books, std::vector<RecordNo> customers, DateNumber from,
                                           DateNumber to, GroupDetails groupDetails) {
    auto job = newJob(books, SourceId::Statement, DocumentKind::Statement);
    if (!job) return job;
    job->accounts = std::move(customers);
    // Bringing forward is left out because it is settled afresh for each customer.
    job->statement = {.from = from,
                      .to = to,
                      .grouped = books.company.groupStatementItems != 0,
                      .outstandingOnly = books.company.outstandingItemsOnly != 0,
                      .groupDetails = std::move(groupDetails)};
    job->state.cells.fromDate = static_cast<std::int16_t>(from);
    job->state.cells.toDate = static_cast<std::int16_t>(to);
    return job;
}

std::optional<LayoutJobBlock> remittanceJob(Books& books, RemittanceAdvice advice) {
    // The accounts stay empty, since the advice itself holds all that the single record needs.
    auto job = newJob(books, SourceId::Document, DocumentKind::Remittance);
    if (job) job->remittance = std::move(advice);
    return job;
}

std::optional<std::vector<RecordNo>> everyAccount(Books& books, LedgerSide side) {
    const auto keys = recfile::readLiveKeys(books[recfile::GETINDEXFILENUMBER(traitsOf(side).ledger)]);
    // An empty ledger gives an empty list, which is different from keys that could not be read.
    if (!keys) return std::nullopt;
    std::vector<RecordNo> accounts;
    for (const recfile::IndexEntry& key : *keys) accounts.push_back(key.record);
    return accounts;
}

Result answerRequest(const layout::Request& request, std::string& value) {
    // The caller data is taken to be the address of a live job, so the job must not be moved or
    // destroyed during the merge.
    LayoutJobBlock& job = *reinterpret_cast<LayoutJobBlock*>(request.callerData);
    switch (request.operation) {
        case layout::Operation::BeginRecord: return beginRecord(job, request.record);
        case layout::Operation::EndRecord: return closeRecord(job);
        case layout::Operation::Value: value = EvaluateLayoutVariable(job.state, request.name); return Result::Ok;
    }
    return Result::Finished;
}

}  // namespace app::letters
