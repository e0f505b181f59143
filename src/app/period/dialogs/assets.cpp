// The asset register's grid, its valuation window and the printed valuation.

#include "app/period/rules/assets.h"

#include "app/ledgers/rules/row_texts.h"
#include "app/period/rules/asset_report.h"
#include "app/res/ids/period.h"
#include "app/res/texts/period.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/notices.h"
#include "app/shell/dialogs/record_grid.h"
#include "app/shell/dialogs/record_rows.h"
#include "app/shell/dialogs/report_output.h"
#include "dentry/grid/grid.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"

using namespace platform;
using namespace records;

namespace app::period {
namespace {

using namespace dentry;
using namespace id::period;

// Reads a grid line back into a record, the reverse of showAsset. The Charge cell is left out
// because it is worked out from the other fields and is not part of the record.
AssetRecord assetIn(HWND grid) {
    const auto cell = [&](int column) { return FEFGETPTR(grid, column); };
    // A letter that stands for no method becomes straight line here without a word, which is why
    // CHECKDEPRECTYPE has to refuse it beforehand.
    return {.method = methodOf(cell(Method).text()).value_or(DepreciationMethod::StraightLine),
            .description = Name(cell(id::Name).text()),
            .nominal = Code(cell(id::NominalCode).text()),
            .postingsMade = static_cast<Byte>(cell(PostingsMade).number()),
            .cost = cell(Cost).amount(),
            .rate = cell(Rate).amount(),
            .currentValue = cell(CurrentValue).amount(),
            .lastDepreciated = utils::DATESTRINGTONUMBER(cell(id::Date).text())};
}

void showAsset(HWND grid, const AssetRecord& asset) {
    const auto cell = [&](int column) { return FEFGETPTR(grid, column); };
    cell(id::NominalCode).setText(asset.nominal);
    cell(id::Name).setText(asset.description);
    cell(Method).setText(letterOf(asset.method));
    cell(Cost).setAmount(asset.cost);
    cell(Rate).setAmount(asset.rate);
    // The charge is calculated from the record at every showing, so it follows a change of cost,
    // rate, method or value as soon as the line is shown again.
    cell(Charge).setAmount(CalcDepreciation(asset));
    cell(PostingsMade).setNumber(asset.postingsMade);
    cell(id::Date).setText(utils::DATENUMBERTOFULLSTRING(asset.lastDepreciated));
    cell(CurrentValue).setAmount(asset.currentValue);
    FEFUPDATELINE(grid);
}

int DEPREC_INIT(const Event& event) {
    return openOnFile<AssetRecord>(event.dialog, DataFile::Assets, showAsset);
}

bool CHECKDEPVALUE(HWND, HWND grid, int, TypedText text) {
    // The typed text has to be in its cell first, because assetIn reads the cells and would
    // otherwise pick up the old value. The whole line is then shown again from what withinLimits
    // gives back, so an adjusted figure and the new charge appear together. The entry itself is
    // not refused.
    FEFRECORDCELL(grid, text);
    showAsset(grid, withinLimits(assetIn(grid)));
    return true;
}

bool CHECKDEPRECTYPE(HWND dialog, HWND grid, int column, TypedText text) {
    // A known letter goes on to the common check, which records it and works out the charge anew.
    // For any other the cell is not recorded, and false refuses the entry.
    if (methodOf(text.value_or(""))) return CHECKDEPVALUE(dialog, grid, column, text);
    WarningBox(dialog, msg::InvalidType);
    return false;
}

int DEPREC_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (closesWithoutStaying(dialog, event.id())) dialog.cancel();
    if (event.id() != id::Ok) return 1;
    // saveAssets is given both the records as they were when the dialog opened and those now in
    // the grid. The dialog closes on success; after a failure it stays open with the user's
    // entries still in the grid.
    if (showOutcome(dialog, saveAssets(books(), openedFile<AssetRecord>(dialog), recordsInGrid(dialog, assetIn))))
        dialog.accept();
    return 1;
}

RowKind GETASSETITEM(HWND, ListItem item, std::string& text, ListOperation operation, int) {
    // The list asks for its rows one at a time through this callback; recordRow deals with the
    // file and assetRow supplies the text.
    return recordRow<AssetRecord>(DataFile::Assets, item, text, operation, assetRow);
}

// Fills the window when it opens and again whenever ASSETVAL_COMMAND wants it refreshed, so it has
// to set every total and the button anew and not rely on their first state.
int ASSETVAL_INIT(const Event& event) {
    const Form dialog = event.dialog;
    const auto assets = recfile::readAll<AssetRecord>(books()[DataFile::Assets]);
    if (!assets) WarningBox(dialog, msg::ErrorReadingFile, dataFileName(DataFile::Assets));

    // If the file cannot be read, the user has been warned above and the window shows an empty
    // list, zero totals and a disabled print button, so no figures from an earlier filling are
    // left standing.
    const Valuation total = assets ? valuationOf(*assets) : Valuation{};
    listRecords(dialog, id::List, assets ? static_cast<RecordNo>(assets->size()) : 0);
    dialog.set(TotalCost, total.cost);
    dialog.set(TotalDepreciation, total.depreciation());
    dialog.set(TotalValue, total.value);
    dialog.enable(PrintValuation, assets && !assets->empty());
    return 1;
}

int ASSETVAL_COMMAND(const Event& event) {
    const int command = event.id();
    if (command == id::Ok || isCancel(command)) event.dialog.cancel();
    // What the editing dialog returns is not looked at. The figures here are renewed by a refill
    // command or a change notice about the assets.
    if (command == EditAssets) openDialog(Module::Nom, dlg::Depreciation, event.dialog);
    if (command == PrintValuation) openDialog(Module::Nom, dlg::AssetsReport, event.dialog);
    // The event is read as a change notice only after its id has shown that it is one; notices
    // about other ledgers are passed over.
    if (command == id::Refill || (command == id::ChangeNotified && changeOf(event).kind == LedgerType::Assets))
        ASSETVAL_INIT(event);
    return 1;
}

int ASSETREPORT_INIT(const Event& event) {
    HEADER_INIT(event);
    SetOutputButtons(event.dialog);
    return 1;
}

int ASSETREPORT_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) dialog.cancel();
    if (event.id() != id::Ok) return 1;

    // The meter lives inside the callback, so it is gone before closeBehindReport runs. The
    // callback takes the path from printReport and leaves the output defaults unused.
    printReport(dialog, [&](const std::string& path, const OutputDefaults&) {
        MeterProgress meter(dialog, msg::AssetValuation.text, MeterProgress::Cancel::Yes);
        return writeAssetReport(books(), path, meter);
    });
    closeBehindReport(dialog);
    return 1;
}

// The functions above are in an unnamed namespace, so this table is what makes them reachable from
// elsewhere. A new handler has to be entered here as well.
const Handlers kHandlers{
    {Fn::DEPREC_INIT, DEPREC_INIT},           {Fn::DEPREC_COMMAND, DEPREC_COMMAND},
    {Fn::CHECKDEPVALUE, CHECKDEPVALUE},       {Fn::CHECKDEPRECTYPE, CHECKDEPRECTYPE},
    {Fn::ASSETVAL_INIT, ASSETVAL_INIT},       {Fn::ASSETVAL_COMMAND, ASSETVAL_COMMAND},
    {Fn::ASSETREPORT_INIT, ASSETREPORT_INIT}, {Fn::ASSETREPORT_COMMAND, ASSETREPORT_COMMAND},
    {Fn::GETASSETITEM, GETASSETITEM},
};

}  // namespace
}  // namespace app::period
