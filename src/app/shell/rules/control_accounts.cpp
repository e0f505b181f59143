/*
 * Tells which nominal accounts fill the control slots, and moves slots to other accounts. A slot
 * holds a record number of the nominal file, while callers choose by code, so
 * assignControlAccounts looks up each code, has the changed ones checked, then updates the account
 * kinds and stores the control record within one action. The helpers share books.control, which
 * takes the new slots before the kinds are updated and gets the old ones back if a later step
 * fails.
 */
#include "app/shell/rules/control_accounts.h"

#include <algorithm>

#include "app/res/texts/company.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/whole_or_nothing.h"

using namespace records;

namespace app {
namespace {

using enum ControlSlot;

constexpr int indexOf(ControlSlot slot) {
    return static_cast<int>(slot);
}

// These accounts stand for a ledger or for the VAT, so they must start from nothing.
bool needsUnusedAccount(ControlSlot slot) {
    return slot == DebtorsControl || slot == CreditorsControl || slot == SalesTax || slot == PurchaseTax;
}

// Sorting the pair makes the order of the arguments irrelevant. A slot may share with itself
// because the loop in checkControlAccount also meets the slot being checked.
bool mayShareAccount(ControlSlot one, ControlSlot other) {
    const auto [low, high] = std::minmax(one, other);
    return low == high || (low == SalesTax && high == PurchaseTax) ||
           (low == SalesDiscount && high == PurchaseDiscount);
}

// A zero balance is not enough: 50 in and 50 out leave nothing, yet the account has postings. The
// walk comes last, as it may have to read them.
bool hasBeenUsed(Books& books, const NominalRecord& account) {
    return !utils::isZero(account.balance) || account.firstPosting != 0 || NominalHasActivity(books, account);
}

bool setKind(Books& books, RecordNo number, NominalRecord::Kind kind) {
    NominalRecord account;
    if (!READREC(books[DataFile::Nominal], number, account)) return false;
    account.kind = kind;
    return WRITEREC(books[DataFile::Nominal], number, account);
}

// The default bank is the one slot whose accounts keep their kinds.
bool updateKinds(Books& books, const ControlRecord& before, RecordNo accountCount) {
    for (int slot = 0; slot < kControlSlotCount; ++slot) {
        const RecordNo was = before.slots[slot];
        const RecordNo now = books.control.slots[slot];
        if (was == now || slot == indexOf(DefaultBank)) continue;
        if (!setKind(books, now, NominalRecord::Control)) return false;
        // books.control already holds the new slots, so an account that another slot still uses is
        // not released. If both tax slots were on record 40 and one moves away, 40 stays a control
        // account. The range test keeps out an empty slot's 0 and numbers past the end of the
        // file.
        const bool isReleased = was > 0 && was <= accountCount && !FindControlAccount(books.control, was);
        if (isReleased && !setKind(books, was, NominalRecord::Ordinary)) return false;
    }
    return true;
}

}  // namespace

bool IsBankNominal(const NominalRecord& account) {
    return account.isBank();
}

std::optional<ControlSlot> FindControlAccount(const ControlRecord& control, RecordNo number) {
    // Zero marks an empty slot; without this test it would match the first empty one.
    for (int slot = 0; number != 0 && slot < kControlSlotCount; ++slot) {
        if (control.slots[slot] == number) return static_cast<ControlSlot>(slot);
    }
    return std::nullopt;
}

bool IsControlAccount(const ControlRecord& control, RecordNo number, const NominalRecord& account, BankCounts bank) {
    return FindControlAccount(control, number) || (bank == BankCounts::Yes && account.isBank());
}

bool IsMainControlAccount(const ControlRecord& control, RecordNo number, const NominalRecord& account,
                          BankCounts bank) {
    const auto slot = FindControlAccount(control, number);
    // This relies on the order of ControlSlot: the main slots come first and end with PurchaseTax.
    return (slot && *slot <= PurchaseTax) || (bank == BankCounts::Yes && account.isBank());
}

bool NominalHasActivity(Books& books, const NominalRecord& account) {
    if (!viewOf(books, account).seesBeyondChain()) return account.firstPosting != 0;
    // The callback stops the walk at the first posting, so only an account without postings gives
    // Complete.
    return walkActivity(books, account, [](RecordNo, const PostingRecord&, double) { return false; }) !=
           recfile::WalkEnd::Complete;
}

bool isSlotFixed(Books& books, ControlSlot slot) {
    // Petty cash is fixed once it has been used, although checkControlAccount lets an account with
    // postings fill it.
    if (!needsUnusedAccount(slot) && slot != PettyCash) return false;
    const auto account = books.controlAccount(slot);
    return account && hasBeenUsed(books, *account);
}

ControlCodes controlCodes(Books& books) {
    ControlCodes codes;
    for (int slot = 0; slot < kControlSlotCount; ++slot) {
        if (const auto account = books.controlAccount(static_cast<ControlSlot>(slot)))
            codes[slot] = account->code.str();
    }
    return codes;
}

Outcome checkControlAccount(Books& books, const ControlCodes& codes, ControlSlot slot) {
    const std::string& code = codes[indexOf(slot)];
    NominalRecord account;
    const recfile::Found found = FINDACCOUNT(books.files, LedgerType::Nominal, code, account);
    if (!found) return refused(msg::ControlAccountNotFound, code);

    if (account.isBank() != (slot == DefaultBank)) {
        return refused(account.isBank() ? msg::BankAccountNotPermitted : msg::MustBeBankAccount);
    }
    if (needsUnusedAccount(slot) && found.record != books.control.slot(slot) && hasBeenUsed(books, account)) {
        return refused(msg::AccountHasTransactions);
    }
    for (int other = 0; other < kControlSlotCount; ++other) {
        // The codes are compared within the new set, not with the stored slots, so two slots can
        // swap accounts in one call.
        if (codes[other] == code && !mayShareAccount(slot, static_cast<ControlSlot>(other))) {
            return refused(msg::DuplicateControlAccounts);
        }
    }
    return done();
}

Outcome assignControlAccounts(Books& books, const ControlCodes& codes) {
    BooksAction action(books);
    if (!action) return action.begun();
    const recfile::HeldFiles held = books.holdLedgers();
    const auto accountCount = countRecords(books[DataFile::Nominal]);
    if (!held || !accountCount || !books.loadControl()) return writeFailure(books, DataFile::Control);

    const ControlRecord before = books.control;
    ControlRecord after = before;
    for (int index = 0; index < kControlSlotCount; ++index) {
        const auto slot = static_cast<ControlSlot>(index);
        const recfile::Found found = FINDACCOUNT(books.files, LedgerType::Nominal, codes[index]);
        if (found.failed) return readFailure(books, DataFile::NominalIndex);
        // An empty code counts as unchanged only if the slot has no account. For a filled slot it
        // goes on to the check, which refuses it as not found, so a slot cannot be emptied here.
        const bool isUnchanged =
            found ? found.record == before.slot(slot) : codes[index].empty() && !books.controlAccount(slot);
        if (isUnchanged) continue;
        if (const Outcome allowed = checkControlAccount(books, codes, slot); !allowed) return allowed;
        after.slots[index] = found.record;
    }

    // This must come before updateKinds, which reads the new slots from books.control.
    books.control = after;
    if (!updateKinds(books, before, *accountCount) || !books.saveControl()) {
        books.control = before;
        return writeFailure(books, DataFile::Control);
    }
    if (Outcome committed = action.commit(); !committed) {
        books.control = before;
        return committed;
    }
    books.noteChange({LedgerType::Control, ChangeAction::PostingsMade});
    return done();
}

}  // namespace app
