// The tax codes, and the one pair of dialogs that keeps departments, currencies and product categories.
#include "app/res/ids/code_lists.h"

#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/choices.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/text_list.h"
#include "app/shell/dialogs/user_settings.h"
#include "app/shell/rules/folders.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// The Edit button and a double click on the list count alike. Both need a current row, so pressing
// Edit with nothing selected opens no dialog and editedRow has a real row to work on.
bool wantsEdit(const Event& event) {
    return (event.id() == id::Edit || isDoubleClick(event, id::List)) && TextList(event.dialog).current();
}

// The row that an edit dialog was opened on.
int editedRow(Form dialog) {
    // The row is not handed over when the edit dialog opens but read from the owner's list each
    // time it is needed, so the selection there must not move while the edit dialog is open. With
    // no selection it falls back to the first row.
    return TextList(dialog.owner()).current().value_or(0);
}

std::string taxRow(int code, const TaxCodeEntry& entry) {
    return format("%d\t%.2f\t    %c\t    %c", code, utils::ROUND(entry.rate), entry.inUse ? 'Y' : 'N',
                  entry.european ? 'Y' : 'N');
}

int SETTAXCODE_INIT(const Event& event) {
    // The dialog works on its own copy in its state. Edits change only that copy, so cancelling
    // leaves the books as they were.
    const TaxCodes& codes = event.dialog.state<TaxCodes>() = books().control.taxCodes;
    std::vector<std::string> rows;
    // Unused codes are listed too, so the row number is the code itself. The edit dialog relies on
    // this when it uses the row as an index.
    for (int code = 0; code < kTaxCodeCount; ++code) rows.push_back(taxRow(code, codes[code]));
    TextList(event.dialog).fill(rows);
    return 1;
}

int SETTAXCODE_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (closesWithoutStaying(dialog, event.id())) dialog.cancel();
    if (wantsEdit(event)) editListRow(dialog, id::List, {Module::Main, dlg::TaxCodeEdit});
    // The books are saved before anything else happens. If that fails, the dialog stays open with
    // the edited copy still in its state, and the open record windows keep their old choices.
    if (event.id() == id::Ok && showOutcome(dialog, saveTaxCodes(books(), dialog.state<TaxCodes>()))) {
        refreshTaxCodeChoices();
        dialog.accept();
    }
    return 0;
}

int DEFTAXCODE_INIT(const Event& event) {
    const Form dialog = event.dialog;
    // Reads the list dialog's copy rather than the books, so a code edited twice before saving
    // shows its first edit.
    const TaxCodeEntry& entry = dialog.owner().state<TaxCodes>()[editedRow(dialog)];
    dialog.set(id::TaxCodeNumber, format("T%d", editedRow(dialog)));
    dialog.set(id::TaxRate, entry.rate.get());
    dialog.set(id::TaxInUse, entry.inUse != 0);
    dialog.set(id::TaxEuropean, entry.european != 0);
    return 1;
}

int DEFTAXCODE_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) dialog.cancel();
    if (event.id() != id::Ok) return 0;

    const int code = editedRow(dialog);
    // A reference into the owner's copy: the assignment below is the whole edit, and setRow then
    // brings the visible row into line with it.
    TaxCodeEntry& entry = dialog.owner().state<TaxCodes>()[code];
    entry = {dialog.amount(id::TaxRate), dialog.checked(id::TaxInUse), dialog.checked(id::TaxEuropean)};
    TextList(dialog.owner()).setRow(code, taxRow(code, entry));
    dialog.accept();
    return 0;
}

struct EditedList {
    CodeList list = CodeList::Departments;
    DialogPlace editDialog;
    // Kept in number order without gaps, since atRow reckons an index from the first number. If
    // the first entry is number 0, row 0 gives 0 + 1 - 0, the second entry; if it is number 1, row
    // 0 gives 0 + 1 - 1, the first.
    std::vector<CodeEntry> entries;

    // Department 0 is not for the user to rename, so every list begins with number 1.
    CodeEntry& atRow(int row) { return entries[row + 1 - entries.front().number]; }
};

// Any dialog number not tested here is taken for the product categories, so a further list needs
// its own line above the last return.
EditedList listOf(int dialog) {
    if (dialog == dlg::Currencies) return {CodeList::Currencies, {Module::Bank, dlg::CurrencyEdit}};
    if (dialog == dlg::Departments) return {CodeList::Departments, {Module::Main, dlg::DepartmentEdit}};
    return {CodeList::ProductCategories, {Module::Stk, dlg::ProductCategoryEdit}};
}

std::string codeRow(const CodeEntry& entry) {
    return std::to_string(entry.number) + "\t" + entry.name + "\t" + entry.country + "\t" + entry.countryCode;
}

int COMMON_INIT(const Event& event) {
    EditedList& edited = event.dialog.state<EditedList>() = listOf(event.dialog.dialogNumber());
    const auto entries = readCodeList(books(), edited.list);
    if (!entries) {
        showOutcome(frame(), readFailure(books(), fileOf(edited.list)));
        // Posted rather than cancelled on the spot, so the dialog closes through its command
        // handler after this function has returned.
        event.dialog.postCommand(id::Cancel);
        return 1;
    }
    edited.entries = *entries;
    std::vector<std::string> rows;
    for (const CodeEntry& entry : edited.entries) {
        // Number 0 is left out of the rows but stays in entries, so that it is written back with
        // the others.
        if (entry.number > 0) rows.push_back(codeRow(entry));
    }
    TextList(event.dialog).fill(rows);
    return 1;
}

void COMMONPOST(Form dialog) {
    const EditedList& edited = dialog.state<EditedList>();
    // Writes the whole list, not just the changed entries. After a failure the dialog stays open
    // and nothing is refreshed.
    if (!showOutcome(dialog, writeCodeList(books(), edited.list, edited.entries))) return;
    refreshChoices(edited.list);
    dialog.accept();
}

int COMMON_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    const DialogPlace editDialog = dialog.state<EditedList>().editDialog;
    if (wantsEdit(event)) editListRow(dialog, id::List, editDialog);
    if (event.id() == id::Ok) COMMONPOST(dialog);
    if (closesWithoutStaying(dialog, event.id())) {
        LoadCriteriaRecords();
        dialog.cancel();
    }
    return 0;
}

int COMMONEDIT_INIT(const Event& event) {
    const Form dialog = event.dialog;
    const CodeEntry& entry = dialog.owner().state<EditedList>().atRow(editedRow(dialog));
    dialog.set(id::Name, entry.name);
    // One handler serves several edit dialogs, and not all need have the country fields.
    if (dialog.has(id::Country)) {
        dialog.set(id::Country, entry.country);
        dialog.set(id::CountryCode, entry.countryCode);
    }
    if (dialog.dialogNumber() == dlg::ProductCategoryEdit) dialog.setTitle("Edit Product Category");
    return 1;
}

int COMMONEDIT_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) dialog.cancel();
    if (event.id() != id::Ok) return 0;

    CodeEntry& entry = dialog.owner().state<EditedList>().atRow(editedRow(dialog));
    entry.name = dialog.text(id::Name);
    // Without these fields the entry keeps the country and code it was read with.
    if (dialog.has(id::Country)) {
        entry.country = dialog.text(id::Country);
        entry.countryCode = dialog.text(id::CountryCode);
    }
    TextList(dialog.owner()).setRow(editedRow(dialog), codeRow(entry));
    dialog.accept();
    return 0;
}

const Handlers kHandlers{
    {Fn::SETTAXCODE_INIT, SETTAXCODE_INIT}, {Fn::SETTAXCODE_COMMAND, SETTAXCODE_COMMAND},
    {Fn::DEFTAXCODE_INIT, DEFTAXCODE_INIT}, {Fn::DEFTAXCODE_COMMAND, DEFTAXCODE_COMMAND},
    {Fn::COMMON_INIT, COMMON_INIT},         {Fn::COMMON_COMMAND, COMMON_COMMAND},
    {Fn::COMMONEDIT_INIT, COMMONEDIT_INIT}, {Fn::COMMONEDIT_COMMAND, COMMONEDIT_COMMAND},
};

}  // namespace
}  // namespace app
