#include "dentry/core/tables.h"

#include <array>

#include "dentry/core/resource_types.h"
#include "dentry/services.h"
#include "platform/base/byte_stream.h"
#include "platform/base/modules.h"
#include "platform/base/text.h"

using namespace platform;

namespace dentry {

namespace {

template <std::size_t Words>
struct Table {
    using Row = std::array<int, Words>;
    std::vector<Row> rows;
    Row closingRow{};
};

template <std::size_t Words>
Table<Words> parseTable(std::string_view bytes) {
    Table<Words> table;
    for (ByteReader reader(bytes);; table.rows.push_back(table.closingRow)) {
        for (int& word : table.closingRow) word = reader.u16();
        if (table.closingRow.front() == 0) return table;
    }
}

class TableReader {
public:
    TableReader(HINSTANCE module, MakeFunctionPtrProc makeFunctionPtr)
        : module_(module), makeFunctionPtr_(makeFunctionPtr) {}

    std::vector<ControlEntry> controls(int tableId) const {
        std::vector<ControlEntry> entries;
        for (const auto& [id, type, width, field, check, change, resize] :
             read<7>(kControlsResource, tableId, "CEntry").rows) {
            entries.push_back({.id = id,
                               .type = {static_cast<std::uint16_t>(type)},
                               .width = width,
                               .fieldNumber = field,
                               .resize = static_cast<ResizeCode>(resize)});
            bindFunctions(entries.back(), check, change);
        }
        return entries;
    }

    std::vector<HandlerEntry> handlers(std::string_view type, int tableId, const char* name) const {
        std::vector<HandlerEntry> entries;
        for (const auto& [key, number] : read<2>(type, tableId, name).rows) {
            entries.push_back({key, function<FieldHandler>(number)});
        }
        return entries;
    }

    std::vector<LookupEntry> lookups(int tableId) const {
        std::vector<LookupEntry> entries;
        for (const auto& [button, field, column] : read<3>(kLookupsResource, tableId, "PEntry").rows) {
            entries.push_back({button, field, column});
        }
        return entries;
    }

private:
    template <std::size_t Words>
    Table<Words> read(std::string_view type, int tableId, const char* name) const {
        if (tableId == 0) return {};
        const std::optional<std::string_view> bytes = FindResource(module_, tableId, type);
        if (!bytes) DEntryErrorBox(format("Can't Load DEntry Resource Data\n%s No=%d", name, tableId));
        return parseTable<Words>(bytes.value_or(""));
    }

    // A function of another sort than its place calls for is signalled, and left out.
    template <class Sort>
    Sort function(int number) const {
        const Function found = number != 0 && makeFunctionPtr_ ? makeFunctionPtr_(number) : Function();
        if (const Sort* address = std::get_if<Sort>(&found)) return *address;
        if (!std::holds_alternative<std::monostate>(found)) JUX();
        return nullptr;
    }

    void bindFunctions(ControlEntry& entry, int check, int change) const {
        if (entry.type.isExactly(FieldKind::ListView)) {
            entry.rowCallback = function<ListItemCallback>(check);
            entry.listColumns = listColumns(change);
        } else if (entry.type.isExactly(FieldKind::Grid)) {
            entry.gridTable = gridTable(change);
            entry.gridTotals = gridTotals(change);
        } else if (entry.type.isExactly(FieldKind::Graph)) {
            entry.graphCallback = function<GraphCallback>(check);
        } else {
            entry.check = function<FieldHandler>(check);
            entry.change = function<FieldHandler>(change);
        }
    }

    ListColumns listColumns(int tableId) const {
        ListColumns columns;
        for (const auto& [id, type, width, maximum, heading, footer, thenBy] :
             read<7>(kListColumnsResource, tableId, "ListViewEntry").rows) {
            columns.push_back({id, type, width, maximum, LoadString(module_, heading), footer, thenBy});
        }
        return columns;
    }

    GridTable gridTable(int tableId) const {
        const Table<10> table = read<10>(kGridColumnsResource, tableId, "FEFEntry");
        GridTable grid{.lineCheck = function<GridLineCheck>(table.closingRow.back())};
        for (const auto& [id, field, type, width, maximum, storage, limit, shown, heading, check] : table.rows) {
            grid.columns.push_back({id, field, type, width, maximum, storage, limit, shown != 0,
                                    LoadString(module_, heading), function<GridColumnCheck>(check)});
        }
        return grid;
    }

    std::vector<ColumnFooter> gridTotals(int tableId) const {
        std::vector<ColumnFooter> totals;
        const std::string_view bytes = FindResource(module_, tableId, kGridTotalsResource).value_or("");
        for (const auto& [column, control] : parseTable<2>(bytes).rows) totals.push_back({column, control});
        return totals;
    }

    HINSTANCE module_;
    MakeFunctionPtrProc makeFunctionPtr_;
};

}  // namespace

std::optional<DialogTables> readDialogTables(HINSTANCE module, int dialogNumber, MakeFunctionPtrProc makeFunctionPtr) {
    const std::optional<std::string_view> bytes = FindResource(module, dialogNumber, kDialogResource);
    if (!bytes) return std::nullopt;

    const TableReader tables(module, makeFunctionPtr);
    ByteReader reader(*bytes);
    DialogTables dialog;
    dialog.name = reader.zeroEndedText();
    dialog.controls = tables.controls(reader.u16());
    dialog.messages = tables.handlers(kMessagesResource, reader.u16(), "MEntry");
    dialog.commands = tables.handlers(kCommandsResource, reader.u16(), "WEntry");
    dialog.lookups = tables.lookups(reader.u16());
    dialog.popupType = reader.u16();
    dialog.iconName = reader.zeroEndedText();
    if (dialog.iconName.empty()) reader.skip(1);  // no icon is a whole word of 0
    dialog.kind = static_cast<WindowKind>(reader.u16());
    return dialog;
}

}  // namespace dentry
