/*
 * Gives the enquiry windows their shared behaviour: which accounts they list, how the list is
 * refilled, and how they answer commands and change notices. A window passes its events to
 * enquiryCommand with its own refill function, which runs on the Refill command. Change notices
 * are first sifted by ledger, action and the user's options, and then lead to a refill or only a
 * repaint. The accounts last listed are kept in the window's state, where another enquiry may look
 * for them.
 */
#include "app/ledgers/dialogs/enquiry/enquiry.h"

#include <algorithm>

#include "app/shell/dialogs/notices.h"
#include "app/shell/dialogs/selection.h"
#include "app/shell/dialogs/user_settings.h"
#include "platform/window/input.h"

using namespace platform;
using namespace records;

namespace app {

using dentry::ListView;

namespace {

struct Accounts {
    std::vector<RecordNo> records;
};

// A row is read afresh whenever it is drawn, so only what moves totals, or takes an account away, needs a refill.
// An edit can move a total too: that of the credit limits.
void followChange(Form enquiry, const Change& change, const FollowedChanges& followed) {
    // Changes to a bank count as changes to the nominal ledger.
    const LedgerType kind = change.kind == LedgerType::Bank ? LedgerType::Nominal : change.kind;
    if (kind != NormaliseDialogType(enquiry)) return;
    // An option that is not given counts as chosen, so such changes are followed whatever the user
    // has set.
    const auto chosen = [](std::optional<int> option) { return !option || UpdateOptionOn(*option); };
    if (change.action == ChangeAction::Changed && !chosen(followed.changes)) return;
    if (change.action == ChangeAction::BalanceChanged && !chosen(followed.postings)) return;
    if (change.action != ChangeAction::Added && change.action != ChangeAction::DeletionBegins)
        refillSoon(enquiry);
    else
        enquiry.command(id::Repaint);
}

}  // namespace

const std::vector<RecordNo>& accountsOnEnquiry(Form enquiry, const Ledger& ledger) {
    // This refers to the window's state, so the result changes with the next call for the same
    // window. If neither window is open, the earlier accounts stay as they are.
    std::vector<RecordNo>& records = enquiry.state<Accounts>().records;
    if (findDialog(ledger.window))
        records = chosenRecords(ledger.window);
    else if (const Form balances = ledger.balances ? findDialog(ledger.balances) : Form())
        records = balances.state<Accounts>().records;
    return records;
}

void refillList(Form enquiry, std::span<const ListItem> items) {
    const ListView list(enquiry, id::List);
    // The row is read before the list is filled anew. With row 7 highlighted and 5 rows left, the
    // highlight goes to row 4; an empty list gives -1.
    const int row = list.current().value_or(0);
    list.fill(items);
    list.setCurrent(std::min(row, list.count() - 1));
}

int enquiryCommand(const Event& event, void (*refill)(Form enquiry), const FollowedChanges& followed) {
    switch (event.id()) {
        case id::Cancel:
        case id::CloseAll: ENDENTRY(event); break;
        case id::Repaint: ListView(event.dialog, id::List).refresh(); break;
        case id::ChangeNotified: followChange(event.dialog, changeOf(event), followed); break;
        case id::Refill: {
            const WaitCursor wait;
            noteRefilled(event.dialog);
            refill(event.dialog);
        }
    }
    return 1;
}

}  // namespace app
