/*
 * Gives dialogs their access to a list view by window handle. Some functions go straight to the
 * ListWindow behind the handle, while much of ListView sends list box messages, so the rows, caret
 * and selection stay in the window and ListView holds nothing but the handle. bindListView has to
 * come before reading cells, sorting or changing headings, because those go through requireBound,
 * which signals JUX while there are no columns. Columns are named here by id and turned into
 * positions with indexOf.
 */
#include "dentry/list/list_view.h"

#include <algorithm>

#include "dentry/list/list_window.h"
#include "dentry/services.h"
#include "dentry/widgets/hosting.h"
#include "platform/controls/list_box.h"
#include "platform/window/dialog.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {
namespace {

// Signals JUX unless the window is a list view that has its columns.
std::shared_ptr<ListWindow> requireBound(HWND window) {
    // Callers get null after the signal and must carry on with a neutral result. The shared
    // pointer keeps the list alive for the length of the call, even while the dialog's callback
    // runs.
    auto list = ListWindow::of(window);
    if (list && !list->columns().empty()) return list;
    JUX();
    return nullptr;
}

// LB_ERR is negative, whereas 0 is a real row, so the test is on the sign.
std::optional<int> rowOrNothing(LRESULT answer) {
    return answer >= 0 ? std::optional(static_cast<int>(answer)) : std::nullopt;
}

}  // namespace

// Does nothing, and signals nothing, for a window that is not a list view.
void bindListView(HWND window, ListColumns columns, ListItemCallback rows) {
    if (const auto list = ListWindow::of(window)) list->bind(std::move(columns), rows);
}

void placeListFooters(HWND window) {
    if (const auto list = ListWindow::of(window)) list->placeFooters();
}

double ListCell::amount() const {
    return LATOF(text);
}

int ListCell::number() const {
    return LATOL(text);
}

// Asks the callback for the whole row on each call, so reading several cells of a row repeats that
// work. Heading rows and unreadable rows give an empty cell. Without a list there is no index, so
// the first test also guards the later uses of list. The cell is copied out because cellOfRow
// returns views into the local text.
ListCell GETLVPTR(HWND window, int column, int row) {
    const auto list = requireBound(window);
    const auto index = list ? list->indexOf(column) : std::nullopt;
    const ListView rows(window);
    std::string text;
    if (!index || row < 0 || row >= rows.count() || list->fetch(rows.item(row), row, text) != RowKind::Cells) return {};
    return {std::string(cellOfRow(text, *index).text)};
}

// Passing false drops any earlier reversal, so the direction is again the one the window style
// gives.
void LISTVIEWSORT(HWND window, int column) {
    if (const auto list = requireBound(window)) list->sortBy(column, false);
}

int LVSORTID(HWND window) {
    const auto list = requireBound(window);
    if (!list) return 0;
    const auto sorted = std::ranges::find_if(list->columns(), &ListColumn::sorted);
    return sorted == list->columns().end() ? 0 : sorted->id;
}

// The callback gets the Open operation with no particular row. False means that it answered None
// or that the list is not bound.
bool LVOPENVIEW(HWND window) {
    const auto list = requireBound(window);
    return list && list->call(ListOperation::Open) != RowKind::None;
}

bool LVCLOSEVIEW(HWND window) {
    const auto list = requireBound(window);
    return list && list->call(ListOperation::Close) != RowKind::None;
}

void LVNOINITIALSORTOFF(HWND window) {
    if (const auto list = ListWindow::of(window)) list->endItemOrder();
}

void CTRLLVTITLE(HWND window, int column, std::string_view heading) {
    if (const auto list = requireBound(window)) list->setHeading(column, heading);
}

void LISTVIEWRESET(HWND) {}

ListView::ListView(HWND dialog, int id) : list_(GetDlgItem(dialog, id)) {}

int ListView::count() const {
    return ListBox{list_}.count();
}

// LB_ERR is -1, which the maximum turns into 0, the value for no item.
ListItem ListView::item(int row) const {
    return static_cast<ListItem>(std::max<LPARAM>(0, ListBox{list_}.data(row)));
}

std::optional<int> ListView::find(ListItem item) const {
    // Sending to a window that does not exist yields 0, which would pass for row 0; hence the
    // IsWindow test, here and in current().
    return IsWindow(list_) ? rowOrNothing(SendMessage(list_, kListFindItem, 0, item)) : std::nullopt;
}

void ListView::fill(std::span<const ListItem> items) const {
    if (const auto list = ListWindow::of(list_)) list->fill(items);
}

// Uses kListAddItem because LB_ADDSTRING would append at the end while the list is in item order.
int ListView::add(ListItem item) const {
    return ListBox{list_}.ask(kListAddItem, 0, item);
}

int ListView::insert(int row, ListItem item) const {
    return ListBox{list_}.ask(LB_INSERTSTRING, row, item);
}

void ListView::setItem(int row, ListItem item) const {
    ListBox{list_}.setData(row, item);
}

void ListView::remove(int row) const {
    ListBox{list_}.remove(row);
}

void ListView::clear() const {
    ListBox{list_}.clear();
}

// Invalidating is enough, since painting fetches the visible rows' texts again. The rows are not
// put in a new order.
void ListView::refresh() const {
    InvalidateRect(list_, false);
}

std::optional<int> ListView::current() const {
    return IsWindow(list_) ? rowOrNothing(ListBox{list_}.current()) : std::nullopt;
}

void ListView::setCurrent(int row) const {
    ListBox{list_}.setCurrent(row);
}

void ListView::scrollTo(int topRow) const {
    SendMessage(list_, LB_SETTOPINDEX, topRow);
}

bool ListView::isSelected(int row) const {
    return ListBox{list_}.isSelected(row);
}

int ListView::selectedCount() const {
    return ListBox{list_}.ask(LB_GETSELCOUNT);
}

std::vector<int> ListView::selectedRows() const {
    return ListBox{list_}.selectedRows();
}

// The items come in the order of selectedRows(), so the two results match position by position.
std::vector<ListItem> ListView::selectedItems() const {
    std::vector<ListItem> items;
    for (const int row : selectedRows()) items.push_back(item(row));
    return items;
}

void ListView::select(int row, bool selected) const {
    // To the list box, -1 means every row, so a failed lookup passed on as -1 would change the
    // whole selection.
    if (row >= 0) ListBox{list_}.select(row, selected);
}

// In a single selection, selecting all is ignored, but deselecting all still works.
void ListView::selectAll(bool selected) const {
    ListBox{list_}.select(-1, selected);
}

void ListView::invertSelection() const {
    // The old selection must be read before selectAll overwrites it. With 5 rows and 1 and 3
    // selected, all five are selected and then 1 and 3 removed, leaving 0, 2 and 4.
    const std::vector<int> wereSelected = selectedRows();
    selectAll();
    for (const int row : wereSelected) select(row, false);
}

const ListColumns& ListView::columns() const {
    // Static, so that the reference returned for a window without a list stays valid.
    static const ListColumns kNone;
    const auto list = ListWindow::of(list_);
    return list ? list->columns() : kNone;
}

// The row is not checked: one that is scrolled out of view gives a place above or below the
// visible rows.
RECT ListView::cellRect(int row, int column) const {
    const auto list = ListWindow::of(list_);
    const auto index = list ? list->indexOf(column) : std::nullopt;
    return index ? list->cellRect(row, *index) : RECT{};
}

}  // namespace dentry
