// The frame around a user action: all the changes it makes to the books stand or fall together, across a kill or a
// power cut too.
#pragma once

#include "app/res/texts/books_in_use.h"
#include "app/res/texts/posting.h"
#include "app/shell/rules/books.h"
#include "app/shell/rules/folders.h"
#include "kit/recfile/company_use.h"
#include "kit/recfile/rollback.h"

namespace app {

// What to tell the user when an action could not begin.
Outcome refusalOf(const recfile::Action& action);

// Begins an action on the books: takes the writer lock, plays back what a copy that died left, and reads the company
// and control records afresh, so that no copy posts into a year that another has closed since. Inside another action
// of the same books it joins that one, and its commit is only provisional.
class BooksAction {
public:
    explicit BooksAction(Books& books);

    // Why it could not begin; done() when it did.
    [[nodiscard]] const Outcome& begun() const { return begun_; }
    explicit operator bool() const { return bool(begun_); }

    // Makes the changes stand. Failed, with them undone, when they could not be put on the disk.
    [[nodiscard]] Outcome commit();

private:
    recfile::Action action_;
    Outcome begun_;
};

// Held by work that needs the books to itself, around its action: while it lives no other copy has them open.
class BooksAlone {
public:
    // `alone` tells the user what needs the books, when another copy has them open.
    BooksAlone(Books& books, Msg alone);

    [[nodiscard]] const Outcome& begun() const { return begun_; }
    explicit operator bool() const { return bool(begun_); }

private:
    recfile::BooksToItself alone_;
    Outcome begun_;
};

// Runs `work` as one action, and undoes all that it wrote unless it is done. For work that holds what it needs itself,
// such as a list kept in a file of its own. The company and control records are read afresh before it starts.
template <class Work>
Outcome asOneAction(Books& books, Work&& work) {
    BooksAction action(books);
    if (!action) return action.begun();
    Outcome outcome = work();
    if (!outcome) return outcome;
    if (Outcome committed = action.commit(); !committed) return committed;
    return outcome;
}

// The same, with the ledgers held.
template <class Work>
Outcome wholeOrNothing(Books& books, Work&& work) {
    return asOneAction(books, [&] {
        const recfile::HeldFiles held = books.holdLedgers();
        return held ? work() : failed(msg::FilesBusy);
    });
}

// The same, for work that needs the books to itself.
template <class Work>
Outcome wholeOrNothingAlone(Books& books, Msg alone, Work&& work) {
    const BooksAlone held(books, alone);
    if (!held) return held.begun();
    return wholeOrNothing(books, std::forward<Work>(work));
}

// Runs `work` as one action that keeps what it did up to a failure, for work whose steps stand alone, such as the
// items of a list of opening balances. A crash still undoes the lot.
template <class Work>
auto keepingWhatIsDone(Books& books, Work&& work) -> decltype(work()) {
    BooksAction action(books);
    if (!action) return {action.begun()};
    auto result = work();
    if (Outcome committed = action.commit(); !committed) return {committed};
    return result;
}

// Reads a posting, lets `change` alter it and writes it back. Failed, naming the file, when it cannot.
template <class Change>
Outcome amendPosting(Books& books, records::RecordNo number, Change&& change) {
    auto posting = books.posting(number);
    if (!posting) return readFailure(books, DataFile::Postings);
    change(*posting);
    return WRITEREC(books[DataFile::Postings], number, *posting) ? done() : writeFailure(books, DataFile::Postings);
}

}  // namespace app
