// Saving a list that the user edits whole in a grid while the month end also moves it on: the recurring entries, the
// prepayments and accruals, and the fixed assets. What the month end writes as it posts belongs to it.
#pragma once

#include <vector>

#include "app/res/texts/money.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/replacement.h"

namespace app {

// Tells the two kinds of field of a list's record apart. Each gives a `std::tie` of the fields: `terms`, those only the
// user changes; `posted`, those the month end writes as it posts. `posted` is called on const records and others.
template <class Terms, class Posted>
struct MonthEndFields {
    Terms terms;
    Posted posted;
};

namespace detail {

// Gives each entry that stands as it was opened what the file now holds in the fields the month end writes. False when
// the file was changed meanwhile in any other way, or when a month end moved on an entry that the user has since
// changed or removed here: its own fields would be saved as they were before that month end, to be charged again.
template <class Record, class Fields>
bool takeWhatWasPosted(const std::vector<Record>& opened, const std::vector<Record>& now, std::vector<Record>& entries,
                       const Fields& fields) {
    const auto same = [&](const Record& one, const Record& other) {
        return fields.terms(one) == fields.terms(other) && fields.posted(one) == fields.posted(other);
    };
    if (now.size() != opened.size()) return false;
    for (std::size_t at = 0; at < now.size(); ++at)
        if (fields.terms(now[at]) != fields.terms(opened[at])) return false;
    std::vector<bool> taken(opened.size(), false);
    for (Record& entry : entries) {
        for (std::size_t at = 0; at < opened.size(); ++at) {
            if (taken[at] || !same(entry, opened[at])) continue;
            taken[at] = true;
            fields.posted(entry) = fields.posted(now[at]);
            break;
        }
    }
    for (std::size_t at = 0; at < opened.size(); ++at)
        if (!taken[at] && fields.posted(now[at]) != fields.posted(opened[at])) return false;
    return true;
}

}  // namespace detail

// Replaces `file` with `entries` as one action. `opened` is the file as the list was read when it was opened. Under
// the writer lock the file is read afresh: where a month end ran since, an entry as it was opened keeps what that
// month end wrote. Refused when the file was changed in any other way meanwhile, so that no other copy's work is lost.
template <class Record, class Fields>
Outcome replaceKeepingWhatWasPosted(Books& books, DataFile file, const std::vector<Record>& opened,
                                    std::vector<Record> entries, const Fields& fields) {
    return asOneAction(books, [&] {
        const auto now = recfile::readAll<Record>(books[file]);
        if (!now) return readFailure(books, file);
        if (!detail::takeWhatWasPosted(opened, *now, entries, fields)) return refused(msg::ListChangedElsewhere);
        return recfile::replaceAll(books[file], entries) ? done() : writeFailure(books, file);
    });
}

}  // namespace app
