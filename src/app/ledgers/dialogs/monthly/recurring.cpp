// The grid of recurring entries, and the check of an account's cell that it shares with the other monthly grids.

#include "app/ledgers/rules/monthly/recurring.h"

#include "app/ledgers/rules/batch.h"
#include "app/ledgers/rules/monthly/prepayments.h"
#include "app/ledgers/rules/tax.h"
#include "app/res/ids/money.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/record_grid.h"
#include "app/shell/rules/posting_value.h"
#include "kit/records/effects.h"
#include "kit/utils/dates.h"
#include "platform/base/text.h"
#include "platform/window/input.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using namespace dentry;
using namespace id::recurring;

TransactionType typeIn(HWND grid) {
    return TransactionTypeFromCode(FEFGETPTR(grid, Type).text());
}

// The inverse of setValues, and the callback by which saving reads the lines. It reads the type
// first, because that decides which of the other cells count.
RecurringEntryRecord entryIn(HWND grid) {
    const auto cell = [&](int column) { return FEFGETPTR(grid, column); };
    const bool journal = isJournal(typeIn(grid));
    // A journal has no bank and no tax, so whatever those two cells still show is dropped. A tax
    // code cell that yields no code counts as kZeroRatedTaxCode.
    return {.type = typeIn(grid),
            .nominal = Code(cell(id::NominalCode).text()),
            .bank = Code(journal ? "" : cell(id::BankCode).text()),
            .reference = Code(cell(EntryReference).text()),
            .details = Name(cell(Description).text()),
            .posted = static_cast<Byte>(cell(Posted).number()),
            .net = cell(id::Net).amount(),
            .tax = journal ? 0 : cell(id::Tax).amount(),
            .nextDate = static_cast<std::int16_t>(utils::DATESTRINGTONUMBER(cell(NextDate).text())),
            .taxCode = static_cast<Byte>(taxCodeFrom(cell(id::LineTaxCode).text()).value_or(kZeroRatedTaxCode)),
            .dayOfMonth = static_cast<Byte>(cell(DayOfMonth).number())};
}

// The date is written out as a full string, which entryIn has to be able to turn back into the
// same day number.
void setValues(HWND grid, const RecurringEntryRecord& entry) {
    const auto cell = [&](int column) { return FEFGETPTR(grid, column); };
    cell(Type).setText(TransactionTypeCode(entry.type));
    cell(id::NominalCode).setText(entry.nominal);
    cell(id::BankCode).setText(entry.bank);
    cell(EntryReference).setText(entry.reference);
    cell(Description).setText(entry.details);
    cell(NextDate).setText(utils::DATENUMBERTOFULLSTRING(entry.nextDate));
    cell(id::Net).setAmount(entry.net);
    cell(id::LineTaxCode).setText(taxCodeText(entry.taxCode));
    cell(id::Tax).setAmount(entry.tax);
    cell(Posted).setNumber(entry.posted);
    cell(DayOfMonth).setNumber(entry.dayOfMonth);
}

void showEntry(HWND grid, const RecurringEntryRecord& entry) {
    setValues(grid, entry);
    FEFUPDATELINE(grid);
    FEFSHOWCELL(grid);
}

// Works out the tax afresh from the net and the tax code, replacing any amount typed by hand. The
// entry is taken by value, so the caller's copy keeps its old tax.
void showWithItsTax(HWND grid, RecurringEntryRecord entry) {
    entry.tax = isJournal(entry.type) ? 0 : taxOn(books().control, entry.net, entry.taxCode);
    showEntry(grid, entry);
}

bool CHECKTRANTYPE(HWND, HWND grid, int, TypedText text) {
    // Checked before FEFRECORDCELL, so a type that cannot recur never gets into the line.
    if (!canRecur(TransactionTypeFromCode(trimmed(text.value_or(""))))) {
        ErrorBox(msg::InvalidTransactionType);
        return false;
    }
    FEFRECORDCELL(grid, text);
    RecurringEntryRecord entry = entryIn(grid);
    // A new type replaces the tax code, even one the user had chosen: journals get
    // kOutsideVatTaxCode, other types the company's default. The tax follows from that code, so
    // this comes before showWithItsTax.
    entry.taxCode = isJournal(entry.type) ? kOutsideVatTaxCode : defaultsFor(books().company, entry.type).taxCode.get();
    showWithItsTax(grid, entry);
    return true;
}

// Records the cell and then recalculates the tax. CHECKRECTAXCODE ends here as well, since a new
// code changes the tax in the same way as a new net.
bool CHECKRECNETVALUE(HWND, HWND grid, int, TypedText text) {
    FEFRECORDCELL(grid, text);
    showWithItsTax(grid, entryIn(grid));
    return true;
}

bool CHECKRECTAXCODE(HWND dialog, HWND grid, int column, TypedText text) {
    const std::string_view typed = trimmed(text.value_or(""));
    // An unknown code returns false before anything is recorded. An empty one is let through.
    return (typed.empty() || taxCodeFrom(typed)) && CHECKRECNETVALUE(dialog, grid, column, text);
}

// Shows the line without recalculating, so a typed tax stays until the net, the tax code or the
// type is next changed. On a journal entryIn turns it back into 0.
bool CHECKRECTAXVALUE(HWND, HWND grid, int, TypedText text) {
    FEFRECORDCELL(grid, text);
    showEntry(grid, entryIn(grid));
    return true;
}

// The type matters only in the recurring grid, and typeIn is called only there, because it reads
// that grid's Type column. The other grids ask only whether the account may be charged.
Outcome checkNominalCell(Form dialog, HWND grid, std::string_view code) {
    if (dialog.dialogNumber() != dlg::Recurring) return checkChargeAccount(books(), code);
    return checkRecurringAccount(books(), typeIn(grid), code);
}

bool CHECKNOMACCOUNT(HWND dialog, HWND grid, int column, TypedText text) {
    const LedgerType ledger = column == id::BankCode ? LedgerType::Bank : LedgerType::Nominal;
    // A journal takes no bank, so typed text is wiped and the cell accepted without a search.
    if (ledger == LedgerType::Bank && isJournal(typeIn(grid))) {
        FEFSETEDITTEXT(grid, "");
        return true;
    }
    std::optional<std::string> code(trimmedRight(text.value_or("")));
    // A code that is not on file opens the finder with what was typed. If the finder yields no
    // code, the cell is refused below.
    if (!FINDACCOUNT(books().files, ledger, *code)) code = chooseFromFinder(dialog, ledger, *code);

    // For a bank it is enough that the account was found or chosen. A nominal account must also
    // suit the grid, and showOutcome reports why it does not.
    const bool accepted =
        code && (ledger == LedgerType::Bank || showOutcome(dialog, checkNominalCell(dialog, grid, *code)));
    FEFSETEDITTEXT(grid, accepted ? *code : "");
    return accepted;
}

int RECURRING_INIT(const Event& event) {
    return openOnFile<RecurringEntryRecord>(event.dialog, DataFile::Recurring, setValues);
}

// Reads the entries from the books and not from the grid, so the file must have been written
// first. The general outcome is shown before the warnings, which follow one by one.
void postWhatIsDue(Form dialog) {
    const WaitCursor wait;
    const std::vector<Outcome> warnings = PostDueRecurringEntries(books(), utils::GETSYSTEMDATE());
    showOutcome(dialog, done());
    for (const Outcome& warning : warnings) showOutcome(dialog, warning);
}

int RECURRING_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (closesWithoutStaying(dialog, event.id())) dialog.cancel();
    if (event.id() != id::Save && event.id() != id::Post) return 1;

    // Save and Post both write the file. If that fails, nothing is posted and the dialog stays
    // open.
    const Outcome saved =
        WriteRecurringFile(books(), openedFile<RecurringEntryRecord>(dialog), recordsInGrid(dialog, entryIn));
    if (!showOutcome(dialog, saved)) return 1;
    if (event.id() == id::Post) postWhatIsDue(dialog);
    // Warnings from the posting do not keep the dialog open, since the entries themselves are
    // already saved.
    dialog.accept();
    return 1;
}

const Handlers kHandlers{{Fn::RECURRING_INIT, RECURRING_INIT},   {Fn::RECURRING_COMMAND, RECURRING_COMMAND},
                         {Fn::CHECKTRANTYPE, CHECKTRANTYPE},     {Fn::CHECKRECNETVALUE, CHECKRECNETVALUE},
                         {Fn::CHECKRECTAXCODE, CHECKRECTAXCODE}, {Fn::CHECKRECTAXVALUE, CHECKRECTAXVALUE},
                         {Fn::CHECKNOMACCOUNT, CHECKNOMACCOUNT}};

}  // namespace
}  // namespace app
