// What every report is written with, and the walks over accounts and postings that most of them share.
#pragma once

#include "app/reports/rules/report_writer.h"
#include "app/res/texts/report_pages.h"
#include "app/shell/rules/progress.h"
#include "kit/recfile/walks.h"
#include "kit/records/company.h"

namespace app {

struct ReportJob {
    Books& books;
    std::string path;  // of the file to write
    Progress& progress;
    records::OutputDefaults output{};  // where the report goes, as the user chose
};

// The records of a ledger's data file to report on, in that order. Without a list: all, in the order of their keys.
using ChosenRecords = std::optional<std::vector<records::RecordNo>>;

constexpr std::string_view kNoTransactionsLine = msg::NoTransactionsLine.text;
constexpr std::string_view kTotalsLabel = msg::TotalsLabel.text;

// Of the customer ledger or the supplier ledger.
constexpr records::LedgerSide sideOfLedger(records::LedgerType ledger) {
    return ledger == records::LedgerType::Customers ? records::LedgerSide::Customer : records::LedgerSide::Supplier;
}

// A walk that was stopped has been cancelled at the meter.
Outcome outcomeOfWalk(Books& books, DataFile file, recfile::WalkEnd end);

[[nodiscard]] ChosenRecords recordsInKeyOrder(Books& books, records::LedgerType ledger);

// Visits the chosen records, and moves the meter. A visitor that can fail returns an Outcome.
template <records::StoredRecord Record, class Visitor>
Outcome forEachChosen(const ReportJob& job, records::LedgerType ledger, ChosenRecords chosen, Visitor&& visit) {
    const DataFile data = recfile::GETDATAFILENUMBER(ledger);
    const recfile::HeldFiles held(job.books.files, {data, DataFile::Postings}, recfile::OpenMode::Read);
    if (!chosen) chosen = recordsInKeyOrder(job.books, ledger);
    if (!chosen) return outcomeOfWalk(job.books, recfile::GETINDEXFILENUMBER(ledger), recfile::WalkEnd::Unreadable);

    std::int64_t visited = 0;
    for (const records::RecordNo number : *chosen) {
        Record record;
        if (!READREC(job.books[data], number, record))
            return outcomeOfWalk(job.books, data, recfile::WalkEnd::Unreadable);
        if constexpr (std::is_void_v<decltype(visit(record))>) {
            visit(record);
        } else if (Outcome outcome = visit(record); !outcome) {
            return outcome;
        }
        if (!job.progress.step(++visited, std::ssize(*chosen))) return cancelled();
    }
    return done();
}

// Visits those of the postings from `first` to `last` that exist, as visit(number, posting), and moves the meter.
template <class Visitor>
Outcome forEachPosting(const ReportJob& job, records::RecordNo first, records::RecordNo last, Visitor&& visit) {
    first = std::max(first, 1);
    last = std::min<records::RecordNo>(last, job.books.control.lastPosting);
    const auto step = [&](records::RecordNo number, const records::PostingRecord& posting) {
        visit(number, posting);
        return job.progress.step(number - first + 1, last - first + 1);
    };
    const auto end = recfile::scanRecords<records::PostingRecord>(job.books[DataFile::Postings], first, last, step);
    return outcomeOfWalk(job.books, DataFile::Postings, end);
}

// The date by which a posting is reported: its own, or failing that the day on which it was paid.
[[nodiscard]] records::DateNumber reportedDate(const records::PostingRecord& posting);

// Begins a report: names the meter, and writes the page heading.
ReportWriter& beginReport(const ReportJob& job, ReportWriter& report, std::string_view title,
                          records::DateNumber from = 0, records::DateNumber to = 0);

// Keeps the file only when the walk came to its end.
Outcome finishReport(ReportWriter& report, const Outcome& walked);

}  // namespace app
