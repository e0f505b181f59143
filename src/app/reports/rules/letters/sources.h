// The data sources that answer a merge: letters and labels, statements, and a remittance advice.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/reports/rules/letters/merge_state.h"
#include "kit/post/chains.h"
#include "layout/format/job.h"

namespace app::letters {

enum class SourceId { Ledger = 1, Statement = 2, Document = 3 };

// One merge. It belongs to whoever starts the merge, and its address is the caller data.
struct LayoutJobBlock {
    SourceId source;
    LayoutMergeState state;
    std::vector<records::RecordNo> accounts;      // their numbers in the data file, in the order of printing
    std::unique_ptr<post::AccountChains> chains;  // of their postings, once the first is read
    StatementOptions statement;
    RemittanceAdvice remittance;

    bool repeating = false;
    Outcome outcome;  // why the source ended the merge, if it did

    int recordCount() const { return source == SourceId::Document ? 1 : static_cast<int>(accounts.size()); }
};

// Each gives nothing when the variables cannot be loaded.
std::optional<LayoutJobBlock> ledgerJob(Books& books, records::LedgerSide side,
                                        std::vector<records::RecordNo> accounts);
std::optional<LayoutJobBlock> statementJob(Books& books, std::vector<records::RecordNo> customers,
                                           records::DateNumber from, records::DateNumber to, GroupDetails groupDetails);
std::optional<LayoutJobBlock> remittanceJob(Books& books, RemittanceAdvice advice);

// Every account of a ledger, in order of reference; nothing when its keys cannot be read.
std::optional<std::vector<records::RecordNo>> everyAccount(Books& books, records::LedgerSide side);

// A LayoutCallback for the job whose address is the request's caller data.
layout::Result answerRequest(const layout::Request& request, std::string& value);

}  // namespace app::letters
