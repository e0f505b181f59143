// The Control Accounts dialog.
#include "app/shell/rules/control_accounts.h"
#include "app/shell/dialogs/dialog_helpers.h"

#include "app/res/ids/code_lists.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "platform/base/text.h"
#include "platform/window/input.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// The value and name controls run in parallel from their first ids, so one slot number finds both.
// A code that is not on file stays visible beside an empty name.
void showSlot(Form dialog, int slot, std::string_view code) {
    const auto account = books().nominal(code);
    dialog.set(id::FirstValue + slot, code);
    dialog.set(id::FirstControlName + slot, account ? account->name.str() : "");
}

// The fields are the only working copy of the codes, so each check and the final post read all the
// slots again.
ControlCodes codesIn(Form dialog) {
    ControlCodes codes;
    for (int slot = 0; slot < kControlSlotCount; ++slot) codes[slot] = dialog.text(id::FirstValue + slot);
    return codes;
}

int CONTROLACC_INIT(const Event& event) {
    const Form dialog = event.dialog;
    const WaitCursor hourglass;
    const ControlCodes codes = controlCodes(books());
    for (int slot = 0; slot < kControlSlotCount; ++slot) {
        showSlot(dialog, slot, codes[slot]);
        // In a fixed slot both the value and the control at the same offset from FirstOption are
        // disabled.
        if (!isSlotFixed(books(), static_cast<ControlSlot>(slot))) continue;
        dialog.enable(id::FirstValue + slot, false);
        dialog.enable(id::FirstOption + slot, false);
    }
    return 1;
}

// A code that is not on file opens the finder.
Outcome checkSlot(Form dialog, ControlSlot slot, ControlCodes& codes) {
    // This is a reference into the caller's array, so a code chosen in the finder is what
    // checkControlAccount judges and what CONTROLACC_VAL then shows.
    std::string& code = codes[static_cast<int>(slot)];
    if (!books().nominal(code)) {
        const LedgerType ledger = slot == ControlSlot::DefaultBank ? LedgerType::Bank : LedgerType::Nominal;
        const auto chosen = chooseFromFinder(dialog, ledger, code);
        if (!chosen) return refused(msg::CantFindAccount);
        code = trimmed(*chosen);
    }
    return checkControlAccount(books(), codes, slot);
}

int CONTROLACC_VAL(const Event& event) {
    const int slot = event.id() - id::FirstValue;
    ControlCodes codes = codesIn(event.dialog);
    const bool accepted = showOutcome(event.dialog, checkSlot(event.dialog, static_cast<ControlSlot>(slot), codes));
    // A refused code gives way to the one in the books, not to an earlier entry that was accepted
    // but not yet posted.
    showSlot(event.dialog, slot, accepted ? codes[slot] : controlCodes(books())[slot]);
    return accepted;
}

int CONTROLACC_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (closesWithoutStaying(dialog, event.id())) dialog.cancel();
    // All the codes are assigned together, and a refusal leaves the dialog open with the entries
    // in place.
    if (event.id() == id::Post && showOutcome(dialog, assignControlAccounts(books(), codesIn(dialog)))) dialog.accept();
    return 0;
}

const Handlers kHandlers{
    {Fn::CONTROLACC_INIT, CONTROLACC_INIT},
    {Fn::CONTROLACC_VAL, CONTROLACC_VAL},
    {Fn::CONTROLACC_COMMAND, CONTROLACC_COMMAND},
};

}  // namespace
}  // namespace app
