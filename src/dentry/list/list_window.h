// The window of a list view. Only the list's own sources include this.
#pragma once

#include <memory>

#include "dentry/list/list_view.h"
#include "dentry/list/rows.h"
#include "dentry/widgets/table_look.h"

namespace dentry {

// The state behind one list view window, shared by its painting, its message handling and the
// dialog's calls. Code that changes the rows, top_ or caret_ must end in changed(), and code that
// changes columns_ in layOut(), or the cells' places no longer match the columns.
class ListWindow {
public:
    explicit ListWindow(HWND window);

    // Null for any other window.
    static std::shared_ptr<ListWindow> of(HWND window);

    void bind(ListColumns columns, ListItemCallback callback);
    platform::LRESULT handle(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);

    const ListColumns& columns() const { return columns_; }
    // Turns a column's id into its position in columns_. The dialog's calls use ids, whereas
    // cellRect takes a position.
    std::optional<int> indexOf(int columnId) const;
    platform::RECT cellRect(int row, int index) const;
    void setHeading(int columnId, std::string_view heading);
    void placeFooters() const;

    // For operations that concern no single row; the callback gets item 0 and row 0.
    RowKind call(ListOperation operation) const;
    RowKind fetch(ListItem item, int row, std::string& text) const;
    void fill(std::span<const ListItem> items);
    void sortBy(int columnId, bool reversed);
    void endItemOrder();

private:
    HWND dialog() const;
    bool hasStyle(platform::DWORD bits) const;
    bool single() const { return hasStyle(kListSingleSelect); }
    bool showsSortMark() const;
    void notify(int code, int value) const;
    void notify(int code) const;
    void chooseOrder();

    void layOut();
    int visibleRows() const;
    std::optional<int> rowAt(platform::POINT point) const;
    void scrollTo(int top);
    void changed();

    // The list box messages; nothing for any other.
    std::optional<platform::LRESULT> answerChange(platform::UINT message, int wParam, platform::LPARAM lParam);
    std::optional<platform::LRESULT> answerQuery(platform::UINT message, int wParam, platform::LPARAM lParam) const;
    int added(int row);
    int erase(int row);
    void setCaret(int row);
    int setCurrent(int row);
    void selectRange(int first, int last, bool selected);

    // What the user does; nothing for any other message.
    std::optional<platform::LRESULT> answerInput(platform::UINT message, platform::WPARAM wParam,
                                                 platform::LPARAM lParam);
    void goTo(int row);
    void userSelect(int first, int last, bool selected);
    void keyDown(platform::UINT key);
    void typeAhead(char letter);
    void press(platform::POINT at, bool twice);
    void drag(platform::POINT at, platform::WPARAM buttons);
    void rightDoubleClick(platform::POINT at);
    void sortByHeadingAt(platform::POINT at);
    void scroll(HWND bar, platform::UINT request, int thumb);

    void paint();
    void paintHeadings(platform::HDC dc, const TableColours& colours) const;
    void paintRow(platform::HDC dc, int row, const TableColours& colours) const;

    HWND window_;
    // A control of its own, brought up to date by paint().
    HWND scrollBar_;
    HeadingFont headingFont_;
    ListColumns columns_;
    // Null until bind(); until then call and fetch answer None.
    ListItemCallback callback_ = nullptr;
    // Declared after window_ and callback_, which its text function reads through fetch, so that
    // those are initialised first.
    ListRows rows_;
    // One entry longer than columns_, so that index + 1 is valid for the last column too.
    std::vector<int> edges_;  // the left of each column, and the right of the last, before any sideways scrolling
    // The first row in view. changed() keeps it between 0 and the last top that still fills the
    // window.
    int top_ = 0;
    // How many pixels the cells are shifted to the left. layOut() limits it to the part of the
    // columns that overflows.
    int sideways_ = 0;
    // Is 0 in an empty list as well, so it does not prove that a row exists.
    int caret_ = 0;
    std::optional<int> pressedRow_;
    // Set by sortBy to flip the direction that the window style gives.
    bool reversed_ = false;
};

}  // namespace dentry
