// The tables that tell the framework how to run a dialog, as read from its module's resources.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dentry/callbacks.h"
#include "dentry/core/field_kind.h"
#include "dentry/core/resize.h"
#include "dentry/widgets/pictures.h"

namespace dentry {

enum class WindowKind { Modal, Modeless, Mdi, Unerased };  // the last is modeless, and never erases its background

// A row of a CENTRY, with the field's storage once it is bound.
struct ControlEntry {
    int id = 0;
    FieldType type;
    int width = 0;
    int decimals = 0;
    bool blankWhenZero = false;
    int fieldNumber = 0;
    void* data = nullptr;
    std::vector<std::byte> ownStorage;
    ResizeCode resize = ResizeCode::Fixed;
    int designHeight = 0;        // list views and grids trim themselves to whole rows, so they are resized from this
    bool changedByUser = false;  // a choice or a check mark, since the modify flags were last cleared

    FieldHandler check = nullptr;
    FieldHandler change = nullptr;
    ListItemCallback rowCallback = nullptr;
    ListColumns listColumns;
    GridTable gridTable;
    std::vector<ColumnFooter> gridTotals;  // the controls that are kept under a grid's columns
    GraphCallback graphCallback = nullptr;

    FieldKind kind() const { return type.kind(); }
    FieldFormat format() const { return {kind(), width, decimals, blankWhenZero}; }
};

// A row of a MENTRY, whose key is a message, or of a WENTRY, whose key is a command.
struct HandlerEntry {
    int key = 0;
    FieldHandler handler = nullptr;
};

// A row of a PENTRY.
struct LookupEntry {
    int buttonId = 0;
    int fieldId = 0;
    int columnId = 0;  // when the field is a grid

    bool serves(int field, int column) const { return fieldId == field && columnId == column; }
};

struct DialogTables {
    std::string name;  // of the template
    int popupType = 0;
    std::string iconName;
    WindowKind kind = WindowKind::Modal;
    std::vector<ControlEntry> controls;
    std::vector<HandlerEntry> messages;
    std::vector<HandlerEntry> commands;
    std::vector<LookupEntry> lookups;
};

// Nothing when the module has no such dialog. A missing table is reported, and left empty.
std::optional<DialogTables> readDialogTables(platform::HINSTANCE module, int dialogNumber,
                                             MakeFunctionPtrProc makeFunctionPtr);

}  // namespace dentry
