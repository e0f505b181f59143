// How the operator works a list view.
#include <gtest/gtest.h>

#include <algorithm>

#include "dentry/list/list_view.h"
#include "dentry/list/row_text.h"
#include "platform/base/text.h"
#include "platform/controls/list_box.h"
#include "support/operator/operator.h"

namespace support {
namespace {

using namespace platform;
using dentry::ListView;

// An `id` of 0 takes in every list of the window. Finding none fails the test and gives an empty
// vector, which callers must allow for.
std::vector<HWND> listsOf(const Operator& user, int id) {
    std::vector<HWND> lists = user.controlsOfClass(dentry::kListViewClass);
    std::erase_if(lists, [&](HWND list) { return id != 0 && GetDlgCtrlID(list) != id; });
    if (lists.empty()) ADD_FAILURE() << "No such list in \"" << user.title() << '"';
    return lists;
}

// The row's text holds its cells with tabs between them. Each is trimmed, so tests compare without
// padding.
std::vector<std::string> cellsOf(HWND list, int row) {
    const std::string text = ListBox{list}.text(row);
    std::vector<std::string> cells;
    for (const std::string_view cell : split(text, '\t')) cells.emplace_back(trimmed(dentry::cellOfRow(cell, 0).text));
    return cells;
}

// Matches a whole cell, not part of one, and gives the first such row, going list by list. A null
// list in the result means no row was found; that alone does not fail the test, which `hasRow`
// relies on.
ListRow findRow(const Operator& user, std::string_view cellText, int id) {
    for (const HWND list : listsOf(user, id)) {
        for (int row = 0; row < ListView(list).count(); ++row) {
            if (std::ranges::count(cellsOf(list, row), cellText) > 0) return {list, row};
        }
    }
    return {};
}

// Gives the index among the list's columns, by heading and without regard to case.
std::optional<int> headingIndex(HWND list, std::string_view heading) {
    const dentry::ListColumns& columns = ListView(list).columns();
    for (int index = 0; index < std::ssize(columns); ++index) {
        if (equalIgnoringCase(columns[index].heading, heading)) return index;
    }
    ADD_FAILURE() << "No column is headed \"" << heading << '"';
    return {};
}

POINT middle(const RECT& area) {
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

// Scrolls the row into view.
POINT pointAt(const ListRow& row) {
    RECT place;
    SendMessage(row.list, LB_GETITEMRECT, row.index, toParam(&place));
    // A row whose bottom edge touches or passes that of the list counts as out of view, as does
    // one before the top row. Scrolling moves the row, so its rectangle has to be asked for again.
    if (place.bottom >= GetClientRect(row.list).bottom || row.index < ListBox{row.list}.ask(LB_GETTOPINDEX)) {
        ListView(row.list).scrollTo(row.index);
        SendMessage(row.list, LB_GETITEMRECT, row.index, toParam(&place));
    }
    return middle(place);
}

}  // namespace

std::string ListRow::cell(std::string_view heading) const {
    const auto column = list ? headingIndex(list, heading) : std::nullopt;
    const std::vector<std::string> cells = cellsOf(list, index);
    // A row may hold fewer cells than the list has columns; the missing ones read as "".
    return column && *column < std::ssize(cells) ? cells[*column] : "";
}

bool ListRow::selected() const {
    return ListView(list).isSelected(index);
}

// Unlike `hasRow`, fails the test when no row matches, and then returns a row with a null list,
// which callers check before they click.
ListRow Operator::row(std::string_view cellText, int list) const {
    const ListRow found = findRow(*this, cellText, list);
    if (!found.list) ADD_FAILURE() << "No row has \"" << cellText << "\" in \"" << title() << '"';
    return found;
}

bool Operator::hasRow(std::string_view cellText, int list) const {
    return static_cast<bool>(findRow(*this, cellText, list).list);
}

// Clicks only if the row is not yet selected, because a click on a selected row is how `deselect`
// undoes it. Selecting twice therefore leaves the row selected.
Operator& Operator::select(std::string_view cellText, int list) {
    if (!ready("select")) return *this;
    const ListRow found = row(cellText, list);
    return found.list && !found.selected() ? click(found.list, pointAt(found)) : *this;
}

// The reverse of `select`: a row that is not selected is left alone.
Operator& Operator::deselect(std::string_view cellText, int list) {
    if (!ready("deselect")) return *this;
    const ListRow found = row(cellText, list);
    return found.selected() ? click(found.list, pointAt(found)) : *this;
}

Operator& Operator::open(std::string_view cellText, int list) {
    if (!ready("open")) return *this;
    const ListRow found = row(cellText, list);
    return found.list ? doubleClick(found.list, pointAt(found)) : *this;
}

// The right button is what tells this double click from the one that `open` makes.
Operator& Operator::selectAlone(std::string_view cellText, int list) {
    if (!ready("select alone")) return *this;
    const ListRow found = row(cellText, list);
    return found.list ? doubleClick(found.list, pointAt(found), MouseButton::Right) : *this;
}

// Works on the first list of the window. Row -1 stands for the headings, and the cell is found by
// the column's id, so the index is turned into one first. `held` is passed on to the double click.
Operator& Operator::sortBy(std::string_view heading, unsigned held) {
    const std::vector<HWND> lists = listsOf(*this, 0);
    const auto index = lists.empty() ? std::nullopt : headingIndex(lists.front(), heading);
    if (!index) return *this;
    const ListView list(lists.front());
    return doubleClick(list.window(), middle(list.cellRect(-1, list.columns()[*index].id)), MouseButton::Right, held);
}

// Reads the first matching list. Bars at the end are cut off, and a blank row stays as "", so a
// place in the result is the row's number.
std::vector<std::string> Operator::rows(int list) const {
    std::vector<std::string> rows;
    const std::vector<HWND> lists = listsOf(*this, list);
    for (int row = 0; !lists.empty() && row < ListView(lists.front()).count(); ++row) {
        std::string joined;
        for (const std::string& cell : cellsOf(lists.front(), row)) joined += cell + '|';
        rows.push_back(joined.substr(0, joined.find_last_not_of('|') + 1));
    }
    return rows;
}

// The heading is looked up afresh for each row, so an unknown one fails once per row and gives ""
// each time.
std::vector<std::string> Operator::column(std::string_view heading, int list) const {
    std::vector<std::string> cells;
    const std::vector<HWND> lists = listsOf(*this, list);
    for (int row = 0; !lists.empty() && row < ListView(lists.front()).count(); ++row) {
        cells.push_back(ListRow{lists.front(), row}.cell(heading));
    }
    return cells;
}

}  // namespace support
