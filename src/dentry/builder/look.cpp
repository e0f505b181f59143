#include "dentry/builder/look.h"

#include <algorithm>

#include "dentry/grid/grid.h"
#include "dentry/list/list_view.h"
#include "dentry/widgets/bitmap_button.h"
#include "dentry/widgets/table_metrics.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static.h"
#include "platform/draw/objects.h"
#include "platform/draw/text_out.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

namespace dentry::builder {

using namespace platform;

namespace {

// In dialog units.
constexpr int kCharacter = 4;
constexpr int kWideCharacter = 5;  // what a short text needs, whose letters may all be capitals
constexpr int kTextLine = 8;
constexpr int kTextSlack = 2;
constexpr int kFieldPadding = 10;
constexpr int kShortField = 56;  // codes, dates and amounts share one width
constexpr int kWideField = 80;
constexpr int kComboArrow = 12;
constexpr int kDropDownHeight = 100;
constexpr int kTickBox = 15;
constexpr int kTickHeight = 10;
constexpr int kButtonWidth = 48;
constexpr int kButtonPadding = 12;
constexpr int kButtonPicture = 14;
constexpr SIZE kPictureButton{40, 29};
constexpr int kPictureButtonPadding = 8;

// In pixels.
constexpr int kListBoxRow = 19;
constexpr int kListBoxBorders = 4;

// In characters.
constexpr int kShortText = 12;
constexpr int kCodeLength = 6;
constexpr int kLongestField = 50;
constexpr int kLongestColumn = 24;
constexpr int kDateColumn = 8;
constexpr int kAmountColumn = 11;  // which makes its total as wide as any other amount field
constexpr int kUnlimited = 200;

constexpr int dividedUp(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

constexpr SIZE toUnits(SIZE pixels) {
    return {dividedUp(pixels.cx * 4, GetDialogBaseUnits().cx), dividedUp(pixels.cy * 8, GetDialogBaseUnits().cy)};
}

constexpr int toPixels(int unitsAcross) {
    return unitsAcross * GetDialogBaseUnits().cx / 4;
}

// Bold type is about a seventh wider.
constexpr int inBold(int width) {
    return width + width / 7;
}

SIZE textPixels(std::string_view text, int wrapAt, UINT format) {
    const ClientDC dc;
    const Selected font(dc, GetDialogFont());
    return measureText(dc, text, wrapAt, format);
}

SIZE labelSize(const Node& node) {
    const SIZE text = toUnits(textPixels(node.text, 0, node.style & SS_NOPREFIX ? DT_NOPREFIX : DT_LEFT));
    const int natural = (node.kind() == FieldKind::Heading ? inBold(text.cx) : text.cx) + kTextSlack;
    return {node.width > 0 ? node.width * kCharacter + kTextSlack : natural,
            std::max({kFieldHeight, text.cy, node.lines * kTextLine})};
}

SIZE paragraphSize(const Node& node) {
    const int width = node.width * kCharacter;
    const SIZE text = toUnits(textPixels(node.text, toPixels(width - kTextSlack), DT_WORDBREAK | DT_NOPREFIX));
    return {width, std::max(text.cy + 1, node.lines * kTextLine)};
}

// Fields of nearly the short width get exactly that.
int snapped(int width) {
    return width >= kShortField * 2 / 3 && width <= kShortField + kCharacter ? kShortField : width;
}

int editWidth(const Node& node) {
    if (node.width > 0) return node.width * kCharacter + kFieldPadding;

    const bool isText = storageOf({node.kind()}) == Storage::Text && node.kind() != FieldKind::Date;
    const int each = isText && node.length <= kShortText ? kWideCharacter : kCharacter;
    return snapped(std::min(node.length, kLongestField) * each + kFieldPadding);
}

SIZE buttonSize(const Node& node) {
    const int text = std::max(textWidth(node.text), node.width * kCharacter);
    if (node.shape == Shape::Button) return {std::max(text + kButtonPadding, kButtonWidth), kButtonHeight};
    if (node.style & kButtonWide)
        return {std::max(text + kButtonPadding + kButtonPicture, kButtonWidth), kButtonHeight};
    return {std::max(text + kPictureButtonPadding, kPictureButton.cx), kPictureButton.cy};
}

SIZE columnsSize(const Node& node) {
    int width = 2 * kTableBorder + kTableScrollBar;
    for (const Column& column : node.columns) {
        const Node& field = column.field.node();
        if (!field.hidden() && !field.optional) width += designWidth(column) * kTableCharacter + 2 * kCellInset;
    }
    const int row = node.shape == Shape::Grid ? kGridRow : kListRow;
    const SIZE size = toUnits({width, 2 * kTableBorder + kTableHeading + node.lines * row});
    return {std::max(size.cx, node.width * kCharacter), size.cy};
}

DialogItem editItem(const Node& node) {
    const DWORD scrolling = node.lines > 1 ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : ES_AUTOHSCROLL;
    return {.className = "Edit", .style = WS_TABSTOP | WS_BORDER | scrolling};
}

DialogItem classAndStyle(const Node& node) {
    switch (node.shape) {
        case Shape::Edit: return editItem(node);
        case Shape::Combo:
            return {
                .className = "ComboBox", .style = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, .cy = kDropDownHeight};
        case Shape::Tick:
        case Shape::Button: return {.className = "Button", .style = WS_TABSTOP};
        case Shape::Group: return {.className = "Button", .style = BS_GROUPBOX};
        case Shape::PictureButton: return {.className = std::string(kBitmapButtonClass), .style = WS_TABSTOP};
        case Shape::ListBox:
            return {.className = "ListBox",
                    .style = WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_USETABSTOPS};
        case Shape::ListView: return {.className = std::string(kListViewClass), .style = WS_TABSTOP};
        case Shape::Grid: return {.className = std::string(kGridClass), .style = WS_TABSTOP};
        case Shape::Custom: return {.className = node.windowClass, .style = 0};
        default: return {.className = "Static", .style = SS_LEFT};
    }
}

}  // namespace

int textWidth(std::string_view text) {
    return toUnits(textPixels(text, 0, DT_SINGLELINE)).cx;
}

SIZE sizeOf(const Node& node) {
    switch (node.shape) {
        case Shape::Label: return labelSize(node);
        case Shape::Paragraph: return paragraphSize(node);
        case Shape::Edit: return {editWidth(node), kFieldHeight + std::max(node.lines - 1, 0) * kTextLine};
        case Shape::Combo:
            return {snapped(std::max(node.width * kCharacter + kFieldPadding, 2 * kComboArrow)), kFieldHeight};
        case Shape::Tick: return {std::max(textWidth(node.text), node.width * kCharacter) + kTickBox, kTickHeight};
        case Shape::Button:
        case Shape::PictureButton: return buttonSize(node);
        case Shape::ListBox:
            return {node.width * kCharacter + kFieldPadding,
                    toUnits({0, node.lines * kListBoxRow + kListBoxBorders}).cy};
        case Shape::ListView:
        case Shape::Grid: return columnsSize(node);
        case Shape::Custom: return toUnits(node.pixels);
        default: return {};
    }
}

int giveOf(const Node& node) {
    const int width = node.shape == Shape::Edit || node.shape == Shape::Combo ? sizeOf(node).cx : 0;
    return width >= kWideField ? width / 2 : 0;
}

DialogItem templateItem(const Node& node) {
    DialogItem item = classAndStyle(node);
    item.text = node.picture.empty() ? node.text : node.text + ',' + node.picture;
    item.style |= node.style;
    if (!node.hidden()) item.style |= WS_VISIBLE;
    if (node.displayOnly()) item.style |= WS_DISABLED;
    return item;
}

int designWidth(const Column& column) {
    const Node& field = column.field.node();
    int width = std::min(field.length, kLongestColumn);
    if (field.kind() == FieldKind::Date) width = kDateColumn;
    if (storageOf({field.kind()}) == Storage::Text && width <= kCodeLength)
        width = dividedUp(width * kWideCharacter, kCharacter);
    if (storageOf({field.kind()}) == Storage::Double) width = std::min(width, kAmountColumn);
    if (field.width > 0) width = field.width;
    return std::max(width, dividedUp(toPixels(inBold(textWidth(column.heading))), kTableCharacter));
}

int maximumWidth(const Column& column) {
    const Node& field = column.field.node();
    if (field.maximumWidth > 0) return std::max(field.maximumWidth, designWidth(column));
    const bool longText = storageOf({field.kind()}) == Storage::Text && field.length > kShortText;
    if (field.growsAcross || longText) return kUnlimited;
    // Amounts keep their width, and so stay in line with the fields beneath them.
    const bool isAmount = storageOf({field.kind()}) == Storage::Double;
    return isAmount ? designWidth(column) : designWidth(column) + designWidth(column) / 2;
}

bool isRadio(const Node& node) {
    return node.shape == Shape::Tick && (node.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

}  // namespace dentry::builder
