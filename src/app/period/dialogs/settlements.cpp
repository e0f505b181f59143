// The lists from which items are picked for a contra, a refund, a returned cheque or a write-off.

#include "app/period/rules/settlements.h"

#include "app/period/rules/adjustments.h"
#include "app/res/ids/period.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/late_meter.h"
#include "app/shell/dialogs/notices.h"
#include "app/shell/dialogs/record_rows.h"
#include "app/shell/dialogs/selection.h"
#include "kit/utils/dates.h"
#include "kit/utils/periods.h"
#include "platform/controls/list_box.h"
#include "platform/window/input.h"

using namespace platform;
using namespace records;

namespace app::period {
namespace {

using namespace dentry;
using namespace id::period;
using utils::GETSYSTEMDATE;

// One more than the highest posting number, so this row cannot be mistaken for a posting.
constexpr ListItem kNoItemsRow = kMostPostings + 1;
constexpr double kHighestLimit = 9'999'999.99;

// The list's callback is not told what kind of items it shows, so there is one instance for each
// kind, and kHandlers ties it to the right list.
template <ItemKind Kind>
RowKind getItem(HWND, ListItem item, std::string& text, ListOperation operation, int) {
    // This row has no record behind it, so its text has to be supplied before recordRow would look
    // for one in the file.
    if (item == kNoItemsRow && operation == ListOperation::Fetch) {
        text = msg::NoItems.text;
        return RowKind::Heading;
    }
    return recordRow<PostingRecord>(DataFile::Postings, item, text, operation, [&](const PostingRecord& posting) {
        return itemRow(Kind, static_cast<RecordNo>(item), posting);
    });
}

struct Toggled {
    // Kept in the dialog's state, because the notices about single rows arrive as separate
    // messages before the one that ends the change.
    std::vector<int> rows;  // since the total was last shown
    bool many = false;      // a run too long to be told row by row
};

// A list of one ledger's items, with the account that they belong to and the total under them.
struct PickList {
    Form dialog;
    ItemKind kind;
    LedgerSide side;
    int list = id::List;
    int nameField = id::Name;
    int totalField = ChosenTotal;

    // The two sides use different code fields, which lets a contra dialog hold a customer and a
    // supplier at once.
    int codeField() const { return side == LedgerSide::Customer ? id::CustomerCode : id::SupplierCode; }
    std::string account() const { return dialog.text(codeField()); }
    ListView view() const { return {dialog, list}; }
    bool hasTotal() const { return utils::isPositive(dialog.amount(totalField)); }

    // A copy, since a notice may refill the list while they are being posted.
    Chosen chosen() const {
        // Both iterators must come from the same vector, so the selection is put into a variable
        // first.
        const std::vector<ListItem> items = view().selectedItems();
        return {items.begin(), items.end()};
    }

    void show(const Items& items) const {
        std::vector<ListItem> rows(items.numbers.begin(), items.numbers.end());
        // An empty list gets the one row that says so and is disabled, so that this row cannot be
        // picked.
        if (rows.empty()) rows.push_back(kNoItemsRow);
        view().fill(rows);
        dialog.enable(list, !items.numbers.empty());
        // A whole debt is written off as it stands, so its full total is shown at once. The other
        // kinds start from zero because nothing has been selected yet.
        dialog.set(totalField, kind == ItemKind::WholeDebt ? items.total : 0.0);
        // What could be found is shown first and the warning follows, so a partial list is already
        // in view behind the message.
        if (!items.outcome) WarningBox(dialog, items.outcome.message, items.outcome.detail);
    }

    void showAccount() const {
        const WaitCursor wait;
        const auto record = books().account(side, account());
        // An unknown account blanks the name, so that the name of the account before it does not
        // stay beside the new code.
        dialog.set(nameField, record ? record->name.str() : "");
        show(itemsOfAccount(books(), kind, side, account()));
    }

    void startOnSelectedAccount() const {
        const int window = side == LedgerSide::Customer ? dlg::Customers : dlg::Suppliers;
        CustomerSupplierRecord record;
        // If the customer or supplier window has no selection, or the record cannot be had, the
        // code field stays as it is and the user types an account.
        if (selectedCount(window) == 0 || !GetSelectedRecord(window, Step::First, Wrap::No, record)) return;
        dialog.set(codeField(), record.reference.view());
        // The list is not filled here. The posted command comes back through `follow` after the
        // dialog has been set up, by the same path as an account that the user chooses. The ledger
        // goes along so that the right list answers.
        dialog.postCommand(id::AccountChosen, static_cast<LPARAM>(traitsOf(side).ledger));
    }

    // One click can toggle a great many rows. What is then left selected is quicker to add up afresh.
    void countToggledRows(const Event& event) const {
        // A whole debt is not picked row by row, so its total must not follow the clicks.
        if (event.id() != list || kind == ItemKind::WholeDebt) return;
        Toggled& toggled = dialog.state<Toggled>();
        if (event.notification() == kListRowToggled) toggled.rows.push_back(LOWORD(event.lParam));
        if (event.notification() == kListRowsToggled) toggled.many = true;
        // The single notices merely collect rows; the total is worked out once, when the list
        // reports that the selection has changed.
        if (event.notification() != LBN_SELCHANGE || (toggled.rows.empty() && !toggled.many)) return;

        // If 200 rows were toggled and 3 are still selected, adding up those 3 is less work than
        // correcting for 200. After a run reported as a whole the rows are not known, so there is
        // no other way than to start afresh.
        const bool afresh = toggled.many || view().selectedCount() < std::ssize(toggled.rows);
        double total = afresh ? 0 : dialog.amount(totalField);
        // A row that is now selected is added, and one that no longer is gets taken off: from
        // 50.00, deselecting an item of 20.00 leaves 30.00. When starting afresh, the rows are the
        // selected ones, so all are added to zero.
        for (const int row : afresh ? view().selectedRows() : toggled.rows)
            utils::accumulate(total, (view().isSelected(row) ? 1 : -1) * view().cell(row, ItemAmount).amount());
        dialog.set(totalField, total);
        // The rows have been counted; left here, they would be counted again at the next change.
        toggled = {};
    }

    bool balanceMoved(const Change& change) const {
        // The ledger, the kind of change and the account must all match, so a posting to some
        // other account does not refill the list and lose the user's selection.
        return change.kind == traitsOf(side).ledger && change.action == ChangeAction::BalanceChanged &&
               Code(change.key) == account();
    }

    // Keeps the list and its total in step with the account field, the books and the user's clicks.
    void follow(const Event& event, void (*fill)(const PickList&)) const {
        // The ledger travels in the message. In a contra dialog both lists see every event, and
        // this keeps the supplier list from answering for a customer.
        const bool ours = LOWORD(event.lParam) == static_cast<int>(traitsOf(side).ledger);
        if ((event.id() == id::AccountChosen && ours) ||
            (event.id() == id::ChangeNotified && balanceMoved(changeOf(event))))
            fill(*this);
        // After a refused account the old items must not remain, or they could be posted under a
        // code that no longer belongs to them.
        if (event.id() == id::AccountRejected && ours) {
            view().clear();
            dialog.set(nameField, "");
            dialog.set(totalField, 0.0);
        }
        countToggledRows(event);
    }
};

// The list object holds no items itself: selection, total and account live in the dialog's
// controls and state. It can therefore be made anew for each event. A dialog that is not of the
// customers' type counts as a supplier one.
PickList pickListOf(Form dialog, ItemKind kind) {
    const bool customer = dialog.type() == static_cast<int>(LedgerType::Customers);
    return {dialog, kind, customer ? LedgerSide::Customer : LedgerSide::Supplier};
}

bool isInYear(Form dialog) {
    return showOutcome(dialog.owner(), checkInYear(books(), GETSYSTEMDATE()));
}

bool acceptsNoVat(Form dialog) {
    // Without cash accounting there is no question and the answer is yes. With it, the user has to
    // agree before the dialog goes on.
    return !books().company.cashAccounting ||
           AskYesNoById(dialog.owner(), msg::NotForCashAccounting, msg::WarningCaption);
}

// The result serves as the init handler's answer: a refused dialog is cancelled and gives 0.
int stayOpenIf(bool allowed, Form dialog) {
    if (!allowed) dialog.cancel();
    return allowed;
}

// `post` is a callable and not a result, so nothing is posted, or even gathered from the list,
// until the user has said yes. After a failure the dialog stays open with its selection.
void confirmAndPost(Form dialog, Msg question, auto&& post) {
    if (!AskYesNoById(dialog, question, msg::ConfirmSettlement)) return;
    const WaitCursor wait;
    if (showOutcome(dialog, post())) dialog.accept();
}

// Refunds and returned cheques.

void FillRefundReturnList(const PickList& items) {
    items.showAccount();
    items.view().setCurrent(0);
}

template <ItemKind Kind>
int initUndoing(const Event& event) {
    // The year is checked first, so the question about cash accounting is not put to a user who
    // would be turned away anyway.
    if (!stayOpenIf(isInYear(event.dialog) && acceptsNoVat(event.dialog), event.dialog)) return 0;
    pickListOf(event.dialog, Kind).startOnSelectedAccount();
    return 1;
}

int undoingCommand(const Event& event, ItemKind kind, Msg question, decltype(RefundInvoices) undo) {
    const PickList items = pickListOf(event.dialog, kind);
    // This has to come before the button is set, since it may refill the list and so change the
    // number of selected rows.
    items.follow(event, FillRefundReturnList);
    event.dialog.enable(id::Ok, items.view().selectedCount() > 0);
    if (isCancel(event.id())) event.dialog.cancel();
    if (event.id() == id::Ok)
        confirmAndPost(event.dialog, question,
                       [&] { return undo(books(), items.side, items.chosen(), GETSYSTEMDATE()); });
    return 1;
}

int REFUND_COMMAND(const Event& event) {
    return undoingCommand(event, ItemKind::Refund, msg::AskRefund, RefundInvoices);
}

int RETURN_COMMAND(const Event& event) {
    return undoingCommand(event, ItemKind::Return, msg::AskReturn, ReturnCheques);
}

// Write-offs.

void FillWriteOffAccountList(const PickList& items) {
    items.showAccount();
    // With nothing owed there is nothing to post, so the focus stays where it is and the user can
    // enter another account.
    if (!items.hasTotal()) return;
    items.view().setCurrent(0);
    items.dialog.focus(items.list);
}

int WRITEOFFACC_INIT(const Event& event) {
    if (!stayOpenIf(isInYear(event.dialog), event.dialog)) return 0;
    pickListOf(event.dialog, ItemKind::WholeDebt).startOnSelectedAccount();
    return 1;
}

int WRITEOFFACC_COMMAND(const Event& event) {
    const PickList items = pickListOf(event.dialog, ItemKind::WholeDebt);
    items.follow(event, FillWriteOffAccountList);
    event.dialog.enable(id::Post, items.hasTotal());
    if (isCancel(event.id())) event.dialog.cancel();
    // The total is tested again and not left to the button's state. WriteOffAccount is given the
    // account and not the rows, because the debt goes as a whole.
    if (event.id() == id::Post && items.hasTotal())
        confirmAndPost(event.dialog, msg::AskWriteOffAccount,
                       [&] { return WriteOffAccount(books(), items.side, items.account(), GETSYSTEMDATE()); });
    return 1;
}

int WRITEOFFTRANS_INIT(const Event& event) {
    // No list is filled yet; that waits for a limit to pass WRITEOFFVALUECHECK.
    return stayOpenIf(isInYear(event.dialog), event.dialog);
}

void FillWriteOffTransList(Form dialog) {
    const WaitCursor wait;
    const PickList list = pickListOf(dialog, ItemKind::SmallDebt);
    const Items debts = smallDebts(books(), list.side, dialog.amount(Limit));
    list.show(debts);
    // The total of everything listed is kept apart from the chosen total, which `show` has just
    // set to zero. Swapping the selection needs both.
    dialog.set(ListedTotal, debts.total);
    for (const int button : {id::SwapSelection, id::ClearSelection}) dialog.enable(button, !debts.numbers.empty());
    // A new list has no selection, so Post waits for the first item to be picked.
    dialog.enable(id::Post, false);
}

int WRITEOFFVALUECHECK(const Event& event) {
    const double limit = event.dialog.amount(Limit);
    // The difference is rounded before its sign is tested, so that a trace of floating-point error
    // does not count as being over the limit. 9,999,999.99 itself passes; 10,000,000.00 is 0.01
    // over and is refused.
    if (utils::isZero(limit) || utils::isPositive(utils::ROUND(limit - kHighestLimit))) {
        ErrorBox(utils::isZero(limit) ? msg::ValueTooSmall : msg::ValueTooLarge);
        return 0;
    }
    // Passing the check is also what fills the list, so a new limit replaces the items and drops
    // the earlier selection.
    FillWriteOffTransList(event.dialog);
    return 1;
}

int WRITEOFFTRANS_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    const PickList items = pickListOf(dialog, ItemKind::SmallDebt);
    items.countToggledRows(event);
    // A change of many rows sends such notices in numbers. They have been noted above, and the
    // button can wait for the notice that ends the change.
    if (event.id() == id::List && isRowToggle(event.notification())) return 1;
    switch (event.id()) {
        case id::SwapSelection:
            items.view().invertSelection();
            // What was not chosen is now chosen, so no rows need adding up: with 100.00 listed and
            // 30.00 chosen, the new total is 70.00.
            dialog.set(ChosenTotal, utils::ROUND(dialog.amount(ListedTotal) - dialog.amount(ChosenTotal)));
            break;
        case id::Ok:  // Enter, which no button answers
            // The focus moves on to the list only if the limit was accepted. Enter pressed in any
            // other field does nothing here.
            if (GetFocus() == dialog.control(Limit) && WRITEOFFVALUECHECK(event)) dialog.focus(id::List);
            break;
        case id::ClearSelection:
            items.view().selectAll(false);
            dialog.set(ChosenTotal, 0.0);
            break;
        case id::Post:
            confirmAndPost(dialog, msg::AskWriteOffItems, [&] {
                // The meter is made inside the posting step, so it does not exist while the
                // question is still on the screen.
                LateMeter meter(dialog);
                return WriteOffTransactions(books(), items.side, items.chosen(), GETSYSTEMDATE(), meter);
            });
            // Returns at once, since the dialog may have been accepted and its button need not be
            // set any more.
            return 1;
    }
    dialog.enable(id::Post, items.view().selectedCount() > 0);
    if (isCancel(event.id())) dialog.cancel();
    return 1;
}

// Contra entries.

std::array<PickList, 2> contraLists(Form dialog) {
    // Both lists live in one dialog, so each is given its own list and total controls, and the
    // supplier its own name field as well. The side picks the code field.
    return {{{dialog, ItemKind::Contra, LedgerSide::Customer, SalesItems, id::Name, SalesTotal},
             {dialog, ItemKind::Contra, LedgerSide::Supplier, PurchaseItems, SupplierName, PurchaseTotal}}};
}

int CONTRAENTRIES_INIT(const Event& event) {
    if (!stayOpenIf(acceptsNoVat(event.dialog), event.dialog)) return 0;
    // Each side posts its own command, so either list can be filled without the other if only one
    // window has a selection.
    for (const PickList& items : contraLists(event.dialog)) items.startOnSelectedAccount();
    return 1;
}

int CONTRAENTRIES_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    const auto [sales, purchases] = contraLists(dialog);
    // Every event is offered to both lists, and each takes what carries its own ledger or comes
    // from its own control.
    for (const PickList& items : {sales, purchases})
        items.follow(event, [](const PickList& one) { one.showAccount(); });
    // Both sides must have something chosen, since a contra sets sales items against purchase
    // items.
    dialog.enable(id::Ok, sales.hasTotal() && purchases.hasTotal());
    if (isCancel(event.id())) dialog.cancel();
    // Unlike the other settlements, this one posts without asking first. The dialog stays open
    // with both selections if posting fails.
    if (event.id() == id::Ok &&
        showOutcome(dialog, postContra(books(), sales.chosen(), purchases.chosen(), GETSYSTEMDATE())))
        dialog.accept();
    return 1;
}

// The start of a refund and of a returned cheque is one template with two kinds, and both contra
// lists share one row callback, because the kind alone decides how a row looks.
const Handlers kHandlers{
    {Fn::REFUND_INIT, initUndoing<ItemKind::Refund>},
    {Fn::REFUND_COMMAND, REFUND_COMMAND},
    {Fn::GETREFUNDITEM, getItem<ItemKind::Refund>},
    {Fn::RETURN_INIT, initUndoing<ItemKind::Return>},
    {Fn::RETURN_COMMAND, RETURN_COMMAND},
    {Fn::GETRETURNITEM, getItem<ItemKind::Return>},
    {Fn::WRITEOFFACC_INIT, WRITEOFFACC_INIT},
    {Fn::WRITEOFFACC_COMMAND, WRITEOFFACC_COMMAND},
    {Fn::GETWRITEOFFACCOUNTITEM, getItem<ItemKind::WholeDebt>},
    {Fn::WRITEOFFTRANS_INIT, WRITEOFFTRANS_INIT},
    {Fn::WRITEOFFTRANS_COMMAND, WRITEOFFTRANS_COMMAND},
    {Fn::WRITEOFFVALUECHECK, WRITEOFFVALUECHECK},
    {Fn::GETWRITEOFFTRANITEM, getItem<ItemKind::SmallDebt>},
    {Fn::CONTRAENTRIES_INIT, CONTRAENTRIES_INIT},
    {Fn::CONTRAENTRIES_COMMAND, CONTRAENTRIES_COMMAND},
    {Fn::GETCONTRASALITEM, getItem<ItemKind::Contra>},
    {Fn::GETCONTRAPURITEM, getItem<ItemKind::Contra>},
};

}  // namespace
}  // namespace app::period
