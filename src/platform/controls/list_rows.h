// The rows of a list box and which of them are selected, apart from how they are shown.
#pragma once

#include <string>
#include <vector>

#include "platform/base/types.h"

namespace platform::core {

class ListRows {
public:
    struct Row {
        std::string text;
        LPARAM data = 0;
        bool selected = false;
    };

    int count() const { return static_cast<int>(rows_.size()); }
    int selectedCount() const { return selected_; }
    bool exists(int row) const { return row >= 0 && row < count(); }
    const Row& operator[](int row) const { return rows_[row]; }

    void insert(int row, Row added) { rows_.insert(rows_.begin() + row, std::move(added)); }
    void setData(int row, LPARAM data) { rows_[row].data = data; }

    void remove(int row) {
        select(row, false);
        rows_.erase(rows_.begin() + row);
    }

    void select(int row, bool selected) {
        if (!exists(row)) return;
        selected_ += selected - rows_[row].selected;
        rows_[row].selected = selected;
    }

    // The first row that matches, going round from the one after `after`; -1 for none.
    template <class Matches>
    int find(int after, Matches matches) const {
        const int first = exists(after) ? after + 1 : 0;
        for (int step = 0; step < count(); ++step) {
            if (const int row = (first + step) % count(); matches(rows_[row])) return row;
        }
        return -1;
    }

private:
    std::vector<Row> rows_;
    int selected_ = 0;
};

}  // namespace platform::core
