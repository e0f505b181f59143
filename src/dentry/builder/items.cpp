/*
 * Makes the items that a dialog is described with, each a Node filled in for its shape, kind,
 * length and style. The public functions are thin: fields go through field() or figure(), lists
 * and grids through columned(), controls of other window classes through customNode(), and nested
 * items through arrangement(). Nothing is measured or created here, and an Item's node is
 * read-only, so a function that needs to change one copies it and wraps the copy in a new Item.
 */
#include "dentry/builder/node.h"
#include "dentry/widgets/bitmap_button.h"
#include "dentry/widgets/graph_control.h"
#include "dentry/widgets/pictures.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/static.h"
#include "platform/window/dialog.h"

namespace dentry::builder {

using namespace platform;

namespace {

constexpr int kDateLength = 10;
constexpr int kAmountLength = 11;
constexpr int kBalanceLength = 14;
constexpr int kHundredthsLength = 6;
constexpr int kTaxCodeLength = 3;
// Lists and grids start at this height and grow from it; a list box asks for its own, smaller
// number.
constexpr int kListLines = 10;
constexpr int kListBoxLines = 8;

constexpr FieldType plain(FieldKind kind) {
    return {static_cast<std::uint16_t>(kind)};
}

// Sets the own-storage flag, which plain() alone does not. Items made by columned() or
// customNode() therefore go without it, while storage without a control has it too.
Item field(Shape shape, FieldKind kind, Number id, int length, DWORD style = 0) {
    FieldType type = plain(kind);
    type.set(FieldType::kOwnStorage);
    return Item(Node{.shape = shape, .id = id.value, .style = style, .type = type, .length = length});
}

Item figure(FieldKind kind, Number id, int length) {
    return field(Shape::Edit, kind, id, length, ES_RIGHT);
}

Item tick(Number id, std::string_view text, DWORD style) {
    // The node is copied, not referred to, because the Item that owns it is a temporary and is
    // gone after this line.
    Node node = field(Shape::Tick, FieldKind::CheckMark, id, 1, style).node();
    node.text = text;
    return Item(std::move(node));
}

Item arrangement(Shape shape, std::vector<Items> children) {
    return Item(Node{.shape = shape, .children = std::move(children)});
}

// An arrangement holds a list of lines, even where it has only one. Rows, columns, groups,
// overlays and picture bars are wrapped here so that they can be walked in the same way as forms
// and tables.
Item arrangementOfOneLine(Shape shape, Items items) {
    std::vector<Items> lines;
    lines.push_back(std::move(items));
    return arrangement(shape, std::move(lines));
}

Node columned(Shape shape, FieldKind kind, Number id, std::vector<Column> columns) {
    return {.shape = shape,
            .id = id.value,
            .type = plain(kind),
            .lines = kListLines,
            .growsAcross = true,
            .growsDown = true,
            .columns = std::move(columns)};
}

Node customNode(Number id, std::string_view windowClass, int width, int height) {
    return {.shape = Shape::Custom, .id = id.value, .windowClass = std::string(windowClass), .pixels = {width, height}};
}

}  // namespace

Item label(std::string_view text) {
    // The empty number is id 0, which stands for a label that no handler needs to find.
    return label({}, text);
}
Item label(Number id, std::string_view text) {
    return Item(Node{.shape = Shape::Label, .id = id.value, .text = std::string(text)});
}
Item heading(std::string_view text) {
    return Item(Node{.shape = Shape::Label, .text = std::string(text), .type = plain(FieldKind::Heading)});
}
Item paragraph(std::string_view text, int width) {
    // SS_NOPREFIX makes the static control show "&" as it is, where a label would take it as the
    // mark of a key.
    return Item(Node{.shape = Shape::Paragraph, .text = std::string(text), .style = SS_NOPREFIX, .width = width});
}
Item caption(Number id, int length) {
    // A caption's text comes from storage and may hold an "&" that has to be seen, hence
    // SS_NOPREFIX. The width is given because there is no text yet to take it from.
    return field(Shape::Label, FieldKind::Caption, id, length, SS_NOPREFIX).width(length);
}

Item text(Number id, int length) {
    return field(Shape::Edit, FieldKind::Text, id, length);
}
Item shown(Number id, int length) {
    return text(id, length).readOnly();
}
Item code(Number id, int length) {
    return field(Shape::Edit, FieldKind::Code, id, length, ES_UPPERCASE);
}
Item productCode(Number id, int length) {
    return field(Shape::Edit, FieldKind::ProductCode, id, length, ES_UPPERCASE);
}
Item digits(Number id, int length) {
    return field(Shape::Edit, FieldKind::Digits, id, length);
}
Item date(Number id) {
    return field(Shape::Edit, FieldKind::Date, id, kDateLength);
}
Item amount(Number id) {
    return figure(FieldKind::Amount, id, kAmountLength);
}
Item signedAmount(Number id) {
    return figure(FieldKind::SignedAmount, id, kAmountLength);
}
Item balance(Number id) {
    return figure(FieldKind::Balance, id, kBalanceLength);
}
Item quantity(Number id) {
    return figure(FieldKind::Quantity, id, kAmountLength);
}
Item hours(Number id) {
    return figure(FieldKind::Hours, id, kAmountLength);
}
Item hundredths(Number id) {
    return figure(FieldKind::Hundredths, id, kHundredthsLength);
}
Item integer(Number id, int length) {
    return figure(FieldKind::Integer, id, length);
}
Item longInteger(Number id, int length) {
    return figure(FieldKind::Long, id, length);
}
Item taxCode(Number id) {
    // Has the kind of a quantity but goes through field(), not figure(), so it is not set to the
    // right; its length is 3, where quantity() allows 11.
    return field(Shape::Edit, FieldKind::Quantity, id, kTaxCodeLength);
}
Item yesNo(Number id) {
    return field(Shape::Edit, FieldKind::YesNo, id, 1);
}
Item combo(Number id, int width) {
    // The length is what is stored, and the width what is seen: 1 and 20 by default.
    return field(Shape::Combo, FieldKind::Choice, id, 1).width(width);
}
Item checkBox(Number id, std::string_view text) {
    return tick(id, text, BS_AUTOCHECKBOX);
}
Item radio(Number id, std::string_view text) {
    return tick(id, text, BS_AUTORADIOBUTTON);
}

Item storedAmount(Number id) {
    return field(Shape::Storage, FieldKind::StoredAmount, id, kAmountLength);
}
Item storedText(Number id, int length) {
    return field(Shape::Storage, FieldKind::StoredText, id, length);
}
Item storedInteger(Number id) {
    // For stored numbers the length is their size in bytes, 2 here and 4 for storedLong(), not a
    // count of digits.
    return field(Shape::Storage, FieldKind::StoredInteger, id, sizeof(std::int16_t));
}
Item storedLong(Number id) {
    return field(Shape::Storage, FieldKind::StoredLong, id, sizeof(std::int32_t));
}
Item buffer(Number id, std::size_t bytes) {
    return field(Shape::Storage, FieldKind::RecordBuffer, id, static_cast<int>(bytes));
}

Item button(Number id, std::string_view text) {
    return Item(Node{.shape = Shape::Button, .id = id.value, .text = std::string(text)});
}
Item ok(std::string_view text) {
    return button(IDOK, text);
}
Item cancel(std::string_view text) {
    return button(IDCANCEL, text);
}
Item close() {
    // It has the id IDCANCEL, so whatever answers Cancel answers this as well, and a dialog that
    // has both has two controls with one id.
    return cancel("Close");
}
Item pictureButton(Number id, std::string_view text, std::string_view picture) {
    return Item(Node{
        .shape = Shape::PictureButton, .id = id.value, .text = std::string(text), .picture = std::string(picture)});
}
Item pictureBar(Items buttons) {
    return arrangementOfOneLine(Shape::PictureBar, std::move(buttons));
}

Item listView(Number id, Number rowCallback, std::vector<Column> columns) {
    // The row callback goes in through check(), the same modifier that gives a field its check
    // function. A grid gets none here, and its line check is added by the caller.
    return Item(columned(Shape::ListView, FieldKind::ListView, id, std::move(columns))).check(rowCallback);
}
Item grid(Number id, std::vector<Column> columns) {
    return Item(columned(Shape::Grid, FieldKind::Grid, id, std::move(columns)));
}
Item listBox(Number id, int width) {
    // Has no columns, but still grows both ways like the others made by columned(); only its width
    // and its starting height of 8 lines are its own.
    return Item(columned(Shape::ListBox, FieldKind::ListBox, id, {})).width(width).lines(kListBoxLines);
}

Item picture(Number id, std::string_view name, int width, int height) {
    Node node = customNode(id, kPictureClass, width, height);
    // The name of the picture travels as the control's text, whereas a picture button has a member
    // of its own for it and keeps the text for its words.
    node.text = name;
    return Item(std::move(node)).style(kPictureStretch);
}
Item pictureFile(Number id, int width, int height) {
    return custom(id, kPictureFileClass, width, height);
}
Item sketchPad(Number id, int width, int height) {
    return custom(id, kSketchPadClass, width, height);
}
Item graph(Number id, Number callback, int width, int height) {
    Node node = customNode(id, kGraphControlClass, width, height);
    node.type = plain(FieldKind::Graph);
    // Other custom controls keep their size in pixels; for a graph the width and height are where
    // it starts, and it takes spare room in both directions.
    node.growsAcross = node.growsDown = true;
    return Item(std::move(node)).check(callback);
}
Item custom(Number id, std::string_view windowClass, int width, int height) {
    return Item(customNode(id, windowClass, width, height));
}

Item row(Items items) {
    return arrangementOfOneLine(Shape::Row, std::move(items));
}
Item column(Items items) {
    return arrangementOfOneLine(Shape::Column, std::move(items));
}
Item form(std::vector<Items> lines) {
    return arrangement(Shape::Form, std::move(lines));
}
Item table(std::vector<Items> lines) {
    return arrangement(Shape::Table, std::move(lines));
}
Item group(std::string_view title, const Item& content) {
    // The content becomes the single item of a single line, so several items have to be put in a
    // row, column, form or table before they are grouped.
    Node node = arrangementOfOneLine(Shape::Group, Items(1, content)).node();
    node.text = title;
    return Item(std::move(node));
}
Item overlay(Items alternatives) {
    return arrangementOfOneLine(Shape::Overlay, std::move(alternatives));
}
Item spring() {
    return Item(Node{.shape = Shape::Spring});
}
Item gap() {
    return Item(Node{.shape = Shape::Gap});
}

}  // namespace dentry::builder
