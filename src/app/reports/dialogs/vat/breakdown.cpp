// The windows that show how a box of the VAT return is made up: by tax code and group, and then posting by posting.

#include <algorithm>

#include "app/ledgers/rules/row_texts.h"
#include "app/ledgers/rules/tax.h"
#include "app/reports/dialogs/vat/shown_return.h"
#include "app/res/ids/vat.h"
#include "app/res/texts/vat.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/record_rows.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"

using namespace platform;
using namespace records;

namespace app::vat {
namespace {

using namespace dentry;
using namespace id::vat;
using utils::amountText;

// cell.box is a place in kBoxes and not the number printed on the form. openBreakdown() sets it
// before these windows open, and the breakdowns are indexed by the same place.
const Box& shownBox() {
    return kBoxes[shownReturn().cell.box];
}

const VatBreakdown& shownBreakdown() {
    return shownReturn().calculated.breakdowns[shownReturn().cell.box];
}

// Selecting the first row means that the group buttons have a current row to work on from the
// start. An empty list has none to select.
void fillList(Form dialog, const std::vector<ListItem>& items) {
    const ListView list(dialog, id::List);
    list.fill(items);
    if (!items.empty()) list.setCurrent(0);
}

// An item is its tax code plus one.
RowKind GETVATBREAKITEM(HWND, ListItem item, std::string& text, ListOperation operation, int) {
    if (operation != ListOperation::Fetch) return RowKind::Cells;
    const int code = static_cast<int>(item) - 1;
    if (!isTaxCode(code)) return RowKind::None;
    text = taxCodeText(code);
    // The cells are separated by tabs: first the code, then its amounts in the order of the
    // groups, which is also the order in which VATBREAK_INIT() titles the columns.
    for (const double amount : shownBreakdown()[code]) text += '\t' + amountText(amount);
    return RowKind::Cells;
}

int VATBREAK_INIT(const Event& event) {
    const Form dialog = event.dialog;
    const VatReturn& calculated = shownReturn().calculated;
    const Box& box = shownBox();
    // Cash accounting gives the first two groups another meaning, so their buttons are renamed
    // here, and groupTitle() is given the same flag for the columns.
    if (calculated.cashAccounting) {
        dialog.setCaption(Groups[0], box.side == LedgerSide::Customer ? "&Receipts" : "&Payments");
        dialog.setCaption(Groups[1], "&On A/C");
    }
    dialog.setTitle("VAT Breakdown - " + std::string(box.title));
    dialog.set(Description, box.description);
    dialog.set(BoxNumber, box.number);
    dialog.set(Total, calculated.box(box.number));

    const GroupAmounts totals = SectionGroupTotals(shownBreakdown());
    // Groups, GroupTotals and the totals all run in the order of Group, so one index finds the
    // button, the column title and the figure.
    for (std::size_t group = 0; group < kGroupCount; ++group) {
        CTRLLVTITLE(dialog.control(id::List), Groups[group],
                    groupTitle(box.side, static_cast<Group>(group), calculated.cashAccounting));
        dialog.set(GroupTotals[group], totals[group]);
    }
    std::vector<ListItem> items;
    for (const int code : listedCodes(books().control, box)) items.push_back(code + 1);
    fillList(dialog, items);
    return 1;
}

int VATBREAK_COMMAND(const Event& event) {
    if (isCancel(event.id())) event.dialog.cancel();
    // The place of a button in Groups is its Group, so the second button gives the group numbered
    // 1. A command from any other control goes no further.
    const int* button = std::ranges::find(Groups, event.id());
    if (button == std::end(Groups)) return 1;

    const ListView list(event.dialog, id::List);
    if (const auto row = list.current()) {
        // The cell has to be complete before the next window opens, because VATTRANS_INIT() reads
        // it from the shared state. The item is turned back into its code here: item 6 is tax code
        // 5.
        shownReturn().cell.group = static_cast<Group>(button - Groups);
        shownReturn().cell.taxCode = static_cast<int>(list.item(*row)) - 1;
        openDialog(Module::Fin, dlg::VatTransactions, event.dialog);
    }
    return 1;
}

// Items in this list are record numbers of postings. The last cell is the share of the posting
// that counts towards the shown box, worked out by the calculated return.
RowKind GETVATTRANSITEM(HWND, ListItem item, std::string& text, ListOperation operation, int) {
    return recordRow<PostingRecord>(DataFile::Postings, item, text, operation, [&](const PostingRecord& posting) {
        return joinCells({std::to_string(item), posting.account, utils::DATENUMBERTOSTRING(posting.date),
                          posting.details, amountText(shownReturn().calculated.shares.of(posting, shownBox()))});
    });
}

int VATTRANS_INIT(const Event& event) {
    const Form dialog = event.dialog;
    const auto& [calculated, cell] = shownReturn();
    dialog.set(CellCode, taxCodeText(cell.taxCode));
    dialog.set(Description, cellTitle(shownBox(), cell.group, calculated.cashAccounting));
    // This figure comes from the finished calculation. It is not a sum of the rows below, which
    // are only looked up afterwards.
    dialog.set(Total, shownBreakdown()[cell.taxCode][static_cast<std::size_t>(cell.group)]);

    std::vector<RecordNo> postings;
    // The meter and any message belong to the owner, as this dialog is still being initialised.
    MeterProgress meter(dialog.owner(), msg::GeneratingBreakdown.text);
    showOutcome(dialog.owner(), ListVatCellPostings(books(), calculated, cell, postings, meter));
    // The list is filled whatever the outcome was, with the postings gathered up to then.
    fillList(dialog, {postings.begin(), postings.end()});
    return 1;
}

int VATTRANS_COMMAND(const Event& event) {
    if (isCancel(event.id())) event.dialog.cancel();
    return 1;
}

const Handlers kHandlers{{Fn::GETVATBREAKITEM, GETVATBREAKITEM},   {Fn::VATBREAK_INIT, VATBREAK_INIT},
                         {Fn::VATBREAK_COMMAND, VATBREAK_COMMAND}, {Fn::GETVATTRANSITEM, GETVATTRANSITEM},
                         {Fn::VATTRANS_INIT, VATTRANS_INIT},       {Fn::VATTRANS_COMMAND, VATTRANS_COMMAND}};

}  // namespace
}  // namespace app::vat
