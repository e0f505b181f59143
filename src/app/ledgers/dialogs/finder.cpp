// The finders, from which the user picks an account, and the check of a field in which one is typed.

#include <algorithm>

#include "app/ledgers/dialogs/ledger_list.h"
#include "app/res/texts/ledgers.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/notices.h"
#include "app/shell/rules/control_accounts.h"
#include "dentry/services.h"
#include "platform/base/text.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using dentry::ListView;

// A finder opened from one of these adds no records: they add their own, or set what a new record starts with.
constexpr int kWithoutNew[] = {dlg::BankRecord,     dlg::NominalRecord,    dlg::ControlAccounts, dlg::SupplierDefaults,
                               dlg::SupplierRecord, dlg::CustomerDefaults, dlg::CustomerRecord,  dlg::ProductRecord,
                               dlg::ProductMakeup,  dlg::AdjustmentIn,     dlg::AdjustmentOut,   dlg::StockTransfer,
                               dlg::ProductDefaults};

// Asks for the right to the record screen of the ledger's own module. Products have a rule of
// their own, and a ledger type without a case here is not restricted.
bool mayKeepRecords(const Ledger& ledger) {
    constexpr int kRecordScreen = 0;
    const auto may = [](RightsModule module) { return hasRight(LoggedOnUser().rights, {module, kRecordScreen}); };
    switch (ledger.type) {
        case LedgerType::Customers: return may(RightsModule::Customers);
        case LedgerType::Suppliers: return may(RightsModule::Suppliers);
        case LedgerType::Nominal: return may(RightsModule::Nominal);
        case LedgerType::Bank: return may(RightsModule::Bank);
        case LedgerType::Products: return mayKeepProductRecords(LoggedOnUser().rights);
        default: return true;
    }
}

// The product record is in kWithoutNew, yet its supplier finder does offer New: that one pairing
// is let through before the list is consulted. The user's rights must allow it in either case.
bool offersNew(Form finder, const Ledger& ledger) {
    const int opener = dentry::GETDLGENTRYNOERROR(finder.owner());
    const bool productsSupplier = opener == dlg::ProductRecord && ledger.type == LedgerType::Suppliers;
    return (productsSupplier || std::ranges::count(kWithoutNew, opener) == 0) && mayKeepRecords(ledger);
}

// FindListRow gives the row count when the position lies beyond every row, so the result is capped
// at the last row. With positions 2, 5 and 9 listed, position 10 gives row 3, which becomes 2. A
// key with nothing at or after it also gives the last row, and an empty list gives -1.
int rowNearest(const ListView& list, const Ledger& ledger, std::string_view key) {
    const recfile::Found next = SEARCHKEY(ledger.keys(), trimmedRight(key));
    const int last = list.count() - 1;
    return next ? std::min(FindListRow(list, next.position), last) : last;
}

// The keys that begin with what was typed follow the nearest one, so they are what must be in view.
void showNearTop(const ListView& list, int row) {
    list.setCurrent(row);
    // One row above the current one stays in view as context: row 7 scrolls to 6, and row 0 stays
    // at 0.
    list.scrollTo(std::max(row - 1, 0));
}

// Loads the chosen account into the buffer of the dialog that opened the finder, or into the
// finder's own when the owner has no dialog number. No current row, no key at that position or an
// unreadable record all end as a cancel, so acceptance means that the record was read and
// partialKey holds its key.
void choose(Form finder, const Ledger& ledger) {
    const ListView list(finder, id::List);
    const auto row = list.current();
    const recfile::Found entry = row ? keyAt(ledger.keys(), list.item(*row)) : recfile::Found{};
    const Form opener = dentry::GETDLGENTRYNOERROR(finder.owner()) < 0 ? finder : finder.owner();
    if (!entry || !loadRecord(opener, ledger, entry.record)) return finder.cancel();
    application().partialKey = trimmedRight(entry.key);
    finder.accept();
}

int LAZYLIST_INIT(const Event& event) {
    const Form finder = event.dialog;
    const Ledger* ledger = ledgerOf(finder);
    if (!ledger) {
        // Posted, so that the cancel is handled after this handler has returned.
        finder.postCommand(id::Cancel);
        return 1;
    }
    // The button is disabled as well as hidden, because in a Windows dialog a hidden button that
    // is still enabled can be pressed by its access key.
    if (!offersNew(finder, *ledger)) {
        finder.show(id::New, false);
        finder.enable(id::New, false);
    }
    // The rows must be there before rowNearest searches them for the partial key.
    finder.command(id::Refill);
    const ListView list(finder, id::List);
    showNearTop(list, rowNearest(list, *ledger, application().partialKey));
    return 1;
}

// Cancel is tested before the ledger, so that a finder without one can still be closed, as
// LAZYLIST_INIT asks in that case.
int LAZYLIST_COMMAND(const Event& event) {
    const Form finder = event.dialog;
    const Ledger* ledger = ledgerOf(NormaliseDialogType(finder));
    if (isCancel(event.id())) {
        finder.cancel();
    } else if (!ledger) {
        return 0;
    } else if (event.id() == id::Ok || isDoubleClick(event, id::List)) {
        choose(finder, *ledger);
    } else if (event.id() == id::New) {
        openDialog(ledger->module, ledger->newRecord, finder);
        finder.focus(id::List);
    } else if (event.id() == id::RecordCreated) {
        const ListView list(finder, id::List);
        // The message carries the position of the new key. A record that the criteria keep out of
        // the list has no row, and the current row then stays where it was.
        if (const auto row = list.find(LOWORD(event.lParam))) showNearTop(list, *row);
    } else if (event.id() == id::ChangeNotified) {
        followChange(finder, changeOf(event));
    }
    return 0;
}

int LAZYLIST_COLOR(const Event&) {
    return 1;
}

// The second nominal and bank fields are checked against the same ledger as the first. Null means
// that the field holds no account code.
const Ledger* ledgerOfField(int field) {
    switch (field) {
        case id::CustomerCode: return ledgerOf(LedgerType::Customers);
        case id::SupplierCode: return ledgerOf(LedgerType::Suppliers);
        case id::NominalCode:
        case id::SecondNominalCode: return ledgerOf(LedgerType::Nominal);
        case id::BankCode:
        case id::SecondBankCode: return ledgerOf(LedgerType::Bank);
        case id::ProductCode: return ledgerOf(LedgerType::Products);
        default: return nullptr;
    }
}

// Why this dialog may not use the nominal account, if it may not.
std::optional<Msg> objectionTo(int dialog, std::string_view code) {
    NominalRecord account;
    const recfile::Found found = FINDACCOUNT(books().files, LedgerType::Nominal, code, account);
    // A code that is not on file, such as the empty one left by a cancelled finder, raises no
    // objection here. The journal may use whatever nominal account exists.
    if (!found || dialog == dlg::Journal) return std::nullopt;

    // Tested before the general rule on bank accounts, so that naming the bank under
    // reconciliation gets the more exact message. For other dialogs the Form is empty and the test
    // is skipped.
    if (const Form reconciliation = dialog == dlg::BankAdjustment ? findDialog(dlg::BankReconciliation) : Form())
        if (account.code == reconciliation.text(id::BankCode)) return msg::AdjustmentToSameBank;
    if (account.isBank() && (dialog == dlg::BankAdjustment || dialog == dlg::ProductRecord))
        return msg::BankAccountNotPermitted;
    if (IsMainControlAccount(books().control, found.record, account, BankCounts::Yes))
        return msg::ControlAccountNotPermitted;
    return std::nullopt;
}

// By now loadRecord or the finder has put the refused account in the buffer, so clearing the field
// is not enough for a bank adjustment: its buffer is emptied and it is told of the rejection, all
// before the warning appears. The ledger sent is fixed because objectionTo is asked about nominal
// accounts alone.
void reject(Form dialog, int field, Msg objection) {
    dialog.set(field, "");
    if (dialog.dialogNumber() == dlg::BankAdjustment) {
        if (dialog.has(id::NominalBuffer)) dialog.record<NominalRecord>(id::NominalBuffer) = {};
        dialog.command(id::AccountRejected, static_cast<LPARAM>(LedgerType::Nominal));
    }
    WarningBox(dialog, objection);
}

const Handlers kHandlers{{Fn::LAZYLIST_INIT, LAZYLIST_INIT},
                         {Fn::LAZYLIST_COMMAND, LAZYLIST_COMMAND},
                         {Fn::LAZYLIST_COLOR, LAZYLIST_COLOR},
                         {Fn::ACCOUNTCHECK, ACCOUNTCHECK}};

}  // namespace

// Gives 1 when the field is empty or holds an accepted account, and 0 when the field has no
// ledger, the account is refused or the finder is left without a choice.
int ACCOUNTCHECK(const Event& event) {
    const Form dialog = event.dialog;
    const int field = event.id();
    const Ledger* ledger = ledgerOfField(field);
    if (!ledger) {
        dentry::JUX();
        return 0;
    }
    std::string key = dialog.text(field);
    if (key.empty()) {
        // What the dialog shows of the account that was there must go with it.
        sendAccountChosen(dialog, ledger->type);
        return 1;
    }
    // A successful load has already filled the dialog's buffer. Otherwise the finder starts from
    // what was typed, and a cancel empties the field.
    if (!loadRecord(dialog, *ledger, key)) {
        key = chooseFromFinder(dialog, ledger->type, key).value_or("");
        dialog.set(field, key);
    }
    // Tested after the finder, so that an account picked there meets the same rules as one typed.
    if (const auto objection =
            ledger->type == LedgerType::Nominal ? objectionTo(dialog.dialogNumber(), key) : std::nullopt) {
        reject(dialog, field, *objection);
        return 0;
    }
    // The product window keeps the code as it is stored, padded to its width.
    if (dialog.dialogNumber() == dlg::ProductRecord && ledger->type == LedgerType::Nominal && !key.empty())
        dialog.set(field, platform::padded(key, Code::kWidth));
    // Also sent when the finder gave nothing. The field is then empty and the result is 0.
    sendAccountChosen(dialog, ledger->type);
    return !key.empty();
}

}  // namespace app
