// The list of the Access Rights dialog: users, opening to their modules, which open to their screens.
#pragma once

#include <set>

#include "app/shell/dialogs/application.h"
#include "app/shell/rules/rights.h"

namespace platform {
struct DRAWITEMSTRUCT;
}

namespace app {

// The dialog's state.
class UserTree {
public:
    struct Row {
        std::size_t user = 0;
        std::optional<Right> right;  // none in a user's own row
        bool isLastOfItsLevel = false;
        bool parentIsLast = false;
    };

    static constexpr int kRowHeight = 22;

    // Shows these users, sorted by name, with the first or the named one selected.
    void show(Form dialog, std::vector<User> users, std::string_view selected = {});
    const std::vector<User>& users() const { return users_; }

    // None in an empty list.
    std::optional<Row> current() const;
    bool isOpen(const Row& row) const { return open_.contains(keyOf(row)); }
    // Opens or closes the current row.
    void toggle();

    void draw(const platform::DRAWITEMSTRUCT& item) const;

private:
    using Key = std::pair<std::string, int>;  // a user's name, and a module or -1

    Key keyOf(const Row& row) const;
    std::string textOf(const Row& row) const;
    void addRowsOf(std::size_t user);
    void refill();

    platform::HWND list_;
    std::vector<User> users_;  // in the order of the file
    std::vector<Row> rows_;
    std::set<Key> open_;
};

}  // namespace app
