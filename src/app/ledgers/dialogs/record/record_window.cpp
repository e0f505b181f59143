/*
 * Carries a record window through opening, key lookup, stepping, saving, deleting and closing. The
 * handlers at the end build a window object for each message, so whatever must last between
 * messages lives in the dialog: the record buffer, the modify flags and the status caption. That
 * caption also decides whether the record counts as stored, so it must be set before the buttons
 * are offered. Loading, starting and clearing a record all end in ShowRecordWindow, which lets the
 * derived class fill its extras, draws the fields and resets the flags.
 */
#include "app/ledgers/dialogs/record/record_window.h"

#include "app/res/texts/ledgers.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/notices.h"
#include "app/shell/dialogs/selection.h"
#include "dentry/fields.h"
#include "dentry/list/list_view.h"
#include "platform/base/text.h"
#include "platform/controls/edit.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/window.h"

using namespace platform;
using namespace records;

namespace app {

using namespace dentry;

void RecordWindow::open() {
    setLabels();
    ResetStructure(dialog_, KeepKey::No);
    // A window that only adds has no selection to load or step through, so it leaves here with the
    // text handed over by the finder.
    if (onlyAdds()) return proposeKey(application().editText);

    if (books().company.cashAccounting && ledger_.type != LedgerType::Products)
        dialog_.show(id::OpeningBalances, false);
    offerSteps();
    loadSelectedRecord(dialog_, ledger_);
    ShowRecordWindow();
}

// Starts with what the user had typed when the finder opened, if that could be a new key.
void RecordWindow::proposeKey(std::string key) {
    key = trimmedRight(key);
    // Only the leading part, up to the shortest code length, is checked, so a name typed into the
    // finder is dropped instead of proposed as a code.
    if (ledger_.hasNumericKeys() && !checkNominalCode(key.substr(0, kShortestNominalCode))) key.clear();
    if (!key.empty() && !FINDKEY(ledger_.keys(), key)) startRecord(key);
    ShowRecordWindow();
    // ShowRecordWindow has just cleared the flag, so this must follow it. It marks a proposed key
    // as if the user had typed it. The parameter hides the method, hence this->key().
    dialog_.send(ledger_.keyField, EM_SETMODIFY, !this->key().empty());
}

void RecordWindow::startRecord(std::string_view key) {
    dialog_.store(ledger_.keyField, key);
    // The key is stored first and kept through the reset. The status set next is not empty, which
    // makes isStored false until the record is saved.
    ResetStructure(dialog_, KeepKey::Yes);
    setStatus(ledger_.type == LedgerType::Products ? msg::NewProduct.text : msg::NewAccount.text);
}

bool RecordWindow::lookUpKey() {
    const std::string typed = key();
    if (typed.empty()) {
        ResetStructure(dialog_, KeepKey::No);
        ShowRecordWindow();
        return true;
    }
    if (ledger_.hasNumericKeys() && typed.size() < kShortestNominalCode) {
        // A user on the way to Cancel is not held back by a code that is still too short.
        if (GetFocus() == dialog_.control(id::Cancel)) return true;
        WarningBox(dialog_, msg::CodeTooShort);
        return false;
    }

    // A click on Save or Memo was not meant for the empty record that has only now appeared.
    const HWND focus = GetFocus();
    // GetDlgItem gives null where there is no Memo button, and GetFocus can give null too. Without
    // the test of focus the two nulls would match and count as a click.
    const bool clickedOn = focus == dialog_.control(id::Post) || (focus && focus == GetDlgItem(dialog_, id::Memo));
    const bool onFile = loadRecord(dialog_, ledger_, typed);
    if (!onFile && !showOutcome(dialog_, checkNewKey(books(), ledger_.type, typed))) return false;
    // Asked only once the key itself is acceptable. A bad key stays for correction, while a
    // refusal here clears the window.
    if (!onFile && !mayStart(typed)) {
        ClearRecordWindow();
        return false;
    }
    if (onFile)
        setStatus("");
    else
        startRecord(typed);
    ShowRecordWindow();
    // A new record reached by a click on Save or Memo returns false, so the click does not act on
    // it.
    return onFile || !clickedOn;
}

void RecordWindow::ShowRecordWindow() {
    // The extras are worked out before the fields are drawn, and the flags reset last, so that
    // filling the window does not count as an edit.
    showExtras();
    SHOWDIALOG(dialog_);
    offerKeyButtons();
    offerDelete();
    RESETMODIFYFLAGS(dialog_);
}

void RecordWindow::ClearRecordWindow() {
    closeOwnWindows();

    // The focus moves first, unchecked: leaving a field stores its text, and the button that has it may be greyed.
    RESETMODIFYFLAGS(dialog_);
    // The focus is moved only if it is inside this window, so clearing it does not pull the user
    // away from another.
    if (IsChild(dialog_, GetFocus())) dialog_.focus(ledger_.keyField);
    ResetStructure(dialog_, KeepKey::No);
    ShowRecordWindow();
}

void RecordWindow::StepRecordWindow(int button) {
    // Answering No drops the edits and steps on. Answering Yes steps on only if the save succeeds.
    if (HASTHEREBEENAMODIFY(dialog_, false) && AskYesNoById(dialog_, msg::SaveModifiedRecord, msg::ConfirmCaption) &&
        !SaveLedgerRecord())
        return;

    const Step step = button == id::NextRecord ? Step::Next : Step::Previous;
    // Stepping wraps around, so Next on the last selected row gives the first.
    if (!loadRecord(dialog_, ledger_, GetSelectedRecord(ledger_.window, step, Wrap::Yes))) return;
    // The selection can still hold a record whose key has gone from the file. Its status marks it
    // as not stored, so saving it would add it as new.
    setStatus(FINDKEY(ledger_.keys(), key()) ? "" : msg::DeletedRecord.text);
    ShowRecordWindow();
}

bool RecordWindow::SaveLedgerRecord() {
    // Moves the typed fields into the buffer, which is what store reads.
    SAVEDIALOG(dialog_);
    // Handed over as a callback, so the question is put only if store finds a reason to ask it.
    const auto mayOverwrite = [&] { return AskYesNoById(dialog_, msg::OverwriteOthersChanges, msg::ConfirmCaption); };
    const Outcome outcome = store({.isNew = !isStored(), .mayOverwrite = mayOverwrite});
    if (!showOutcome(dialog_, outcome)) {
        // A refusal leads back to the key, and other failures to the Save button for another try.
        dialog_.focus(outcome.kind == Outcome::Kind::Refused ? ledger_.keyField : id::Post);
        return false;
    }
    if (onlyAdds()) {
        application().partialKey = key();
        // Tells the window that opened this one where the new key stands, which is known only
        // after the save.
        dialog_.owner().command(id::RecordCreated, FINDKEY(ledger_.keys(), key()).position);
    }
    // The empty status makes the record count as stored, so a second save changes it instead of
    // adding it again.
    setStatus("");
    RESETMODIFYFLAGS(dialog_);
    return true;
}

// No is the default button. After a deletion the ledger window's row steps back by one: row 3
// becomes 2, so Next gives the record that moved into row 3. Row 0 with nine rows left becomes 8,
// from which Next wraps to 0.
bool RecordWindow::MODIFYDELETE() {
    const UINT style = MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION;
    if (showBox(dialog_, msg::DeleteRecordQuestion.text, msg::ConfirmCaption, style) != IDYES) return false;

    // A copy, since the notice of the deletion empties the window.
    const std::string doomed = key();
    if (!showOutcome(dialog_, deleteRecord(books(), ledger_.type, doomed))) {
        // The notice may already have emptied the window when the deletion fails, so the record is
        // loaded again.
        if (loadRecord(dialog_, ledger_, doomed)) ShowRecordWindow();
        return false;
    }
    // The rows after it have moved up, and Next is to give the one that followed it.
    if (const Form ledgerWindow = findDialog(ledger_.window))
        if (int& row = ledgerWindow.state<RowWalk>().selectedRow; row != RowWalk::kAllRows)
            row = (row > 0 ? row : ListView(ledgerWindow, id::List).count()) - 1;
    offerSteps();
    return true;
}

void RecordWindow::finishRecord() {
    if (onlyAdds())
        dialog_.accept();
    else
        ClearRecordWindow();
}

void RecordWindow::openOpeningBalances() {
    if (key().empty()) return dialog_.focus(ledger_.keyField);
    // Opening balances need a record on file, so a new one is saved first. Declining or a failed
    // save ends here.
    if (!FINDKEY(ledger_.keys(), key())) {
        if (!AskYesNoById(dialog_, msg::SaveBeforeOpeningBalances, msg::OpeningBalancesCaption) || !SaveLedgerRecord())
            return;
        offerDelete();
    }
    // Slot 0 means that no suspense account is set.
    if (books().control.slot(ControlSlot::Suspense) == 0) return WarningBox(dialog_, msg::NoSuspenseAccount);
    openDialog(ledger_.module, ledger_.opening, dialog_);
}

void RecordWindow::followChange(const Change& change) {
    const Ledger* changed = ledgerOf(change.kind);
    // Ledgers with numeric keys share their codes, as a bank does with its nominal account, so a
    // change in one concerns a window on the other.
    const bool concerned = changed == &ledger_ || (changed && changed->hasNumericKeys() && ledger_.hasNumericKeys());
    if (!concerned || !isStored() || key().empty() || trimmedRight(change.key) != key()) return;

    switch (change.action) {
        case ChangeAction::DeletionBegins: return ClearRecordWindow();
        // Delete is reconsidered because a new balance may change whether the record can go.
        case ChangeAction::BalanceChanged: followPostings(); return offerDelete();
        case ChangeAction::Added:
        case ChangeAction::Changed:
            // Edits stay, and with them the old update counter, by which saving them will notice the conflict.
            if (!HASTHEREBEENAMODIFY(dialog_, false) && loadRecord(dialog_, ledger_, change.key)) ShowRecordWindow();
            return;
        default: return;
    }
}

void RecordWindow::command(const Event& event) {
    switch (event.id()) {
        case id::Cancel:
            // Cancel asks about unsaved edits and may stop here. CloseAll enters below and closes
            // without asking.
            if (HASTHEREBEENAMODIFY(dialog_, true)) return;
            [[fallthrough]];
        case id::CloseAll: closeOwnWindows(); return ENDENTRY(event);
        case id::Post:
            if (SaveLedgerRecord()) finishRecord();
            return;
        case id::Delete:
            if (MODIFYDELETE()) finishRecord();
            return;
        case id::NextRecord:
        case id::PreviousRecord: return StepRecordWindow(event.id());
        case id::OpeningBalances: return openOpeningBalances();
        case id::Abandon:
        case id::AccountRejected: return ClearRecordWindow();
        case id::AccountChosen:
            // A choice made for another ledger is ignored.
            if (ledgerNamedBy(event) == ledger_.type) ShowRecordWindow();
            return;
        case id::ChangeNotified: return followChange(changeOf(event));
        default:
            // Each keystroke in the key can change which buttons apply.
            if (event.id() == ledger_.keyField && event.notification() == EN_CHANGE) return offerKeyButtons();
            return otherCommand(event.id());
    }
}

// Dialogs lacking the button are skipped, so callers can offer buttons without knowing the layout.
void RecordWindow::offer(int button, bool enabled) const {
    if (GetDlgItem(dialog_, button)) dialog_.enable(button, enabled);
}

void RecordWindow::offerKeyButtons() const {
    const std::string typed = key();
    // Save needs a code of the shortest length in ledgers with numeric keys, and one character
    // elsewhere.
    offer(id::Post, typed.size() >= (ledger_.hasNumericKeys() ? kShortestNominalCode : 1));
    offer(id::Memo, !typed.empty());
    offer(id::OpeningBalances, !typed.empty() && takesOpeningBalance());
    if (!typed.empty()) return;
    offer(id::Delete, false);
    offer(id::Graph, false);
    setStatus("");
}

void RecordWindow::offerDelete() const {
    // The cheap tests come first, so checkDeletion runs only for a key whose record is on file.
    offer(id::Delete, !key().empty() && isStored() && checkDeletion(books(), ledger_.type, key()));
}

void RecordWindow::offerSteps() const {
    for (const int button : {id::NextRecord, id::PreviousRecord}) offer(button, selectedCount(ledger_.window) > 1);
}

void RecordWindow::setStatus(std::string_view status) const {
    dialog_.setCaption(id::Status, status);
}

bool RecordWindow::isStored() const {
    return GetWindowText(dialog_.control(id::Status)).empty();
}

namespace {

int MODIFY_INIT(const Event& event) {
    if (const auto window = recordWindowOf(event.dialog)) window->open();
    return 1;
}

int MODIFY_COMMAND(const Event& event) {
    if (const auto window = recordWindowOf(event.dialog)) window->command(event);
    return 1;
}

int ACCSEARCH(const Event& event) {
    const Ledger* ledger = ledgerOf(static_cast<LedgerType>(event.dialog.type()));
    if (ledger && (ledger->side() || ledger->hasNumericKeys())) return recordWindowOf(event.dialog)->lookUpKey();
    AskYesNo("DEBUG", msg::KeySearchFailed.text);
    return 1;
}

int CHECKPERCENTAGE(const Event& event) {
    // 99.99 passes. 100 or more is set back to 0 and refused.
    if (event.dialog.amount(id::Discount) < 100) return 1;
    event.dialog.set(id::Discount, 0.0);
    WarningBox(event.dialog, msg::DiscountTooLarge);
    return 0;
}

const Handlers kHandlers{{Fn::MODIFY_INIT, MODIFY_INIT},
                         {Fn::MODIFY_COMMAND, MODIFY_COMMAND},
                         {Fn::ACCSEARCH, ACCSEARCH},
                         {Fn::CHECKPERCENTAGE, CHECKPERCENTAGE}};

}  // namespace
}  // namespace app
