/*
 * Settles an account's outstanding items against one receipt or payment. Choosing an account loads
 * its items into LoadedItems, which the dialog keeps, and the grid is filled from there. Typed
 * amounts and the pay and clear keys all go through change(), which applies a step to the
 * Allocation, redraws the line and retotals. post() checks the allocation, asks about any
 * remainder and then posts. The grid and key handlers build a short-lived AllocationBatch around
 * the window, so whatever must outlast a call belongs in the dialog's state or fields.
 */
#include "app/ledgers/dialogs/batch/allocation_batch.h"

#include <cmath>

#include "app/ledgers/rules/batch.h"
#include "app/ledgers/rules/tax.h"
#include "app/res/texts/ledgers.h"
#include "app/res/texts/money.h"
#include "app/shell/dialogs/record_grid.h"
#include "app/shell/rules/posting_value.h"
#include "dentry/messages.h"
#include "kit/records/effects.h"
#include "kit/utils/dates.h"
#include "platform/base/text.h"
#include "platform/window/input.h"

using namespace platform;
using namespace records;

namespace app {

using namespace dentry;
using namespace utils;

namespace {

// The grid only mirrors this.
struct LoadedItems {
    // The account whose items are loaded, which can differ from the text in the field. heading()
    // posts to this one, so the payment goes with the items shown.
    std::string account;
    Allocation allocation;
};

void setValues(HWND grid, const OutstandingItem& item) {
    const auto cell = [&](int column) { return FEFGETPTR(grid, column); };
    cell(id::TransactionCode).setText(TransactionTypeCode(item.posting.type));
    cell(id::Number).setNumber(item.number);
    cell(id::Date).setText(DATENUMBERTOFULLSTRING(item.posting.date));
    cell(id::Reference).setText(item.posting.reference);
    cell(id::Details).setText(item.posting.details);
    cell(id::LineTaxCode).setText(taxCodeText(item.posting.taxCode));
    cell(id::Amount).setAmount(item.outstanding());
    cell(id::PaidNow).setAmount(item.paid);
    cell(id::DiscountNow).setAmount(item.discount);
}

std::string unallocatedText(double amount, Msg secondLine) {
    // The sign is dropped, so -12.5 reads as 12.50. The escape is the pound sign as a single byte
    // of the Windows Western code page, not UTF-8.
    return format("%s\xA3%.2f\n%s", msg::UnallocatedBalance.text, std::abs(amount), secondLine.text);
}

}  // namespace

LedgerSide AllocationBatch::side() const {
    // The side is read without a test, so this class needs a transaction type that has a ledger
    // side.
    return *effectOf(type_).side;
}

// The amount is the heading's, where the user may have typed it since the last step.
Allocation& AllocationBatch::allocation() const {
    // The result refers to the dialog's own state, and its amount, follow flag and cash accounting
    // setting are refreshed on each call. Code that reaches the Allocation through LoadedItems may
    // see old values.
    Allocation& allocation = dialog_.state<LoadedItems>().allocation;
    allocation.amount = dialog_.amount(id::Amount);
    allocation.follows = dialog_.checked(id::AmountFollows);
    allocation.cashAccounting = books().company.cashAccounting;
    return allocation;
}

bool AllocationBatch::preselect() {
    bank_.takeSelectedBank();
    return false;
}

void AllocationBatch::start() {
    // Loading the empty account clears the grid and the stored items, and resets the bank heading
    // with them.
    LoadOutstandingLines("");
}

std::optional<int> AllocationBatch::accountField() const {
    return ledgerOf(side()).keyField;
}

void AllocationBatch::accountChosen() {
    const std::string account = dialog_.text(*accountField());
    if (account.empty()) dialog_.set(id::Name, "");
    // Leaving the field with the same code must not reload, since that would throw away the
    // amounts already allocated.
    if (account != dialog_.state<LoadedItems>().account) LoadOutstandingLines(account);
}

void AllocationBatch::LoadOutstandingLines(const std::string& account) {
    const WaitCursor wait;
    // An empty account counts as a successful read of no items, so it brings no warning.
    auto found = account.empty() ? std::vector<OutstandingItem>{} : outstandingItems(books(), side(), account);
    if (!found) WarningBox(dialog_, msg::PostingsUnreadable);

    LoadedItems& loaded = dialog_.state<LoadedItems>();
    // The whole state is replaced, earlier allocations included. After a failed read the account
    // is kept with an empty list.
    loaded = {account, {.items = std::move(found).value_or(std::vector<OutstandingItem>{})}};
    std::vector<OutstandingItem>& items = loaded.allocation.items;
    // When the grid cannot take all the items, the rest are dropped, so that a grid line number is
    // still a valid index into items.
    if (!fillGrid(grid(), items, setValues)) items.resize(FEFGETLINECOUNT(grid()));
    FEFSETXPOS(grid(), id::PaidNow);
    dialog_.enable(id::Grid, !items.empty());
    // Stays off until cursorMoved finds the cursor in the PaidNow column.
    dialog_.enable(id::PayInFull, false);
    // This sets the amount to zero and must come before retotal, which reads the amount back from
    // the field.
    bank_.start();
    retotal();
}

void AllocationBatch::retotal() {
    dialog_.set(id::LinesTotal, allocation().AllocatedTotal());
    bank_.showAmount();
    offerRemittance();
}

void AllocationBatch::offerRemittance() const {
    // Only a payment to a supplier has a remittance, so the button is left alone for a customer.
    if (side() != LedgerSide::Supplier) return;
    const bool anyMoney = !isZero(dialog_.amount(id::Amount)) || !isZero(dialog_.amount(id::LinesTotal));
    dialog_.enable(id::OpenRemittance, anyMoney && !dialog_.text(id::SupplierCode).empty());
}

bool AllocationBatch::change(const Step& step) {
    Allocation& changed = allocation();
    const int line = FEFGETCURRENTLINE(grid());
    // The signed size keeps a negative line from being compared as a huge unsigned number. Nothing
    // is changed when the cursor is outside the items.
    if (line < 0 || line >= std::ssize(changed.items)) return false;

    const Outcome outcome = step(changed, line);
    // Done for a refused step too, so the cells go back to what the Allocation holds in place of
    // what was typed.
    setValues(grid(), changed.items[line]);
    FEFUPDATELINE(grid());
    FEFSHOWCELL(grid());
    FEFSETMODIFYFLAG(grid());
    // An amount the user typed is left alone. Otherwise the heading takes the new amount before
    // retotal runs, because allocation() would overwrite it with the field's old one.
    if (!changed.isAmountTyped()) bank_.follow(changed.amount);
    retotal();
    if (!outcome) WarningBox(dialog_, outcome.message);
    return static_cast<bool>(outcome);
}

void AllocationBatch::changeAndMoveOn(const Step& step) {
    // A refused step keeps the cursor on the line that needs correcting.
    if (!change(step)) return;
    FEFNEXTLINE(grid(), FEFGETEDITTEXT(grid()));
    FEFSHOWCELL(grid());  // on the last line the cursor stays, and typing must replace the amount
}

bool AllocationBatch::checkAmount() {
    if (!bank_.checkAmount()) return false;
    // With 120.00 allocated, an amount of 100.00 leaves -20.00 and is refused.
    if (isNegative(allocation().unallocated())) {
        WarningBox(dialog_, msg::AmountBelowAllocated);
        return false;
    }
    retotal();
    return true;
}

void AllocationBatch::otherCommand(const Event& event) {
    switch (event.id()) {
        case id::PayInFull: return changeAndMoveOn(&Allocation::PayLineInFull);
        case id::Amount: return offerRemittance();
        case id::OpenRemittance: openDialog(Module::Bank, dlg::Remittance, dialog_); return;
    }
}

void AllocationBatch::cursorMoved() {
    offerInColumn(id::PayInFull, id::PaidNow);
}

PaymentHeading AllocationBatch::heading(DateNumber date) const {
    const bool byCheque = side() == LedgerSide::Supplier;
    const std::string cheque = byCheque ? dialog_.text(id::ChequeNumber) : "";
    return {.side = side(),
            .account = dialog_.state<LoadedItems>().account,
            .bank = dialog_.text(id::BankCode),
            .date = date,
            .reference = byCheque ? referenceFromCheque(cheque) : dialog_.text(id::Reference),
            .chequeNumber = cheque};
}

// Nothing when the user will not have the rest of the amount posted on account.
std::optional<int> AllocationBatch::askOnAccountTaxCode() const {
    const double rest = allocation().unallocated();
    if (isZero(rest)) return kOutsideVatTaxCode;
    // With cash accounting the remainder needs a tax code from the user. The dialog stores it in
    // this window's TaxCode field before it closes, and it is read from there.
    if (allocation().cashAccounting) {
        if (openDialog(Module::Bank, dlg::OnAccountTaxCode, dialog_) != DialogResult::Accepted) return std::nullopt;
        return dialog_.number(id::TaxCode);
    }
    if (!AskYesNo(msg::AllocationCaption.text, unallocatedText(rest, msg::AskPostOnAccount))) return std::nullopt;
    return kOutsideVatTaxCode;
}

Outcome AllocationBatch::post(DateNumber date) {
    // The account may have been changed without its items being loaded. This brings the two
    // together before anything is checked.
    accountChosen();
    PaymentHeading payment = heading(date);
    if (payment.account.empty()) return refused(msg::AccountNotEntered);

    if (const Outcome checked = checkAllocation(allocation()); !checked) {
        if (checked.message != msg::RemoveBeforePosting) return checked;
        // This refusal is shown here because its text includes the allocated total. Returning
        // cancelled() then marks it as already dealt with.
        showBox(dialog_, unallocatedText(allocation().AllocatedTotal(), checked.message), msg::AllocationCaption,
                MB_ICONSTOP);
        return cancelled();
    }
    const auto taxCode = askOnAccountTaxCode();
    if (!taxCode) return cancelled();
    payment.onAccountTaxCode = *taxCode;

    const Outcome outcome = PostReceiptAllocation(books(), payment, allocation());
    // The loaded items are out of date once somebody else has settled one. Reloading shows the
    // present state and discards the amounts entered here.
    if (outcome.message == msg::PaidByAnother) LoadOutstandingLines(payment.account);
    return outcome;
}

namespace {

bool TRANSACTIONPAID(HWND dialog, HWND, int, TypedText text) {
    return AllocationBatch(dialog).change([&](Allocation& allocation, std::size_t line) {
        return allocation.enterPaid(line, leadingNumber(text.value_or("")));
    });
}

bool TRANSACTIONDISCOUNT(HWND dialog, HWND, int, TypedText text) {
    return AllocationBatch(dialog).change([&](Allocation& allocation, std::size_t line) {
        return allocation.enterDiscount(line, leadingNumber(text.value_or("")));
    });
}

int TRANSACTIONPPSRAMOUNT(const Event& event) {
    return AllocationBatch(event.dialog).checkAmount();
}

// The grid holds exactly the items that were loaded.
bool TRANSACTIONLINECHECK(HWND, HWND grid, LineEvent event) {
    // Leaving is allowed, but advancing is refused on a new line, which would have no item behind
    // it.
    return event == LineEvent::Leave || (event == LineEvent::Advance && !FEFISITANEWLINE(grid));
}

int TRANSACTION_FUNCTIONKEY(const Event& event) {
    const Form dialog = event.dialog;
    // F3 pays in full only from the PaidNow column and goes through the PayInFull command. F6
    // works from any column.
    if (event.wParam == VK_F3 && FEFGETCURRENTID(dialog.control(id::Grid)) == id::PaidNow)
        dialog.postCommand(id::PayInFull);
    if (event.wParam == VK_F6) {
        AllocationBatch(dialog).changeAndMoveOn([](Allocation& allocation, std::size_t line) {
            allocation.ClearLineAllocation(line);
            return done();
        });
    }
    return 1;
}

int TRANTAXCODE_INIT(const Event& event) {
    const Form batch = event.dialog.owner();
    // Worked out from the owner's fields: an amount of 150.00 with 120.00 in the lines leaves
    // 30.00.
    const double rest = batch.amount(id::Amount) - batch.amount(id::LinesTotal);
    event.dialog.setCaption(id::Status, unallocatedText(rest, msg::AskPostOnAccount));
    event.dialog.set(id::TaxCode, kStandardTaxCode);
    return 1;
}

int TRANTAXCODE_COMMAND(const Event& event) {
    if (isCancel(event.id())) event.dialog.cancel();
    if (event.id() == id::Ok) {
        // Stored before accept, since askOnAccountTaxCode reads the owner's field as soon as the
        // dialog returns.
        event.dialog.owner().store(id::TaxCode, event.dialog.number(id::TaxCode));
        event.dialog.accept();
    }
    return 0;
}

const Handlers kHandlers{{Fn::TRANSACTIONPAID, TRANSACTIONPAID},
                         {Fn::TRANSACTIONDISCOUNT, TRANSACTIONDISCOUNT},
                         {Fn::TRANSACTIONPPSRAMOUNT, TRANSACTIONPPSRAMOUNT},
                         {Fn::TRANSACTIONLINECHECK, TRANSACTIONLINECHECK},
                         {Fn::TRANSACTION_FUNCTIONKEY, TRANSACTION_FUNCTIONKEY},
                         {Fn::TRANTAXCODE_INIT, TRANTAXCODE_INIT},
                         {Fn::TRANTAXCODE_COMMAND, TRANTAXCODE_COMMAND}};

}  // namespace
}  // namespace app
