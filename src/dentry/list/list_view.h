// The multi-column list, as a dialog's handlers see it. It keeps only an item for each row, and asks the dialog's
// row callback for the text whenever it needs it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/messages.h"
#include "dentry/list/columns.h"
#include "platform/base/types.h"

namespace dentry {

using platform::HWND;

constexpr std::string_view kListViewClass = "~KListView";
constexpr std::string_view kListBoxClass = "~KListBox";  // one column of texts; answers the list box messages

// Bits of a list view's window style.
constexpr platform::DWORD kListHideScrollBar = 0x0001;  // while every row fits
constexpr platform::DWORD kListSingleSelect = 0x0002;   // otherwise each click toggles a row
constexpr platform::DWORD kListSorted = 0x0020;
constexpr platform::DWORD kListScrollSideways = 0x0040;
constexpr platform::DWORD kListUserSort = 0x0080;       // with kListSorted: the user may sort by a heading
constexpr platform::DWORD kListNoInitialSort = 0x0200;  // in item order until the first sort
constexpr platform::DWORD kListDescending = 0x0400;

// Besides LBN_SELCHANGE, LBN_DBLCLK, LBN_SETFOCUS and LBN_KILLFOCUS, in the high word of WM_COMMAND's lParam.
constexpr int kListRowToggled = 15;  // once for each row the user selected or deselected; the low word is the row
// Once for a run of rows too long to announce one by one, which one click can change; the low word is its first row
// that changed, and the dialog reads the selection from the list afresh.
constexpr int kListRowsToggled = 16;
constexpr int kListResorted = 100;

constexpr bool isRowToggle(int notification) {
    return notification == kListRowToggled || notification == kListRowsToggled;
}

// Besides the list box messages, it takes kListFindItem and kListAddItem (common/messages.h).

// One cell of a row. All are empty or zero when the row cannot be read.
struct ListCell {
    std::string text;  // as the callback gave it, without its colour

    double amount() const;
    int number() const;
};

ListCell GETLVPTR(HWND list, int column, int row);
void LISTVIEWSORT(HWND list, int column);  // loses the selection
int LVSORTID(HWND list);                   // 0 when no column is marked
bool LVOPENVIEW(HWND list);
bool LVCLOSEVIEW(HWND list);
void LVNOINITIALSORTOFF(HWND list);
void CTRLLVTITLE(HWND list, int column, std::string_view heading);
void LISTVIEWRESET(HWND list);  // leaves the rows alone: a list is not a field to be emptied

// The list box messages in plain form. Rows count from 0; changes made here send no notifications.
class ListView {
public:
    explicit ListView(HWND list) : list_(list) {}
    ListView(HWND dialog, int id);

    HWND window() const { return list_; }
    int count() const;
    ListItem item(int row) const;  // 0 when there is no such row
    std::optional<int> find(ListItem item) const;
    ListCell cell(int row, int column) const { return GETLVPTR(list_, column, row); }

    void fill(std::span<const ListItem> items) const;  // replaces all rows, in the order that `add` would give
    int add(ListItem item) const;                      // in its sorted place, else last
    int insert(int row, ListItem item) const;          // at that row, whatever the order; -1: last
    void setItem(int row, ListItem item) const;
    void remove(int row) const;
    void clear() const;
    void refresh() const;  // the rows' texts have changed

    std::optional<int> current() const;  // the selected row; in a multiple selection, the caret's
    void setCurrent(int row) const;      // and brings it into view; -1: none
    void scrollTo(int topRow) const;

    bool isSelected(int row) const;
    int selectedCount() const;
    std::vector<int> selectedRows() const;
    std::vector<ListItem> selectedItems() const;
    void select(int row, bool selected = true) const;
    void selectAll(bool selected = true) const;
    void invertSelection() const;

    const ListColumns& columns() const;
    // Where a cell is in the list's window; the headings are row -1. Empty for a column that is hidden.
    platform::RECT cellRect(int row, int column) const;

private:
    HWND list_;
};

}  // namespace dentry
