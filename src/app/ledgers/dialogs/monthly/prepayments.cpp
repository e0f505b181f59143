// The grids of prepayments and of accruals.

#include "app/ledgers/rules/monthly/prepayments.h"

#include "app/res/ids/money.h"
#include "app/res/texts/money.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/record_grid.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using namespace dentry;
using namespace id::spread;

// The same handlers serve both grids, so the dialog number picks the file. Any number but that of
// Prepayments means accruals.
DataFile fileOf(Form dialog) {
    return dialog.dialogNumber() == dlg::Prepayments ? DataFile::Prepayments : DataFile::Accruals;
}

// Builds the record from the cells of the grid's current line. Saving uses it too, as the callback
// of recordsInGrid, so a field left out here would be missing from the file. Monthly is not read,
// since setValues works it out.
PrepayAccrualRecord entryIn(HWND grid) {
    const auto cell = [&](int column) { return FEFGETPTR(grid, column); };
    return {.details = Name(cell(Description).text()),
            .nominal = Code(cell(id::NominalCode).text()),
            .value = cell(Value).amount(),
            .months = static_cast<std::int16_t>(cell(Months).number()),
            .monthsPosted = static_cast<std::int16_t>(cell(MonthsPosted).number())};
}

// Used both to fill the grid on opening and to write a line back after a check. Monthly comes from
// the entry itself, so it cannot drift from the value and the months.
void setValues(HWND grid, const PrepayAccrualRecord& entry) {
    const auto cell = [&](int column) { return FEFGETPTR(grid, column); };
    cell(id::NominalCode).setText(entry.nominal);
    cell(Description).setText(entry.details);
    cell(Value).setAmount(entry.value);
    cell(Months).setNumber(entry.months);
    cell(MonthsPosted).setNumber(entry.monthsPosted);
    cell(Monthly).setAmount(monthlyPart(entry));
}

int PREPAY_INIT(const Event& event) {
    return openOnFile<PrepayAccrualRecord>(event.dialog, fileOf(event.dialog), setValues);
}

// An entry that has run its course starts again when it is changed.
bool CHECKPREVALUE(HWND dialog, HWND grid, int, TypedText text) {
    PrepayAccrualRecord entry = entryIn(grid);
    std::optional<Msg> objection;
    // The test reads the line before the typed text is recorded. A partly posted entry is
    // therefore written back below just as it was.
    if (isPartlyPosted(entry)) {
        objection = msg::EntryPartlyPosted;
    } else {
        // The typed text has to be in the cell before the second entryIn, which would otherwise
        // return the old line.
        FEFRECORDCELL(grid, text);
        entry = entryIn(grid);
        entry.monthsPosted = 0;
        // Zero months passes, so a line can be filled in cell by cell. A length that is refused
        // becomes 0 and the other cells stay.
        if (entry.months != 0 && !isSpreadLength(entry.months)) {
            objection = msg::MonthsOutOfRange;
            entry.months = 0;
        }
    }
    // Done for accepted and refused input alike, so that Monthly matches the months now in the
    // line.
    setValues(grid, entry);
    FEFUPDATELINE(grid);
    FEFSHOWCELL(grid);
    if (objection) WarningBox(dialog, *objection);
    return !objection;
}

// Only the deletion of a partly posted line is questioned, and any answer but Yes gives false.
bool PREPAY_FUNCTIONKEY(HWND dialog, HWND grid, LineEvent event) {
    if (event != LineEvent::Delete || !isPartlyPosted(entryIn(grid))) return true;
    return showBox(dialog, msg::AskDeletePartlyPosted.text, msg::NoText, MB_ICONSTOP | MB_YESNO) == IDYES;
}

int PREPAY_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (closesWithoutStaying(dialog, event.id())) dialog.cancel();
    if (event.id() != id::Ok) return 1;
    const Outcome saved = savePrepayments(books(), fileOf(dialog), openedFile<PrepayAccrualRecord>(dialog),
                                          recordsInGrid(dialog, entryIn));
    // The dialog closes only if showOutcome returns true. After a refusal the grid stays open with
    // its lines for correction.
    if (showOutcome(dialog, saved)) dialog.accept();
    return 1;
}

const Handlers kHandlers{{Fn::PREPAY_INIT, PREPAY_INIT},
                         {Fn::PREPAY_COMMAND, PREPAY_COMMAND},
                         {Fn::CHECKPREVALUE, CHECKPREVALUE},
                         {Fn::PREPAY_FUNCTIONKEY, PREPAY_FUNCTIONKEY}};

}  // namespace
}  // namespace app
