/*
 * Keeps a list's items in order and tracks which rows are selected. compareBy picks the cells and
 * setOrder the direction; sort or assign then rebuilds the rows, and add finds a place among them.
 * Comparison works on keys: readKey fetches a row's text and precedes looks only at the keys, so
 * both rows need one first. Single marks change through select, which keeps selectedCount_ in
 * step.
 */
#include "dentry/list/rows.h"

#include <algorithm>

#include "platform/base/text.h"

namespace dentry {

using namespace platform;

namespace {

// Each row tried costs a fetch of its text, so the search of an unsorted list is cut off here.
constexpr int kMostRowsSearchedForLetter = 256;

}  // namespace

// With no columns the earlier choice stands. If no column is sorted the first one decides, and a
// thenBy that matches no id leaves ties as they are. Keys already read keep their old values until
// sort or assign rebuilds the rows.
void ListRows::compareBy(const ListColumns& columns) {
    if (columns.empty()) return;
    const auto cellOf = [&](auto column) {
        return SortCell{static_cast<int>(column - columns.begin()), column->kind()};
    };

    auto sorted = std::ranges::find_if(columns, &ListColumn::sorted);
    if (sorted == columns.end()) sorted = columns.begin();
    first_ = cellOf(sorted);

    const auto thenBy = std::ranges::find(columns, sorted->thenBy, &ListColumn::id);
    second_ = thenBy == columns.end() ? std::nullopt : std::optional(cellOf(thenBy));
}

std::optional<int> ListRows::search(ListItem item, int after) const {
    const int start = has(after) ? after + 1 : 0;
    // With 5 rows and `after` 3 the order is 4, 0, 1, 2, 3. An empty list skips the loop, so the
    // remainder is not taken by zero.
    for (int step = 0; step < count(); ++step) {
        const int row = (start + step) % count();
        if (rows_[row].item == item) return row;
    }
    return {};
}

std::optional<int> ListRows::find(ListItem item) const {
    if (order_ != Order::ByItem) return search(item);
    // item() answers 0 for a place past the end, so a search for 0 would otherwise seem to succeed
    // there.
    if (item == 0) return {};
    const int row = firstWhere(count(), [&](int at) { return rows_[at].item >= item; });
    return this->item(row) == item ? std::optional(row) : std::nullopt;
}

// A place of -1 means that the item has no row yet. Text that cannot be read is compared as blank
// cells.
void ListRows::readKey(Row& row, int place) const {
    const std::string text = fetch_(row.item, place).value_or("");
    const auto valueOf = [&](SortCell cell) { return sortValue(cell.kind, cellOfRow(text, cell.index).text); };
    row.key = std::make_unique<Key>(Key{valueOf(first_), second_ ? valueOf(*second_) : SortValue{}});
    row.number = row.key->first.number;
}

bool ListRows::precedes(const Row& left, const Row& right) const {
    // For 3 and 5 this gives true ascending and false descending. Equal rows must answer false
    // both ways, as the sort requires.
    if (left.number != right.number) return (left.number < right.number) != (order_ == Order::Descending);
    auto order = compareValues(left.key->first, right.key->first);
    if (order == 0 && second_) order = compareValues(left.key->second, right.key->second);
    return order_ == Order::Descending ? order > 0 : order < 0;
}

int ListRows::add(ListItem item) {
    Row added{item};
    int place = count();
    if (order_ == Order::ByItem) {
        place = firstWhere(count(), [&](int row) { return item == 0 || rows_[row].item > item; });
    } else if (compared() && count() > 0) {
        readKey(added, -1);
        // Rows put in by insert or changed by setItem have no key yet; it is read when the search
        // reaches them.
        place = rows_.firstWhere([&](Row& row, int at) {
            if (!row.key) readKey(row, at);
            return precedes(added, row);
        });
    }
    rows_.insert(place, std::move(added));
    return place;
}

void ListRows::insert(int row, ListItem item) {
    rows_.insert(row, {item});
}

// The row keeps its place and its mark; only the key, which belonged to the old item, is dropped.
void ListRows::setItem(int row, ListItem item) {
    rows_[row].item = item;
    rows_[row].key.reset();
}

void ListRows::erase(int row) {
    // Unmarked first, so that selectedCount_ does not go on counting a row that is gone.
    select(row, false);
    rows_.erase(row);
}

void ListRows::assign(std::span<const ListItem> items) {
    replaceRows(items, false);
}

void ListRows::sort() {
    std::vector<ListItem> items(count());
    std::vector<ListItem> marked;
    for (int row = 0; row < count(); ++row) {
        items[row] = rows_[row].item;
        if (rows_[row].selected) marked.push_back(items[row]);
    }
    replaceRows(items, true);
    // The marks go with their rows: in a list where several rows are ticked, they are the user's work.
    std::ranges::sort(marked);
    // replaceRows has set the count to 0, and select counts the marks up again.
    for (int row = 0; row < count() && !marked.empty(); ++row) {
        const auto mark = std::ranges::lower_bound(marked, rows_[row].item);
        if (mark != marked.end() && *mark == rows_[row].item) select(row, true);
    }
}

void ListRows::replaceRows(std::span<const ListItem> items, bool placed) {
    std::vector<Row> rows(items.size());
    for (int row = 0; row < std::ssize(items); ++row) {
        rows[row].item = items[row];
        // During a sort, rows_ still has the old order here, so these row numbers match the list
        // as it stands.
        if (compared()) readKey(rows[row], placed ? row : -1);
    }
    if (compared()) {
        std::ranges::stable_sort(rows, [&](const Row& a, const Row& b) { return precedes(a, b); });
    } else if (order_ == Order::ByItem && !placed) {
        std::ranges::stable_sort(rows, {}, &Row::item);
    }

    rows_ = BlockList<Row>(std::move(rows));
    selectedCount_ = 0;
}

bool ListRows::select(int row, bool selected) {
    if (!has(row) || rows_[row].selected == selected) return false;
    rows_[row].selected = selected;
    selectedCount_ += selected ? 1 : -1;
    return true;
}

std::optional<int> ListRows::rowStartingWith(char letter, int from) const {
    const std::string wanted = upperCase(std::string_view(&letter, 1));
    const auto initial = [&](int row) { return upperCase(fetch_(item(row), row).value_or("").substr(0, 1)); };
    // Trying the next row first lets the same letter, typed again, step through its rows.
    if (has(from + 1) && initial(from + 1) == wanted) return from + 1;

    const int first = firstWhere(count(), [&](int row) { return lstrcmp(initial(row), wanted) >= 0; });
    if (has(first) && initial(first) == wanted) return first;

    // The rows are in some other order, or there is no such row: look only a little way on.
    for (int step = 1; step <= std::min(count(), kMostRowsSearchedForLetter); ++step) {
        const int row = (from + step) % count();
        if (initial(row) == wanted) return row;
    }
    return {};
}

}  // namespace dentry
