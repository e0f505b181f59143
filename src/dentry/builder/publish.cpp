/*
 * Works out a dialog's plan, reports its faults, and then writes it into a module as a dialog
 * template plus an entry under the dialog's number. The entry holds the template's name and the
 * ids of the tables for controls, messages, commands and look-ups. Building the entry is what
 * publishes those tables: each helper turns nodes into rows of words, stores them under the next
 * free id and hands that id back to whoever refers to it. Inner tables therefore exist before the
 * outer ones that name them, and the entry comes last.
 */
#include "dentry/builder/publish.h"

#include <algorithm>

#include "dentry/builder/look.h"
#include "dentry/builder/plan.h"
#include "dentry/core/resource_types.h"
#include "dentry/core/state.h"
#include "dentry/list/list_view.h"
#include "dentry/services.h"
#include "platform/base/byte_stream.h"
#include "platform/base/modules.h"
#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/window/dialog.h"

using namespace platform;

namespace dentry::builder {

namespace {

// Each dialog has a run of ids to itself for its tables, and another for its headings.
constexpr int kIdsPerDialog = 100;
// Dialog 12 numbers its tables from 1201 and its headings from 31201. Past a hundred of either, it
// would run into those of dialog 13. The tables store ids as 16-bit words, so heading ids must
// stay below 65536, as those of dialog 354, 65401 to 65500, still do.
constexpr int kFirstHeadingId = 30000;

// A cell narrower than these would silently lose digits.
constexpr int kAmountCell = 12;
constexpr int kLongCell = 10;
constexpr int kIntegerCell = 6;

using Row = std::vector<int>;

// A text of length 10 gives 11, whatever its limit. For other kinds a positive limit replaces the
// length: length 6 with limit 8 gives 8, and with limit 0 it gives 6.
int widthOf(const Node& node) {
    return storageOf({node.kind()}) == Storage::Text ? node.length + 1 : node.limit > 0 ? node.limit : node.length;
}

int typeWordOf(const Node& node) {
    const bool recognisedOnlyPlain =
        node.kind() == FieldKind::ListView || node.kind() == FieldKind::Grid || node.kind() == FieldKind::Graph;
    // These kinds go out without any flag or popup bits, even where the node has them set.
    if (recognisedOnlyPlain) return static_cast<int>(node.kind());
    // The popup type is stored as its distance from kNoPopup, above the flags; 0 adds no bits.
    return node.type.word |
           (node.popupType == 0 ? 0 : (node.popupType - FieldType::kNoPopup) << FieldType::kPopupShift);
}

int cellWidthOf(const Node& field) {
    switch (field.kind()) {
        case FieldKind::Amount:
        case FieldKind::SignedAmount:
        case FieldKind::Hours: return kAmountCell;
        // The constant is a floor here: a length of 8 gives 10, one of 14 stays 14. The amounts
        // and hours above take their fixed width whatever the length.
        case FieldKind::Long: return std::max(field.length, kLongCell);
        case FieldKind::Integer:
        case FieldKind::Hundredths: return std::max(field.length, kIntegerCell);
        default: return field.length;
    }
}

ListKind listKindOf(const Node& field) {
    if (field.kind() == FieldKind::Date) return ListKind::Date;
    if (field.kind() == FieldKind::Integer) return ListKind::Integer;
    if (field.kind() == FieldKind::Long) return ListKind::Long;
    // Every kind not picked out above is told apart by its storage alone, so whatever is not
    // stored as text is listed as an amount.
    return storageOf({field.kind()}) == Storage::Text ? ListKind::Text : ListKind::Amount;
}

int totalIdOf(const Node& field) {
    return field.total ? field.total->node().id : 0;
}

// The order in which a grid keeps its columns: the shown ones first.
std::vector<Column> gridOrder(std::vector<Column> columns) {
    // Stable, so both groups keep the order of the description: A, hidden B, C becomes A, C, B.
    // The columns arrive as a copy, which leaves the description untouched.
    std::stable_partition(columns.begin(), columns.end(),
                          [](const Column& each) { return !each.field.node().hidden(); });
    return columns;
}

// Dialogs may be given one name, but each has a template of its own.
std::string freeTemplateName(HINSTANCE module, const Description& description) {
    // Must be asked before this dialog's own template is published, or the name would be found
    // taken by itself. A second dialog named "Entry" with number 12 becomes "Entry12"; the dialog
    // published first keeps the plain name.
    const bool taken = FindResource(module, description.name, RT_DIALOG).has_value();
    return taken ? description.name + std::to_string(description.number) : description.name;
}

// Serves one dialog and one call of publish(): the id counters only go up, and a second call would
// find the dialog's own entry and report it as described twice.
class Publisher {
public:
    Publisher(HINSTANCE module, const Description& description)
        : module_(module),
          description_(description),
          templateName_(freeTemplateName(module, description)),
          plan_(plan(description)),
          lastTableId_(description.number * kIdsPerDialog),
          lastHeadingId_(kFirstHeadingId + description.number * kIdsPerDialog) {}

    void publish() {
        std::vector<std::string> faults = faultsOf(description_, plan_);
        // Has to come before the entry is written below, since it looks for an entry under this
        // same number. Faults are only shown; publishing goes on after them.
        if (FindResource(module_, description_.number, kDialogResource)) faults.push_back("is described twice");
        for (const std::string& fault : faults) {
            DEntryErrorBox(format("Dialog %d: %s", description_.number, fault.c_str()));
        }

        publishResource(module_, templateName_, RT_DIALOG, encodeDialogTemplate(dialogTemplate()));
        publishResource(module_, std::to_string(description_.number), kDialogResource, dialogEntry());
    }

private:
    DWORD windowStyle() const {
        if (description_.kind == Kind::Mdi) return WS_CHILD;
        // One control that follows the dialog's size is enough to give the whole dialog a sizing
        // border.
        const bool sizable = std::any_of(plan_.controls.begin(), plan_.controls.end(),
                                         [](const auto& control) { return control.resize != ResizeCode::Fixed; });
        return WS_POPUP | WS_CAPTION | WS_SYSMENU | (sizable ? WS_THICKFRAME : DS_MODALFRAME);
    }

    bool isLookupButton(int id) const {
        return std::any_of(plan_.lookups.begin(), plan_.lookups.end(),
                           [&](const LookupEntry& lookup) { return lookup.buttonId == id; });
    }

    DialogTemplate dialogTemplate() const {
        DialogTemplate dialog{
            .caption = description_.title, .style = windowStyle(), .cx = plan_.size.cx, .cy = plan_.size.cy};
        if (description_.kind != Kind::Mdi) dialog.className = kFrameworkDialogClass;
        // A default button chosen in the description wins; only without one does the IDOK button
        // become the default, further down.
        const bool defaultChosen = std::any_of(plan_.controls.begin(), plan_.controls.end(), [](const auto& control) {
            return control.node.shape == Shape::Button && control.node.style & BS_DEFPUSHBUTTON;
        });
        bool afterRadio = false;
        for (const auto& [node, place, resize] : plan_.controls) {
            DialogItem item = templateItem(node);
            item.id = node.id;
            item.x = place.left;
            item.y = place.top;
            item.cx = place.width();
            // The item may bring a height of its own, and the larger one counts: 60 from the item
            // against 12 planned gives 60.
            item.cy = std::max(item.cy, place.height());

            // A set of radio buttons is one stop, within which the arrow keys move.
            const bool continuesSet = isRadio(node) && afterRadio && !(item.style & WS_GROUP);
            // Updated only after continuesSet has read it, as it speaks of the previous control.
            // For radio, radio, edit, the first radio opens a group, the second joins it and loses
            // its tab stop, and the edit opens a new group, which ends the set. A radio button
            // with its own WS_GROUP starts another set.
            afterRadio = isRadio(node);
            if (!continuesSet) item.style |= WS_GROUP;
            if (continuesSet || isLookupButton(node.id)) item.style &= ~WS_TABSTOP;
            if (node.shape == Shape::Button && node.id == IDOK && !defaultChosen) item.style |= BS_DEFPUSHBUTTON;
            dialog.items.push_back(std::move(item));
        }
        return dialog;
    }

    std::string dialogEntry() {
        std::string bytes;
        ByteWriter writer(bytes);
        // Ids are handed out in the order of these statements. In dialog 12 with a single list,
        // the list's columns get 1201, the controls 1202 and the messages 1203; an empty table is
        // written as 0 and uses up no id.
        writer.zeroEndedText(templateName_).u16(controlTable());
        writer.u16(handlerTable(kMessagesResource, description_.messages));
        writer.u16(handlerTable(kCommandsResource, description_.commands));
        writer.u16(lookupTable()).u16(description_.type).zeroEndedText(description_.icon);
        // An empty icon name is followed by one extra zero byte, which a reader has to step over
        // before the kind.
        if (description_.icon.empty()) writer.zeros(1);
        writer.u16(static_cast<int>(description_.kind));
        return bytes;
    }

    // Takes the id from its caller, so that two tables of different types can share one. The
    // closing row is brought to the width of the rows, which turns the default into a row of zeros
    // as an end mark. With no rows and no closing row, the resource is empty.
    void writeTable(std::string_view type, int id, const std::vector<Row>& rows, Row closingRow = {}) const {
        std::string bytes;
        ByteWriter writer(bytes);
        for (const Row& row : rows) {
            for (const int word : row) writer.u16(word);
            closingRow.resize(row.size());
        }
        for (const int word : closingRow) writer.u16(word);
        publishResource(module_, std::to_string(id), type, std::move(bytes));
    }

    // Answers with its id; 0 stands for an empty one.
    int addTable(std::string_view type, const std::vector<Row>& rows, Row closingRow = {}) {
        if (rows.empty()) return 0;
        writeTable(type, ++lastTableId_, rows, std::move(closingRow));
        return lastTableId_;
    }

    int addHeading(std::string_view text) {
        publishString(module_, ++lastHeadingId_, text);
        return lastHeadingId_;
    }

    // Record buffers come first, since the fields bound into them look for them as they are set up.
    int controlTable() {
        // A copy, so that the reordering does not touch the description.
        Items storage = description_.storage;
        std::stable_partition(storage.begin(), storage.end(),
                              [](const Item& item) { return item.node().kind() == FieldKind::RecordBuffer; });
        std::vector<Row> rows;
        for (const Item& item : storage) rows.push_back(controlRow(item.node(), ResizeCode::Fixed));
        for (const PlannedControl& control : plan_.controls) rows.push_back(controlRow(control.node, control.resize));
        return addTable(kControlsResource, rows);
    }

    Row controlRow(const Node& node, ResizeCode resize) {
        // The sixth word depends on the shape: a table id for lists and grids, the change
        // procedure for the rest. Building that table publishes it and uses up ids, so this must
        // run once per control.
        const int columnsOrChange = node.shape == Shape::ListView ? listTable(node)
                                    : node.shape == Shape::Grid   ? gridTable(node)
                                                                  : node.change;
        // A grid's check travels in the closing row of its column table instead.
        const int check = node.shape == Shape::Grid ? 0 : node.check;
        int type = typeWordOf(node);
        if (isButton(node) && hasGrid()) type &= ~FieldType::kDisplayOnly;
        return {node.id, type, widthOf(node), node.field, check, columnsOrChange, static_cast<int>(resize)};
    }

    static bool isButton(const Node& node) { return node.shape == Shape::Button || node.shape == Shape::PictureButton; }

    // A cell runs no check when the focus goes to a display-only control, so a greyed button of a grid dialog is
    // only disabled: however a handler enables it later, pressing it checks the cell being typed.
    bool hasGrid() const {
        return std::any_of(plan_.controls.begin(), plan_.controls.end(),
                           [](const PlannedControl& control) { return control.node.shape == Shape::Grid; });
    }

    int listTable(const Node& list) {
        const bool keyChosen = std::any_of(list.columns.begin(), list.columns.end(),
                                           [](const Column& column) { return column.field.node().sortKey; });
        std::vector<Row> rows;
        for (const Column& column : list.columns) {
            const Node& field = column.field.node();
            // Columns marked as sort keys decide. If none is marked, the first column is the key,
            // provided the list is sorted at all; rows is empty only while that first column is
            // handled, so this must be read before the push below.
            const bool sortKey = keyChosen ? field.sortKey : rows.empty() && list.style & kListSorted;
            const int type = static_cast<int>(listKindOf(field)) | (sortKey ? ListColumn::kSorted : 0) |
                             (field.optional || field.hidden() ? ListColumn::kOptional : 0);
            const int width = field.hidden() ? kNeverFits : designWidth(column);
            // The maximum is never less than the width, which also holds for a hidden column at
            // kNeverFits.
            rows.push_back({field.id, type, width, std::max(width, maximumWidth(column)), addHeading(column.heading),
                            totalIdOf(field), field.thenBy});
        }
        return addTable(kListColumnsResource, rows);
    }

    int gridTable(const Node& grid) {
        std::vector<Row> rows;
        std::vector<Row> totals;
        for (const Column& column : gridOrder(grid.columns)) {
            const Node& field = column.field.node();
            // Hiding is left out of the type word because the eighth word carries it, as 1 for a
            // shown column. The ten words here must match the closing row below in number, or
            // writeTable would cut or pad that row.
            rows.push_back({field.id, field.field, typeWordOf(field) & ~FieldType::kHidden, designWidth(column),
                            maximumWidth(column), cellWidthOf(field), field.limit > 0 ? field.limit : field.length,
                            !field.hidden(), addHeading(column.heading), field.check});
            if (field.total) totals.push_back({field.id, totalIdOf(field)});
        }
        // The closing row has 0 for a column id and the grid's own check in the place where the
        // other rows have their column's.
        const int id = addTable(kGridColumnsResource, rows, {0, 0, 0, 0, 0, 0, 0, 0, 0, grid.check});
        // The totals go under the same id as the columns but another resource type, so the one id
        // in the control row leads to both.
        writeTable(kGridTotalsResource, id, totals);
        return id;
    }

    int handlerTable(std::string_view type, const std::vector<Binding>& bindings) {
        std::vector<Row> rows;
        for (const Binding& binding : bindings) rows.push_back({binding.key, binding.function});
        return addTable(type, rows);
    }

    int lookupTable() {
        std::vector<Row> rows;
        for (const LookupEntry& lookup : plan_.lookups)
            rows.push_back({lookup.buttonId, lookup.fieldId, lookup.columnId});
        return addTable(kLookupsResource, rows);
    }

    // A list shows an optional column whenever it has room, which for this width it never has.
    static constexpr int kNeverFits = 9999;

    HINSTANCE module_;
    const Description& description_;
    std::string templateName_;
    Plan plan_;
    // Both counters hold the last id given out, so they are raised before use and the base number
    // itself stays unused.
    int lastTableId_;
    int lastHeadingId_;
};

}  // namespace

void publishDialog(HINSTANCE module, const Dialog& dialog) {
    Publisher(module, dialog.description()).publish();
}

}  // namespace dentry::builder
