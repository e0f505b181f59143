// The Financials window, and the categories that lay out its statements.
#include <numeric>

#include "app/res/ids/code_lists.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/programs.h"
#include "app/shell/dialogs/user_settings.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "dentry/fields.h"
#include "dentry/list/list_view.h"
#include "kit/recfile/replacement.h"
#include "platform/base/text.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using dentry::ListView;
using Categories = std::array<CategoryRecord, kCategoryCount>;

// A row's position in kButtons is also the screen number its right is checked under.
struct FinancialsButton {
    int button;
    DialogPlace target;
};

// In the order of the module's screens.
constexpr FinancialsButton kButtons[] = {
    {id::OpenTrialBalance, {Module::Fin, dlg::TrialBalance}},
    {id::OpenProfitAndLoss, {Module::Fin, dlg::ProfitAndLoss}},
    {id::OpenBalanceSheet, {Module::Fin, dlg::BalanceSheet}},
    {id::OpenBudget, {Module::Fin, dlg::BudgetReport}},
    {id::OpenCategories, {Module::Fin, dlg::Categories}},
    {id::OpenVatReturn, {Module::Fin, dlg::VatReturn}},
    {id::OpenPriorYear, {Module::Fin, dlg::PriorYearReport}},
    {id::OpenAssets, {Module::Nom, dlg::Assets}},
};

// The screen is an index into kButtons: 0 is the trial balance, 5 the VAT return. Moving or
// inserting a row there changes which right guards each button after it.
bool mayOpen(int screen) {
    return hasRight(LoggedOnUser().rights, {RightsModule::Financials, screen});
}

int FINANCIAL_INIT(const Event& event) {
    int screen = 0;
    for (const FinancialsButton& each : kButtons) event.dialog.enable(each.button, mayOpen(screen++));
    return 1;
}

int FINANCIAL_COMMAND(const Event& event) {
    if (isCancel(event.id()) || event.id() == id::CloseFinancials) event.dialog.cancel();
    for (int screen = 0; screen < std::ssize(kButtons); ++screen) {
        const auto& [button, target] = kButtons[screen];
        // The right is checked again here, so a command for a button that FINANCIAL_INIT disabled
        // opens nothing.
        if (event.id() == button && mayOpen(screen)) openDialogThenProgram(target.module, target.dialog, event.dialog);
    }
    return 0;
}

// What the categories dialog keeps besides its working copy of the categories. Only its Save stores either.
struct Layout {
    std::array<Name, kCategoryGroupCount> titles;
    // Index into titles of the group now listed; the title dialog edits this one.
    int group = 0;
};

// Gives a reference to the dialog's own working copy, so whatever is written through it shows in
// the list and is stored by saveCategories.
Categories& categoriesIn(Form dialog) {
    return dialog.record<Categories>(id::CategoryTable);
}

// The dialog must have a selected row.
CategoryRecord& selectedCategory(Form dialog) {
    const ListView list(dialog, id::List);
    // List items are category numbers counted from 1, and the array counts from 0: item 1 is
    // element 0.
    return categoriesIn(dialog)[list.item(*list.current()) - 1];
}

// Supplies the list with one row's text on demand: name, lowest and highest code, parted by tabs.
// Numbers outside 1 to kCategoryCount give no row, which also keeps the index within the array.
dentry::RowKind GETCATEGORYITEM(HWND dialog, dentry::ListItem item, std::string& text, dentry::ListOperation operation,
                                int /*row*/) {
    // Operations other than a fetch are answered without touching the text.
    if (operation != dentry::ListOperation::Fetch) return dentry::RowKind::Cells;
    if (item < 1 || item > kCategoryCount) return dentry::RowKind::None;
    const CategoryRecord& category = categoriesIn(dialog)[item - 1];
    text = category.name.str() + "\t" + category.lowest.str() + "\t" + category.highest.str();
    return dentry::RowKind::Cells;
}

void showGroup(Form dialog, int group) {
    // Remembered for editedTitle, which has no other way to know which group is on show.
    dialog.state<Layout>().group = group;
    const CategoryRange range = categoriesOf(static_cast<CategoryGroup>(group));
    // Both ends of the range belong to the group, hence the 1: a range of 11 to 15 makes five
    // items, which iota numbers 11, 12, 13, 14 and 15.
    std::vector<dentry::ListItem> items(range.last - range.first + 1);
    std::iota(items.begin(), items.end(), range.first);
    const ListView list(dialog, id::List);
    list.fill(items);
    list.setCurrent(0);
}

// Relies on the option buttons having consecutive numbers from id::FirstOption, in the order of
// the titles. CATEGORY_FUNC relies on the same when it turns a button into a group.
void showTitles(Form dialog) {
    int button = id::FirstOption;
    for (const Name& title : dialog.state<Layout>().titles) dialog.setCaption(button++, asCaption(title.str()));
}

void openCategories(Form dialog) {
    if (!readRecords(books()[DataFile::Categories], 1, kCategoryCount, categoriesIn(dialog).data())) {
        showOutcome(frame(), readFailure(books(), DataFile::Categories));
        // Posted, not carried out at once, so that the dialog finishes its initialisation before
        // it closes.
        return dialog.postCommand(id::Cancel);
    }
    // The titles are copied from the company settings in memory, so renaming a group changes
    // nothing there until the save.
    dialog.state<Layout>().titles = books().company.groupTitles;
    showTitles(dialog);
    dialog.set(id::FirstOption, true);
    showGroup(dialog, 0);
    dialog.focus(id::FirstOption);
}

// Stores the categories and the titles under one action. The commit comes last and only when both
// have succeeded; every earlier return leaves the action uncommitted.
Outcome saveCategories(Form dialog) {
    const Categories& edited = categoriesIn(dialog);
    recfile::Action action(books().files);
    if (!action) return refusalOf(action);
    if (!replaceAll(books()[DataFile::Categories], std::vector(edited.begin(), edited.end()))) {
        return writeFailure(books(), DataFile::Categories);
    }
    // The titles belong to the company settings and not to the categories file, so they go through
    // changeSettings.
    const Outcome saved = changeSettings([dialog] { books().company.groupTitles = dialog.state<Layout>().titles; });
    if (saved && !action.commit()) return failed(msg::ChangeNotStored);
    return saved;
}

void editCategory(Form dialog) {
    const ListView list(dialog, id::List);
    // Without a selected row the edit dialog must not open, since selectedCategory dereferences
    // the current item.
    if (list.current()) editListRow(dialog, id::List, {Module::Nom, dlg::CategoryEdit});
    list.refresh();
}

// Gets the dialog's initialisation as well as its commands, unlike the handlers that come in pairs
// of INIT and COMMAND.
int CATEGORY_FUNC(const Event& event) {
    const Form dialog = event.dialog;
    if (event.message == WM_INITDIALOG) {
        openCategories(dialog);
        // Zero tells Windows to leave the focus where openCategories has put it.
        return 0;
    }
    const int command = isDoubleClick(event, id::List) ? id::Edit : event.id();
    // With id::FirstOption as 100, command 102 shows group 2. Commands outside the range of groups
    // pass on to the switch.
    if (const int group = command - id::FirstOption; group >= 0 && group < kCategoryGroupCount)
        showGroup(dialog, group);
    switch (command) {
        // Ok edits the selected row and does not close the dialog; saving and closing is the work
        // of id::Post.
        case id::Ok:
        case id::Edit: editCategory(dialog); break;
        case id::RenameGroup: openDialog(Module::Fin, dlg::CategoryTitle, dialog); break;
        case id::TestCategories: openDialogThenProgram(Module::Fin, dlg::ChartFormats, dialog); break;
        case id::ListChart: openDialogThenProgram(Module::Fin, dlg::ChartListing, dialog); break;
        case id::Post:
            if (showOutcome(dialog, saveCategories(dialog))) dialog.accept();
            break;
        case id::Cancel:
            // Cancel can be held back by unsaved work; CloseAll enters below this test and closes
            // at once.
            if (staysWithUnsavedWork(dialog, command)) break;
            [[fallthrough]];
        case id::CloseAll: dialog.cancel(); break;
    }
    return 0;
}

// Either all three fields are filled and the codes are in order, or all three count as empty. Codes out of order
// count as one more empty field, so that a lowest code alone, with no name, counts as nothing typed: Ok then leaves
// the category as it was.
bool isCategoryComplete(Form dialog) {
    const std::string lowest = dialog.text(id::LowestCode);
    const std::string highest = dialog.text(id::HighestCode);
    constexpr int kFields = 3;
    int empty = dialog.text(id::Name).empty() + lowest.empty() + highest.empty();
    // With a name and the codes 4000 to 3000, empty goes from 0 to 1 and Ok is disabled. Equal
    // codes are in order, so a category may cover a single code.
    if (leadingInteger(lowest) > leadingInteger(highest) && empty < kFields) ++empty;
    return empty == 0 || empty == kFields;
}

int CATEGORYEDIT_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    // A reference into the owner's working copy: Ok changes the category there, and the owner's
    // Post stores it. The row it needs is ensured by editCategory.
    CategoryRecord& category = selectedCategory(dialog.owner());
    if (event.message == WM_INITDIALOG) {
        dialog.set(id::Name, category.name.str());
        dialog.set(id::LowestCode, category.lowest.str());
        dialog.set(id::HighestCode, category.highest.str());
    } else if (isCancel(event.id())) {
        if (!staysWithUnsavedWork(dialog, event.id())) dialog.cancel();
        return 0;
    } else if (event.id() == id::Ok && isCategoryComplete(dialog)) {
        if (!dialog.text(id::Name).empty()) {
            category = {Name(dialog.text(id::Name)), Code(dialog.text(id::LowestCode)),
                        Code(dialog.text(id::HighestCode))};
        }
        dialog.accept();
        return 0;
    }
    // Reached at the start and after each command that did not close the dialog, so Ok follows the
    // three fields as they are typed.
    dialog.enable(id::Ok, isCategoryComplete(dialog));
    return event.message == WM_INITDIALOG;
}

Name& editedTitle(Form dialog) {
    // The owner must be the categories dialog, as it alone keeps a Layout.
    Layout& layout = dialog.owner().state<Layout>();
    return layout.titles[layout.group];
}

int CATEGORYTITLE_INIT(const Event& event) {
    event.dialog.set(id::Name, editedTitle(event.dialog).str());
    return 1;
}

int CATEGORYTITLE_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    const std::string title = dialog.text(id::Name);
    if (event.id() == id::Name) dialog.enable(id::Ok, !title.empty());
    if (closesWithoutStaying(dialog, event.id())) dialog.cancel();
    if (event.id() == id::Ok && !title.empty()) {
        editedTitle(dialog) = title;
        dentry::markModified(dialog.owner(), id::List);  // the owner's unsaved work until it is posted
        // Comes after the assignment, because the captions are taken from the owner's titles.
        showTitles(dialog.owner());
        dialog.accept();
    }
    return 0;
}

const Handlers kHandlers{
    {Fn::FINANCIAL_INIT, FINANCIAL_INIT},
    {Fn::FINANCIAL_COMMAND, FINANCIAL_COMMAND},
    {Fn::CATEGORY_FUNC, CATEGORY_FUNC},
    {Fn::GETCATEGORYITEM, GETCATEGORYITEM},
    {Fn::CATEGORYEDIT_COMMAND, CATEGORYEDIT_COMMAND},
    {Fn::CATEGORYTITLE_INIT, CATEGORYTITLE_INIT},
    {Fn::CATEGORYTITLE_COMMAND, CATEGORYTITLE_COMMAND},
};

}  // namespace
}  // namespace app
