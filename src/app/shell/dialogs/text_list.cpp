/*
 * Keeps the texts of a list view's rows in a hidden list box of the same dialog, from which the
 * view fetches them by item. TextList writes both controls, and GETCOMMONITEM answers the fetches,
 * under three registered names. The two controls must agree in their order, since an item is
 * nothing but a row number plus 1.
 */
#include "app/shell/dialogs/text_list.h"

#include <numeric>

#include "app/res/texts/company.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/rules/company_register.h"
#include "dentry/list/list_view.h"
#include "platform/base/text.h"
#include "platform/controls/list_box.h"
#include "platform/window/dialog.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using dentry::ListItem;
using dentry::ListOperation;
using dentry::ListView;
using dentry::RowKind;

RowKind GETCOMMONITEM(HWND dialog, ListItem item, std::string& text, ListOperation operation, int /*row*/) {
    if (operation != ListOperation::Fetch) return RowKind::Cells;
    const ListBox hidden{GetDlgItem(dialog, id::HiddenList)};
    const int row = static_cast<int>(item) - 1;
    // Items start at 1, so with 3 texts item 3 reads row 2, while item 4 becomes row 3 and gives
    // no row.
    if (row < 0 || row >= hidden.count()) return RowKind::None;
    text = hidden.text(row);
    return RowKind::Cells;
}

const Handlers kHandlers{
    {Fn::GETCOMMONITEM, GETCOMMONITEM}, {Fn::GETTAXITEM, GETCOMMONITEM}, {Fn::GETCOMPANY, GETCOMMONITEM}};

}  // namespace

void TextList::fill(const std::vector<std::string>& rows) const {
    const ListBox hidden{dialog_.control(id::HiddenList)};
    // The texts go in before the view gets its items, so that a fetch during list.fill() already
    // finds them.
    hidden.clear();
    for (const std::string& row : rows) hidden.add(row);

    std::vector<ListItem> items(rows.size());
    std::iota(items.begin(), items.end(), 1);
    const ListView list(dialog_, id::List);
    list.fill(items);
    if (!rows.empty()) list.setCurrent(0);
}

void TextList::setRow(int row, std::string_view text) const {
    const ListBox hidden{dialog_.control(id::HiddenList)};
    // A list box has no message that changes a text, so the row is taken out and put in anew.
    // LB_INSERTSTRING keeps the given position even in a sorted box, and the items stay valid
    // because they are only positions.
    hidden.remove(row);
    hidden.ask(LB_INSERTSTRING, row, toParam(std::string(text).c_str()));
    ListView(dialog_, id::List).refresh();
}

std::optional<int> TextList::current() const {
    return ListView(dialog_, id::List).current();
}

std::vector<std::string> FillCompanyList(Form dialog, MissingCompanies missing) {
    std::vector<std::string> folders;
    std::vector<std::string> rows;
    for (const ListedCompany& company : otherCompanies(books().folder())) {
        // Skips the folder along with the row, so that a row number from the list still indexes
        // the folders returned.
        if (!company.name && missing == MissingCompanies::LeftOut) continue;
        folders.push_back(company.folder);
        rows.push_back(company.name.value_or(msg::MissingName.text) + "\t" + textFromPath(company.folder));
    }
    TextList(dialog).fill(rows);
    return folders;
}

}  // namespace app
