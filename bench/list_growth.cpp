/*
 * Times filling, sorting and selecting a whole list of postings, with a limit of 15 on how much
 * longer 100,000 rows take than 10,000. The list is given posting numbers alone, and its callback
 * reads the record and makes the row's text, so those reads are part of the time. Each run builds
 * a new list with the ledgers held.
 */
#include "bench/figure.h"
#include "bench/large_books.h"
#include "dentry/list/rows.h"
#include "kit/utils/dates.h"
#include "platform/base/text.h"

namespace bench {
namespace {

using namespace dentry;

std::string postingRow(recfile::FileControlBlock& postings, ListItem number) {
    records::PostingRecord posting;
    require(READREC(postings, number, posting), "reading a posting");
    return platform::format("%s\t%s\t%.2f", posting.account.str().c_str(),
                            utils::DATENUMBERTOFULLSTRING(posting.date).c_str(), double{posting.net});
}

// Fills a list of all postings a row at a time in order of account, sorts it by amount, and selects every row.
void workList(recfile::FileControlBlock& postings) {
    ListColumns columns{{.id = 1, .type = static_cast<int>(ListKind::Text)},
                        {.id = 2, .type = static_cast<int>(ListKind::Date)},
                        {.id = 3, .type = static_cast<int>(ListKind::Amount)}};
    ListRows rows([&](ListItem item, int) { return postingRow(postings, item); });
    rows.compareBy(columns);
    rows.setOrder(ListRows::Order::Ascending);
    const int count = RECCOUNT(postings);
    // Posting numbers run from 1 to the count, while the rows selected below run from 0.
    for (int number = 1; number <= count; ++number) rows.add(number);

    // Marks the amount column, the last, as the sorted one; compareBy() is given the changed
    // columns before sort() is called.
    columns.back().type |= ListColumn::kSorted;
    rows.compareBy(columns);
    rows.sort();

    for (int row = 0; row < count; ++row) rows.select(row, true);
    require(rows.selectedCount() == count, "selecting every row");
}

const Figure kListGrowth("list-growth", 15, [] {
    return steadyGrowth(10'000, 100'000, [](app::Books& books) {
        return Timed{[&books] {
            const auto held = books.holdLedgers();
            workList(books[app::DataFile::Postings]);
        }};
    });
});

}  // namespace
}  // namespace bench
