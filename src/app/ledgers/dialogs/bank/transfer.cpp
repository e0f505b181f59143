// The dialog that moves money between two bank accounts. It stays open for the next transfer.

#include "app/ledgers/dialogs/ledger.h"
#include "app/ledgers/rules/bank/bank_postings.h"
#include "app/res/ids/money.h"
#include "app/res/texts/money.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "dentry/fields.h"
#include "kit/utils/dates.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

constexpr int kFrom = id::BankCode;
constexpr int kTo = id::SecondBankCode;

// Called after the bank fields change, so that the names and the Post button match them. An empty
// or unknown code shows a blank name, and Post needs both codes.
void showBanks(Form dialog) {
    const auto nameOf = [&](int field) { return books().nominal(dialog.text(field)).value_or(NominalRecord{}).name; };
    dialog.set(id::Name, nameOf(kFrom).str());
    dialog.set(id::BankNominalName, nameOf(kTo).str());
    dialog.enable(id::Post, !dialog.text(kFrom).empty() && !dialog.text(kTo).empty());
}

// Runs when the dialog opens and again after a transfer is posted or abandoned, so each field must
// be set here or it would carry over its last value.
int BANKTRANSFER_INIT(const Event& event) {
    const Form dialog = event.dialog;
    // The focus moves first, since the button that has it is about to be greyed.
    dentry::RESETMODIFYFLAGS(dialog);
    dialog.focus(kFrom);

    const bool selected = loadSelectedRecord(dialog, *ledgerOf(LedgerType::Bank));
    // Without a selected bank the record buffer is not read, and the field is emptied.
    dialog.set(kFrom, selected ? dialog.record<BankRecord>(id::BankBuffer).code.str() : "");
    dialog.set(kTo, "");
    dialog.set(id::Reference, msg::TransferReference.text);
    dialog.set(id::TransferDetails, msg::TransferDetails.text);
    setDate(dialog, id::Date, utils::GETSYSTEMDATE());
    dialog.set(id::Amount, 0.0);
    showBanks(dialog);
    // Reset again, because the defaults just set must not count as the user's changes.
    dentry::RESETMODIFYFLAGS(dialog);
    dialog.focus(kFrom);
    return 1;
}

int BANKTRANSFERACCOUNTCHECK(const Event& event) {
    const Form dialog = event.dialog;
    const bool known = ACCOUNTCHECK(event);
    // Testing one field for empty is enough, since the two must also be equal. Two blank fields
    // are not treated as the same bank.
    const bool same = known && !dialog.text(kFrom).empty() && dialog.text(kFrom) == dialog.text(kTo);
    if (same) {
        WarningBox(dialog, msg::TransferToSameBank);
        // Only the field being checked is cleared, so the bank entered in the other one stays.
        dialog.set(event.id(), "");
    }
    showBanks(dialog);
    return known && !same;
}

std::optional<int> fieldToMend(const Outcome& outcome) {
    if (outcome.message == msg::AmountNotEntered) return id::Amount;
    if (outcome.message == msg::DateIncorrect || outcome.message == msg::DateOutsideYear) return id::Date;
    return std::nullopt;
}

bool save(Form dialog) {
    const Transfer transfer{.from = dialog.text(kFrom),
                            .to = dialog.text(kTo),
                            .reference = dialog.text(id::Reference),
                            .details = dialog.text(id::TransferDetails),
                            .date = dateIn(dialog, id::Date),
                            .amount = dialog.amount(id::Amount)};
    const Outcome outcome = PostBankTransfer(books(), transfer);
    // These refusals are shown here and return at once, so showOutcome does not report them a
    // second time.
    if (const auto field = fieldToMend(outcome)) {
        ErrorBox(outcome.message);
        dialog.focus(*field);
        return false;
    }
    if (showOutcome(dialog, outcome)) return true;
    // If the paying bank can be found, the missing one must be the receiving bank.
    if (outcome.message == msg::BankNotFound) dialog.focus(books().bank(transfer.from) ? kTo : kFrom);
    return false;
}

int BANKTRANSFER_COMMAND(const Event& event) {
    const int command = event.id();
    // Running the init again clears the form for the next transfer. When save fails it is skipped,
    // so the entries stay to be corrected.
    if (command == id::Abandon || (command == id::Post && save(event.dialog))) BANKTRANSFER_INIT(event);
    if (command == id::CloseAll || (command == id::Cancel && !dentry::HASTHEREBEENAMODIFY(event.dialog, true)))
        ENDENTRY(event);
    return 1;
}

const Handlers kHandlers{{Fn::BANKTRANSFER_INIT, BANKTRANSFER_INIT},
                         {Fn::BANKTRANSFER_COMMAND, BANKTRANSFER_COMMAND},
                         {Fn::BANKTRANSFERACCOUNTCHECK, BANKTRANSFERACCOUNTCHECK}};

}  // namespace
}  // namespace app
