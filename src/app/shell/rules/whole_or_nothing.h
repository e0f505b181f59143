// The frame around an operation that makes several changes to the books.
#pragma once

#include "app/res/texts/posting.h"
#include "app/shell/rules/books.h"
#include "kit/recfile/rollback.h"

namespace app {

// Runs `work` as one action, and undoes all that it wrote unless it is done. For work that holds what it needs itself,
// such as a list kept in a file of its own.
template <class Work>
Outcome asOneAction(Books& books, Work&& work) {
    recfile::Rollback rollback(books.files);
    Outcome outcome = work();
    if (outcome) rollback.commit();
    return outcome;
}

// Runs `work` with the ledgers held and the control record fresh, and undoes all that it wrote unless it is done.
template <class Work>
Outcome wholeOrNothing(Books& books, Work&& work) {
    const recfile::HeldFiles held = books.holdLedgers();
    if (!held || !books.loadControl()) return failed(msg::FilesBusy);
    return asOneAction(books, std::forward<Work>(work));
}

// Runs `work` as one action that keeps what it did up to a failure, for work whose steps stand alone, such as the lines
// of an invoice batch. A crash still undoes the lot.
template <class Work>
auto keepingWhatIsDone(Books& books, Work&& work) {
    recfile::Rollback rollback(books.files);
    auto result = work();
    rollback.commit();
    return result;
}

// Reads a posting, lets `change` alter it and writes it back.
template <class Change>
[[nodiscard]] bool amendPosting(Books& books, RecordNo number, Change&& change) {
    auto posting = books.posting(number);
    if (!posting) return false;
    change(*posting);
    return WRITEREC(books[DataFile::Postings], number, *posting);
}

}  // namespace app
