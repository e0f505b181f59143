// The dialogs that give nominal accounts their roles: the control accounts, and one report category.
#include "app/res/ids/code_lists.h"
#include "app/res/vocabulary.h"
#include "app/shell/rules/labels.h"
#include "platform/controls/static.h"

using namespace dentry::builder;

namespace app::res {
namespace {

using records::LedgerType;

constexpr int kDefaultBankSlot = static_cast<int>(records::ControlSlot::DefaultBank);
// Two columns of eight make sixteen slots, numbered 0 to 15.
constexpr int kSlotsInColumn = 8;

// Makes one line for each slot from first to first + 7. The slot number is added to three base
// ids, for the code, its finder button and the account's name, so slot 9 has FirstValue + 9,
// FirstOption + 9 and FirstControlName + 9. It also indexes kControlSlotNames, which must have a
// name for each slot shown.
Item slotsFrom(int first) {
    std::vector<Items> lines;
    for (int slot = first; slot < first + kSlotsInColumn; ++slot) {
        // The default bank slot looks its account up among the bank accounts; the other slots
        // search the whole nominal ledger.
        const LedgerType finder = slot == kDefaultBankSlot ? LedgerType::Bank : LedgerType::Nominal;
        // SS_NOPREFIX keeps an ampersand in a slot's name visible, where a static control would
        // otherwise underline the next letter.
        lines.push_back({label(kControlSlotNames[slot]).style(platform::SS_NOPREFIX).width(16),
                         accountCode(id::FirstValue + slot, finder, id::FirstOption + slot).check(Fn::CONTROLACC_VAL),
                         shown(id::FirstControlName + slot).width(26)});
    }
    return form(lines);
}

Dialog controlAccounts() {
    return Dialog(dlg::ControlAccounts, "Control Accounts")
        .handlers(Fn::CONTROLACC_INIT, Fn::CONTROLACC_COMMAND)
        .card("The nominal accounts to which the program posts by itself. Some are fixed once they have been used.")
        .row({slotsFrom(0), gap(), slotsFrom(kSlotsInColumn)})
        .buttons({saveButton(id::Post).isDefault(), cancel()});
}

Dialog categoryEdit() {
    return Dialog(dlg::CategoryEdit, "Edit Category")
        .handlers(Fn::CATEGORYEDIT_COMMAND, Fn::CATEGORYEDIT_COMMAND)
        .card("A category is one line of a financial statement: the total of a range of nominal accounts.")
        .form({{"&Name", text(id::Name, kNameLength)},
               {"&Lowest Code", accountCode(id::LowestCode, LedgerType::Nominal)},
               {"&Highest Code", accountCode(id::HighestCode, LedgerType::Nominal)}})
        .buttons({ok(), cancel()});
}

const Describe kDialogs{controlAccounts, categoryEdit};

}  // namespace
}  // namespace app::res
