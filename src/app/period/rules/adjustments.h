// The pieces from which the system's own postings and amendments are made.
#pragma once

#include "app/ledgers/rules/ageing.h"
#include "app/res/texts/period.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/utils/money.h"

namespace app::period {

// Payment references that say what became of a posting.
constexpr std::string_view kCancelled = "CANCEL";
constexpr std::string_view kRefunded = "REFUND";
constexpr std::string_view kWrittenOff = "BADDBT";

// A posting outside VAT, still without its type, account and amount.
[[nodiscard]] records::PostingRecord narrative(records::DateNumber date, std::string_view reference,
                                               std::string_view details);

// The narrative as a debit of a nominal account, or as a credit when the amount is negative.
[[nodiscard]] records::PostingRecord journal(records::PostingRecord narrative, std::string_view nominal, double amount);

// A journal on the first account and its opposite on the second. An amount of nothing posts nothing.
[[nodiscard]] bool postJournals(Books& books, const records::PostingRecord& narrative, std::string_view first,
                                std::string_view second, double amount);

void markPaid(records::PostingRecord& posting, records::DateNumber date);

// Several operations date their postings today, and so can only run within the financial year.
Outcome checkInYear(const Books& books, records::DateNumber today);

// What to say when the control record names no account for a job.
Outcome noControlAccount();

Outcome fileFailure(const recfile::FileControlBlock& file);

// Amends every record of a file. `change` takes them all, and its outcome says whether to write them.
template <class Record, class Change>
Outcome amendFile(Books& books, DataFile number, Change&& change) {
    recfile::FileControlBlock& file = books[number];
    const recfile::FileHandle held = holdForWriting(file);
    auto all = held ? recfile::readAll<Record>(file) : std::nullopt;
    if (!all) return fileFailure(file);
    if (Outcome outcome = change(*all); !outcome) return outcome;
    return writeRecords(file, 1, static_cast<records::RecordNo>(all->size()), all->data()) ? done() : fileFailure(file);
}

template <class Record, class Change>
Outcome amendEach(Books& books, DataFile number, Change&& change) {
    return amendFile<Record>(books, number, [&](std::vector<Record>& all) {
        for (Record& record : all) change(record);
        return done();
    });
}

}  // namespace app::period
