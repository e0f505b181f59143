// The list of all postings, and the dialog in which one of them is corrected.

#include "app/period/rules/correction.h"

#include "app/res/ids/period.h"
#include "app/res/texts/period.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/record_rows.h"
#include "app/shell/rules/posting_value.h"
#include "kit/records/effects.h"
#include "kit/utils/dates.h"
#include "kit/utils/periods.h"

using namespace platform;
using namespace records;

namespace app::period {
namespace {

using namespace dentry;
using namespace id::period;

RowKind GETERRORCORRECTITEM(HWND, ListItem item, std::string& text, ListOperation operation, int) {
    // The list's item number is the posting's record number, so no table between the two is
    // needed.
    return recordRow<PostingRecord>(DataFile::Postings, item, text, operation, [&](const PostingRecord& posting) {
        return correctionRow(static_cast<RecordNo>(item), posting);
    });
}

int ERRORCORRECT_INIT(const Event& event) {
    const ListView list(event.dialog, id::List);
    // This also refills the list after a change, so the current row is noted before the records
    // are listed again and put back afterwards. Without a current row it starts at the first.
    const int row = list.current().value_or(0);
    // The control record, not the length of the file, says how far the list goes.
    listRecords(event.dialog, id::List, books().control.lastPosting);
    list.setCurrent(row);
    event.dialog.enable(id::Edit, list.count() > 0);
    return 1;
}

int ERRORCORRECT_COMMAND(const Event& event) {
    if (isCancel(event.id())) event.dialog.cancel();
    // A posting made meanwhile, here or by another station, re-reads the control record before its notice arrives.
    if (event.id() == id::ChangeNotified && ListView(event.dialog, id::List).count() != books().control.lastPosting)
        ERRORCORRECT_INIT(event);
    // The Edit button and a double click do the same. The list is refilled only if the dialog was
    // accepted, so a cancelled edit leaves it untouched.
    if ((event.id() == id::Edit || isDoubleClick(event, id::List)) &&
        openDialog(Module::Doc, dlg::EditTransaction, event.dialog) == DialogResult::Accepted)
        ERRORCORRECT_INIT(event);
    return 1;
}

// The fields that can hold a posting's account, and those for its nominal code. At most one of each is shown.
struct CodeField {
    int label;
    int field;
};
constexpr CodeField kCustomer{CustomerLabel, id::CustomerCode};
constexpr CodeField kSupplier{SupplierLabel, id::SupplierCode};
constexpr CodeField kBank{BankLabel, id::BankCode};
constexpr CodeField kNominal{NominalLabel, id::NominalCode};
constexpr CodeField kPaidInto{PaidIntoLabel, id::SecondBankCode};

// Tells which field stands for the posting's account: customer or supplier if the type has a
// ledger side, the bank if the type keeps it there, and nothing if the account is not used.
// showPosting and postingIn both ask here, so that a code is read from the same field in which it
// was shown.
std::optional<CodeField> accountField(TransactionType type) {
    const TransactionEffect& effect = effectOf(type);
    if (effect.side) return effect.side == LedgerSide::Customer ? kCustomer : kSupplier;
    return effect.bankIn == BankIn::AccountField ? std::optional(kBank) : std::nullopt;
}

CodeField nominalField(TransactionType type) {
    // When the bank is in the nominal field, the code is shown as the account paid into. Unlike
    // the account, a nominal field is there for every type.
    return effectOf(type).bankIn == BankIn::NominalField ? kPaidInto : kNominal;
}

void showCode(Form dialog, CodeField where, const Code& code, bool editable) {
    // The fields of the other kinds are not touched, so they stay as the dialog has them.
    dialog.show(where.label);
    dialog.show(where.field);
    dialog.set(where.field, code.view());
    dialog.enable(where.field, editable);
}

void showPosting(Form dialog, const PostingRecord& posting) {
    // One answer governs both codes, the net and the tax, so these are open to change together or
    // not at all.
    const bool figures = canChangeFigures(posting);
    if (const auto account = accountField(posting.type)) showCode(dialog, *account, posting.account, figures);
    showCode(dialog, nominalField(posting.type), posting.nominal, figures);

    dialog.set(id::TransactionCode, transactionTypeName(posting.type));
    dialog.set(id::Details, posting.details.view());
    dialog.set(id::Reference, posting.reference.view());
    dialog.set(PaymentReference, posting.paymentReference.view());
    dialog.set(ChequeNumber, posting.chequeNumber.view());
    dialog.set(Net, posting.net.get());
    dialog.set(Tax, posting.tax.get());
    dialog.set(id::Department, posting.department.get());
    dialog.set(id::TaxCode, posting.taxCode.get());
    dialog.set(BankReconciled, posting.bankReconciled);
    dialog.set(Paid, posting.paid);
    dialog.set(VatReconciled, posting.vatReconciled);
    setDate(dialog, id::OtherDate, posting.date);
    setDate(dialog, DatePaid, posting.datePaid);

    const TransactionEffect& effect = effectOf(posting.type);
    for (const int field : {Net, Tax}) dialog.enable(field, figures);
    // A posting with a customer or supplier side has these open only if its type raises the
    // balance, that is, if its balance effect is above zero. Types without such a side have them
    // open as well.
    for (const int field : {DatePaid, PaymentReference}) dialog.enable(field, !effect.side || effect.balance > 0);
    dialog.enable(id::OtherDate, canChangeDate(posting));
}

// Starts from a copy of the old posting and replaces what the dialog lets through, so fields
// without a control keep their values. Paid and VatReconciled are shown but not read back, and the
// type, which decides which code fields are read, stays as it was.
PostingRecord postingIn(Form dialog, PostingRecord posting) {
    if (const auto account = accountField(posting.type)) posting.account = dialog.text(account->field);
    posting.nominal = dialog.text(nominalField(posting.type).field);
    posting.details = dialog.text(id::Details);
    posting.reference = dialog.text(id::Reference);
    posting.paymentReference = dialog.text(PaymentReference);
    posting.chequeNumber = dialog.text(ChequeNumber);
    posting.net = dialog.amount(Net);
    posting.tax = dialog.amount(Tax);
    posting.department = dialog.number(id::Department);
    posting.taxCode = dialog.number(id::TaxCode);
    posting.bankReconciled = dialog.checked(BankReconciled);
    posting.date = dateIn(dialog, id::OtherDate);
    posting.datePaid = dateIn(dialog, DatePaid);
    return posting;
}

int EDITTRANS_INIT(const Event& event) {
    const Form dialog = event.dialog;
    const ListView list(dialog.owner(), id::List);
    // The posting comes from the row that is current in the owner's list. If its record cannot be
    // read, the dialog closes before it shows anything.
    const auto number = static_cast<RecordNo>(list.item(list.current().value_or(-1)));
    // The record is read into the dialog's state and stays there unedited, as the old version that
    // postChanges compares with.
    if (!READREC(books()[DataFile::Postings], number, dialog.state<PostingRecord>())) {
        dialog.cancel();
        return 0;
    }
    dialog.set(id::Number, number);
    showPosting(dialog, dialog.state<PostingRecord>());
    return 1;
}

int CHECKPDATE(const Event& event) {
    // The date must first be a real one, since the test against the financial year works on its
    // value. Zero refuses the field in both cases.
    if (!CHECKACTUALDATE(event.dialog, id::OtherDate)) return 0;
    if (!utils::ISDATEBEYONDFYEAR(books().company, dateIn(event.dialog, id::OtherDate))) return 1;
    WarningBox(event.dialog, msg::DateAfterYear);
    return 0;
}

// True means that the dialog may close, either because the correction was posted or because there
// was nothing to post. A failed check, a No or a failed posting gives false and keeps the user's
// entries on the screen.
bool postChanges(Form dialog) {
    const PostingRecord& old = dialog.state<PostingRecord>();
    const PostingRecord edited = postingIn(dialog, old);
    if (!showOutcome(dialog, checkCorrection(edited))) return false;
    // Both sides go through withEdits, so that whatever it does to a record by itself does not
    // count as a change. If the bytes agree, the dialog closes without a question and without a
    // posting.
    if (bytesOf(withEdits(old, edited)) == bytesOf(withEdits(old, old))) return true;
    // The posting is made only after a Yes. It is found by the number shown in the dialog, which
    // EDITTRANS_INIT took from the list.
    return AskYesNoById(dialog, msg::AskPostChanges, msg::PostChangesCaption) &&
           showOutcome(dialog, PostCorrection(books(), dialog.number(id::Number), edited, utils::GETSYSTEMDATE()));
}

int EDITTRANS_COMMAND(const Event& event) {
    // Cancelling comes first and does not reach postChanges, so edits are dropped without being
    // checked.
    if (closesWithoutStaying(event.dialog, event.id())) event.dialog.cancel();
    if (event.id() == id::Ok && postChanges(event.dialog)) event.dialog.accept();
    return 1;
}

const Handlers kHandlers{
    {Fn::ERRORCORRECT_INIT, ERRORCORRECT_INIT},     {Fn::ERRORCORRECT_COMMAND, ERRORCORRECT_COMMAND},
    {Fn::GETERRORCORRECTITEM, GETERRORCORRECTITEM}, {Fn::EDITTRANS_INIT, EDITTRANS_INIT},
    {Fn::EDITTRANS_COMMAND, EDITTRANS_COMMAND},     {Fn::CHECKPDATE, CHECKPDATE},
};

}  // namespace
}  // namespace app::period
