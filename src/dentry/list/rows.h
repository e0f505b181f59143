// What a list view holds: its items in order, and which of them are selected. Nothing here knows a window.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "dentry/list/block_list.h"
#include "dentry/list/row_text.h"

namespace dentry {

class ListRows {
public:
    // The text of an item's row; nothing when it cannot be read.
    using Fetch = std::function<std::optional<std::string>(ListItem item, int row)>;

    enum class Order { AsAdded, ByItem, Ascending, Descending };

    explicit ListRows(Fetch fetch) : fetch_(std::move(fetch)) {}

    // Says by which cells rows are compared. The rows stay where they are until `sort`.
    void compareBy(const ListColumns& columns);
    void setOrder(Order order) { order_ = order; }
    Order order() const { return order_; }

    int count() const { return rows_.size(); }
    bool has(int row) const { return row >= 0 && row < count(); }
    ListItem item(int row) const { return has(row) ? rows_[row].item : 0; }
    // Searches onward from the row after `after`, and round again.
    std::optional<int> search(ListItem item, int after = -1) const;
    // The same, but quicker while the rows are in item order.
    std::optional<int> find(ListItem item) const;

    // A row goes after those that are equal to it. Answers its place.
    int add(ListItem item);
    void insert(int row, ListItem item);
    void setItem(int row, ListItem item);
    void erase(int row);
    void assign(std::span<const ListItem> items);
    // Reads each row once. A selected row stays selected.
    void sort();

    bool isSelected(int row) const { return has(row) && rows_[row].selected; }
    int selectedCount() const { return selectedCount_; }
    // Answers whether that changed the row.
    bool select(int row, bool selected);

    // The row that typing a letter leads to from the given one.
    std::optional<int> rowStartingWith(char letter, int from) const;

private:
    struct SortCell {
        int index = 0;
        ListKind kind = ListKind::Text;
    };
    struct Key {
        SortValue first, second;
    };
    struct Row {
        ListItem item = 0;
        bool selected = false;
        double number = 0;         // of the key's first value: close at hand, as it settles most comparisons
        std::unique_ptr<Key> key;  // read when first compared, and kept, so that filling reads each row only once
    };

    bool compared() const { return order_ == Order::Ascending || order_ == Order::Descending; }
    void readKey(Row& row, int place) const;
    bool precedes(const Row& left, const Row& right) const;
    void replaceRows(std::span<const ListItem> items, bool placed);

    Fetch fetch_;
    Order order_ = Order::AsAdded;
    SortCell first_;
    std::optional<SortCell> second_;
    BlockList<Row> rows_;
    int selectedCount_ = 0;
};

}  // namespace dentry
