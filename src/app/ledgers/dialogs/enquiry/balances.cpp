// The balances of the chosen accounts with their totals, and the trial balance.

#include "app/ledgers/rules/balances.h"
#include "app/ledgers/dialogs/enquiry/enquiry.h"
#include "app/res/texts/ledgers.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/user_settings.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// False, with totals of nothing, when an account cannot be read.
bool showTotals(Form window, const Ledger& ledger, std::span<const RecordNo> records) {
    // A ledger with a side shows turnover, credit limit and balance; any other shows debits and
    // credits.
    if (const auto side = ledger.side()) {
        const auto totals = accountTotals(books(), *side, records);
        window.set(id::Turnover, totals ? totals->turnover : 0);
        window.set(id::CreditLimit, totals ? totals->creditLimit : 0);
        window.set(id::Balance, totals ? totals->balance : 0);
        return totals.has_value();
    }
    const auto totals = nominalTotals(books(), records);
    window.set(id::Debit, totals ? totals->debits : 0);
    window.set(id::Credit, totals ? totals->credits : 0);
    return totals.has_value();
}

// Serves both kinds of window: the trial balance lists the accounts that have balances, the others
// those chosen for the enquiry. A ledger whose `balances` is 0 has no such window and is refused.
void CalcLedgerTotals(Form window) {
    const Ledger* ledger = ledgerOf(NormaliseDialogType(window));
    if (!ledger || ledger->balances == 0) return ErrorBox(msg::BalancesOnlyInLedgers);
    const auto found =
        window.dialogNumber() == dlg::TrialBalance ? accountsWithBalances(books()) : accountsOnEnquiry(window, *ledger);
    // A list that could not be read becomes an empty one, so the window is cleared of old rows
    // before the warning.
    const std::vector<RecordNo> records = found.value_or(std::vector<RecordNo>{});

    refillList(window, std::vector<ListItem>(records.begin(), records.end()));
    // showTotals stands first in the condition so that it runs even when `found` is empty; the
    // other way round, the old totals would stay on show.
    if (!showTotals(window, *ledger, records) || !found)
        WarningBox({}, msg::ErrorReadingFile, dataFileName(recfile::GETDATAFILENUMBER(ledger->type)));
}

int BALANCE_INIT(const Event& event) {
    const Form window = event.dialog;
    // The refill has to come first, as it fills the debit and credit fields compared below. If
    // reading fails both are 0, and no warning of an imbalance is added to the one about the file.
    window.command(id::Refill);
    if (window.dialogNumber() == dlg::TrialBalance &&
        !utils::isZero(window.amount(id::Debit) - window.amount(id::Credit)))
        WarningBox({}, msg::TrialBalanceUnbalanced);
    return 1;
}

int BALANCE_COMMAND(const Event& event) {
    const Form window = event.dialog;
    const Ledger* ledger = ledgerOf(window);
    if (!ledger) return 0;

    // In the trial balance a double click on a row does not open the history.
    const bool trialBalance = window.dialogNumber() == dlg::TrialBalance;
    if (event.id() == id::OpenHistory || (isDoubleClick(event, id::List) && !trialBalance))
        openDialog(ledger->module, ledger->history, window);
    else if (event.id() == id::OpenAged)
        openDialog(ledger->module, ledger->aged, window);
    else if (event.id() == id::PrintTrialBalance &&
             openDialog(Module::Fin, dlg::TrialBalancePrint, window) == DialogResult::Cancelled)
        window.focus(id::PrintTrialBalance);
    else if (const Form aged = isCancel(event.id()) && ledger->aged ? findDialog(ledger->aged) : Form())
        aged.command(id::CloseAll);
    // Every event ends here, including those handled above. On a cancel, an open aged analysis has
    // by then been told to close, before this window itself ends.
    return enquiryCommand(event, CalcLedgerTotals, {kBalancesFollowChanges, kBalancesFollowPostings});
}

const Handlers kHandlers{{Fn::BALANCE_INIT, BALANCE_INIT}, {Fn::BALANCE_COMMAND, BALANCE_COMMAND}};

}  // namespace
}  // namespace app
