// The things that a dialog is made of: fields, buttons, lists and grids, and the rows and columns that arrange them.
// Widths are in characters and heights in lines, unless they are said to be pixels. Nothing has coordinates, and how
// each control follows the dialog's size is worked out from the arrangement.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace dentry::builder {

// A control id, dialog number, function number, field number or popup type, whichever enumeration names it.
struct Number {
    int value = 0;

    constexpr Number() = default;
    template <class T>
    requires std::is_enum_v<T> || std::is_integral_v<T>
    constexpr Number(T number) : value(static_cast<int>(number)) {}
};

struct Node;

// Every modifier answers with a changed copy. A plain text stands for its label.
class [[nodiscard]] Item {
public:
    Item(const char* label);
    Item(const std::string& label);
    explicit Item(Node node);
    const Node& node() const { return *node_; }

    // Any item.
    Item card(std::string_view hint) const;
    Item width(int characters) const;
    Item lines(int count) const;  // of a list or grid; also makes a text field or label one of several lines
    Item grows() const;           // takes spare width; lists, grids and graphs take spare width and height already
    Item fixed() const;           // takes no spare height
    Item hidden() const;          // keeps its place until a handler shows it; a hidden column is only stored
    Item readOnly() const;        // display-only; a button starts greyed
    Item right() const;           // aligns a label or text
    Item centred() const;
    Item style(unsigned bits) const;  // adds window style bits for which there is no modifier

    // Fields and grid columns. Unless bound, they have storage of their own.
    Item bound(Number field) const;
    Item check(Number function) const;     // when the user leaves a changed field; of a grid, its line check
    Item onChange(Number function) const;  // at set-up, which is when to fill a combo box, and at every change
    Item unchecked() const;
    Item limit(int characters) const;  // the most that may be typed into a number or a cell
    Item password() const;
    Item upperCase() const;
    // Adds the button that, like F4, opens the finder of a popup type. A column's button stands under the grid.
    Item lookup(Number popupType, Number buttonId = {}) const;

    // Combo boxes, which store one byte unless told otherwise.
    Item sixteenBit() const;
    Item kept() const;  // not emptied by RESETCTRLS

    // Buttons.
    Item isDefault() const;                         // answers Enter, as ok() does otherwise
    Item withPicture(std::string_view name) const;  // makes it a wide picture button
    Item toggle() const;                            // a picture button that stays down

    // List views, which select several rows, and list boxes, which select one.
    Item single() const;
    Item multiple() const;
    Item sorted() const;      // a list view by its sortKey() column, or else its first
    Item resortable() const;  // sorted, and the user may choose another column
    Item noInitialSort() const;
    Item descending() const;
    Item ownerDrawn() const;

    // Columns.
    Item upTo(int characters) const;      // how far it may be stretched; grows() sets no limit
    Item total(const Item& field) const;  // a display-only field that stays under the column
    Item sortKey() const;
    Item thenBy(Number columnId) const;
    Item optional() const;  // a list column that shows only when there is room

private:
    std::shared_ptr<const Node> node_;
};

using Items = std::vector<Item>;

// Texts. In a label, "&" marks the key that leads to the next field.
Item label(std::string_view text);
Item label(Number id, std::string_view text);  // for a handler to change: give it a width()
Item heading(std::string_view text);
Item paragraph(std::string_view text, int width = 50);  // wrapped
Item caption(Number id, int length);                    // a stored text, shown as a label

// Fields; `length` leaves out the terminator.
Item text(Number id, int length);
Item shown(Number id, int length = 30);  // a display-only text
Item code(Number id, int length = 6);    // letters and digits, in capitals
Item productCode(Number id, int length = 14);
Item digits(Number id, int length);
Item date(Number id);
Item amount(Number id);
Item signedAmount(Number id);
Item balance(Number id);  // shown with DR or CR
Item quantity(Number id);
Item hours(Number id);
Item hundredths(Number id);
Item integer(Number id, int length = 4);      // 16 bits
Item longInteger(Number id, int length = 9);  // 32 bits
Item taxCode(Number id);                      // grid columns only
Item yesNo(Number id);                        // grid columns only
Item combo(Number id, int width = 20);
Item checkBox(Number id, std::string_view text);
Item radio(Number id, std::string_view text);  // a run of them, with nothing in between, is a set

// Storage without a control, for Dialog::keeps.
Item storedAmount(Number id);
Item storedText(Number id, int length);
Item storedInteger(Number id);
Item storedLong(Number id);
Item buffer(Number id, std::size_t bytes);

Item button(Number id, std::string_view text);
Item ok(std::string_view text = "OK");
Item cancel(std::string_view text = "Cancel");
Item close();  // Cancel by another name
// The picture is named after its file in data/artwork.
Item pictureButton(Number id, std::string_view text, std::string_view picture);
Item pictureBar(Items buttons);  // all of one size

// A column is described as a field of its kind, whose id is the column's: {"Net", amount(id::Net).total(...)}.
struct Column {
    std::string heading;
    Item field;
};
Item listView(Number id, Number rowCallback, std::vector<Column> columns);
// Every real line must fill the first column: lines whose first cell is blank are dropped.
Item grid(Number id, std::vector<Column> columns);
Item listBox(Number id, int width = 30);

// These are sized in pixels.
Item picture(Number id, std::string_view name, int width, int height);
Item pictureFile(Number id, int width, int height);
Item sketchPad(Number id, int width, int height);  // its dialog must handle kPaintSketchPad and kLayOut
Item graph(Number id, Number callback, int width = 560, int height = 340);
Item custom(Number id, std::string_view windowClass, int width, int height);

// Arrangements. The order of the items is the tab order.
Item row(Items items);
Item column(Items items);
// Lines of a label and what follows it. The labels share one width, so that the first fields line up.
Item form(std::vector<Items> lines);
// Every cell lines up with those above it.
Item table(std::vector<Items> lines);
Item group(std::string_view title, const Item& content);
Item overlay(Items alternatives);  // in the same place: all but one are hidden()
Item spring();                     // in a row, pushes what follows to the right
Item gap();                        // an empty cell, or a little more room

}  // namespace dentry::builder
