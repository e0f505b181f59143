/*
 * Saves and deletes the master records of the ledgers, each as one BooksAction that is committed
 * only when every write has succeeded. The public save functions check and pad the record, then
 * call save() with a lambda that does the work peculiar to their ledger between the lookup and the
 * write. Saving or deleting a bank account also touches the nominal account of the same code, and
 * a nominal account may need a bank record, so both sides are written within the same action.
 * Other windows are told of a change through noteChange() after the commit.
 */
#include "app/ledgers/rules/master_records.h"

#include <algorithm>

#include "app/res/texts/ledgers.h"
#include "app/shell/rules/control_accounts.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using namespace recfile;

bool isNominalOrBank(LedgerType ledger) {
    return ledger == LedgerType::Nominal || ledger == LedgerType::Bank;
}

// Nominal and bank are held together, because a save or deletion in either may write to the other.
// The rest need just their own key file and data file.
HeldFiles holdFilesOf(Books& books, LedgerType ledger) {
    using enum recfile::DataFileNumber;
    if (isNominalOrBank(ledger)) return {books.files, {NominalIndex, Nominal, BankIndex, Bank}, OpenMode::ReadWrite};
    return {books.files, {GETINDEXFILENUMBER(ledger), GETDATAFILENUMBER(ledger)}, OpenMode::ReadWrite};
}

// Copies the fields named by the member pointers and leaves all others in the copy as they were.
template <class Record, class... Fields>
void take(Record& copy, const Record& stored, Fields... fields) {
    ((copy.*fields = stored.*fields), ...);
}

template <class... Texts>
void padAll(Texts&... texts) {
    (texts.pad(), ...);
}

void padTexts(CustomerSupplierRecord& account) {
    padAll(account.reference, account.name, account.contact, account.telephone, account.fax, account.terms,
           account.defaultNominal, account.taxId);
    for (Name& line : account.address) line.pad();
    for (Name& field : account.analysis) field.pad();
}

void padTexts(BankRecord& bank) {
    padAll(bank.code, bank.name, bank.accountNumber, bank.accountName, bank.sortCode, bank.nextCheque, bank.nextDeposit,
           bank.nextWithdrawal);
    for (Name& line : bank.address) line.pad();
}

// Gives nothing for a ledger without such a message, such as products. save() then goes by the
// update counter alone when the key is already on file.
std::optional<Msg> createdByAnother(LedgerType ledger) {
    switch (ledger) {
        case LedgerType::Customers: return msg::CustomerCreatedByAnother;
        case LedgerType::Suppliers: return msg::SupplierCreatedByAnother;
        case LedgerType::Nominal: return msg::NominalCreatedByAnother;
        case LedgerType::Bank: return msg::BankCreatedByAnother;
        default: return std::nullopt;
    }
}

// Says that the record was not saved, and why.
Outcome notSaved(Msg why) {
    return failed(msg::RecordNotSaved, why.text);
}

// What every save has in common. `prepare` is given the record to be written and the one on disk, if there is one; it
// may change the first, write a partner record, or refuse.
template <class Record, class Prepare>
Outcome save(Books& books, LedgerType ledger, std::string_view key, Record& record, const SaveRequest& request,
             Prepare&& prepare) {
    // A key of nothing but blanks counts as empty, and is turned away before any file is held.
    if (platform::trimmedRight(key).empty()) return refused(msg::AccountNotEntered);
    BooksAction action(books);
    if (!action) return action.begun();
    // The files are held before the lookup, so that the stored record compared below is the one
    // that the write replaces.
    const HeldFiles held = holdFilesOf(books, ledger);
    Record stored;
    const Found onFile = FINDACCOUNT(books.files, ledger, key, stored);
    if (!held) return notSaved(msg::LedgerFilesHeld);
    if (onFile.failed) return notSaved(msg::LedgerFilesUnreadable);

    // A different counter means that the record on disk is not the one that the caller read: say 5
    // in the copy and 6 on file. The save then goes on only if mayOverwrite is set and agrees;
    // without the callback it is cancelled.
    if (onFile && stored.updateCounter != record.updateCounter && !(request.mayOverwrite && request.mayOverwrite()))
        return cancelled();
    if (const auto clash = createdByAnother(ledger); clash && onFile && request.isNew) return refused(*clash);
    // One already on file keeps its code, so that what was saved before can still be changed.
    if (!onFile)
        if (Outcome allowed = checkNewKey(books, ledger, key); !allowed) return allowed;

    // Work is done on a copy, so that the caller's record stays as it was if prepare, the write or
    // the commit fails. A null second argument tells prepare that the key is new.
    Record written = record;
    if (Outcome prepared = prepare(written, onFile ? &stored : nullptr); !prepared) return prepared;
    const Found saved = SAVERECORD(books.files, ledger, key, written);
    if (!saved) return notSaved(msg::LedgerFilesUnwritten);
    if (Outcome committed = action.commit(); !committed) return committed;

    // Reached only after the commit, so neither the caller nor a listener sees a record that was
    // not stored. The copy goes back because prepare may have changed it.
    record = written;
    books.noteChange({ledger, onFile ? ChangeAction::Changed : ChangeAction::Added, saved.key, saved.position});
    return done();
}

// A bank record already on file is left untouched, with its address and numbers. Otherwise one is
// made from just the code and name of the nominal account. A failed lookup must not be taken for
// an absent record, hence the test before the write.
Outcome ensureBankRecord(Books& books, const NominalRecord& account) {
    const Found onFile = FINDACCOUNT(books.files, LedgerType::Bank, account.code);
    if (onFile) return done();

    BankRecord bank{.code = account.code, .name = account.name};
    padTexts(bank);
    return !onFile.failed && SAVERECORD(books.files, LedgerType::Bank, bank.code, bank)
               ? done()
               : notSaved(msg::LedgerFilesUnwritten);
}

// An existing account is written in place, so that its counter does not move and its own window sees no conflict.
Outcome makeBankNominal(Books& books, const Code& code, std::string_view name, bool newBank) {
    // The code is set beforehand for the case where nothing is on file; otherwise the lookup fills
    // in the stored account, and only its name and kind are changed.
    NominalRecord account{.code = code};
    const Found onFile = FINDACCOUNT(books.files, LedgerType::Nominal, code, account);
    if (onFile.failed) return notSaved(msg::LedgerFilesUnreadable);
    // The conversion rules bind only a new bank record. The nominal account of an existing bank
    // normally has postings and a balance, and would otherwise be refused at every later save.
    if (Outcome allowed = checkBankConversion(account); newBank && !allowed) return allowed;

    account.name = name;
    account.kind = NominalRecord::Bank;
    const bool written = onFile ? WRITEREC(books[DataFile::Nominal], onFile.record, account)
                                : static_cast<bool>(SAVERECORD(books.files, LedgerType::Nominal, code, account));
    return written ? done() : notSaved(msg::LedgerFilesUnwritten);
}

// An absent key counts as removed, so a nominal account without a bank record can still be
// deleted. False means that the lookup or the deletion itself failed.
bool removeKey(Books& books, LedgerType ledger, std::string_view key) {
    const Found onFile = FINDACCOUNT(books.files, ledger, key);
    return onFile ? DELETERECORD(books.files, ledger, key) != 0 : !onFile.failed;
}

}  // namespace

const AccountDefaults& defaultsOf(const CompanyRecord& company, LedgerSide side) {
    return side == LedgerSide::Customer ? company.customerDefaults : company.supplierDefaults;
}

CustomerSupplierRecord newAccount(const CompanyRecord& company, LedgerSide side) {
    const AccountDefaults& defaults = defaultsOf(company, side);
    return {.terms = defaults.terms,
            .defaultNominal = defaults.nominal,
            .currency = defaults.currency,
            .settlementDiscount = defaults.settlementDiscount,
            .creditLimit = defaults.creditLimit,
            .dueDays = defaults.dueDays,
            .department = defaults.department,
            .taxCode = defaults.taxCode};
}

// Both keys are trimmed on the right before they are compared, so that padding cannot hide a match
// with the reserved one.
Outcome checkNewKey(Books& books, LedgerType ledger, std::string_view key) {
    if (key.starts_with(' ')) return refused(msg::CodeStartsWithSpace);
    const std::string reserved = freeKey(books[GETINDEXFILENUMBER(ledger)]);
    return platform::trimmedRight(key) == platform::trimmedRight(reserved) ? refused(msg::CodeReserved) : done();
}

// Trailing blanks do not count: "4000  " passes as four digits, while "400  " is too short and
// "40A0" is not numeric.
Outcome checkNominalCode(std::string_view code) {
    code = platform::trimmedRight(code);
    if (code.size() < kShortestNominalCode) return refused(msg::CodeTooShort);
    return std::ranges::all_of(code, platform::isDigit) ? done() : refused(msg::CodeNotNumeric);
}

// A zero balance is not enough, since postings may cancel out; the chain of postings must be empty
// as well.
Outcome checkBankConversion(const NominalRecord& account) {
    if (account.isControl()) return refused(msg::ControlAccountNotPermitted);
    return account.firstPosting == 0 && utils::isZero(account.balance) ? done() : refused(msg::NominalCannotBeBank);
}

// saveAccount() applies this to the record about to be written. A field that postings maintain and
// that is missing from this list would be written back with the value it had when the window read
// it.
void takePostedFields(CustomerSupplierRecord& copy, const CustomerSupplierRecord& stored) {
    using Record = CustomerSupplierRecord;
    take(copy, stored, &Record::turnoverYear, &Record::turnoverMonth, &Record::turnoverLastYear, &Record::balance,
         &Record::lastActive, &Record::firstPosting, &Record::lastPosting);
}

void takePostedFields(NominalRecord& copy, const NominalRecord& stored) {
    using Record = NominalRecord;
    take(copy, stored, &Record::balance, &Record::periods, &Record::firstPosting, &Record::lastPosting);
}

void takePostedFields(ProductRecord& copy, const ProductRecord& stored) {
    using Record = ProductRecord;
    take(copy, stored, &Record::thisYear, &Record::lastYear, &Record::lastCostPrice, &Record::inStock, &Record::onOrder,
         &Record::allocated, &Record::reorderQuantity, &Record::lastIssueDate, &Record::lastPurchaseDate,
         &Record::firstMovement, &Record::lastMovement);
}

// Padding comes first because the reference serves as the key for the lookup and the write.
Outcome saveAccount(Books& books, LedgerSide side, CustomerSupplierRecord& account, const SaveRequest& request) {
    padTexts(account);
    // Runs while the files are held, so the turnovers, balance and chain ends come from the disk
    // as it is at that moment.
    const auto keepTurnovers = [](CustomerSupplierRecord& written, const CustomerSupplierRecord* stored) {
        if (stored) takePostedFields(written, *stored);
        return done();
    };
    return save(books, traitsOf(side).ledger, account.reference, account, request, keepTurnovers);
}

Outcome saveNominal(Books& books, NominalRecord& account, const SaveRequest& request) {
    if (Outcome code = checkNominalCode(account.code); !code) return code;
    padAll(account.code, account.name);
    // The bank record is made before the nominal account is written, but in the same action: if it
    // fails, save() stops and commits neither.
    const auto keepKind = [&](NominalRecord& written, const NominalRecord* stored) {
        if (stored) written.kind = stored->kind;  // it may have become a bank or control account meanwhile
        return written.isBank() ? ensureBankRecord(books, written) : done();
    };
    return save(books, LedgerType::Nominal, account.code, account, request, keepKind);
}

Outcome saveBank(Books& books, BankRecord& bank, std::string_view nominalName, const SaveRequest& request) {
    if (Outcome code = checkNominalCode(bank.code); !code) return code;
    padTexts(bank);
    // The lambda leaves the bank record alone and writes its nominal partner. No stored bank
    // record means a new bank, which is what brings the conversion rules into play.
    return save(books, LedgerType::Bank, bank.code, bank, request, [&](BankRecord&, const BankRecord* stored) {
        return makeBankNominal(books, bank.code, nominalName, stored == nullptr);
    });
}

Outcome saveProduct(Books& books, ProductRecord& product, const SaveRequest& request) {
    product.code.pad();
    return save(books, LedgerType::Products, product.code, product, request, [](auto&, auto*) { return done(); });
}

// Each refusal is wrapped so that the user reads that the record was not deleted, followed by the
// reason. Products are let through without a lookup.
Outcome checkDeletion(Books& books, LedgerType ledger, std::string_view key) {
    const auto notDeleted = [](Msg why) { return because(msg::RecordNotDeleted, refused(why)); };
    if (ledger == LedgerType::Products) return done();
    if (!isNominalOrBank(ledger)) {
        CustomerSupplierRecord account;
        const Found found = FINDACCOUNT(books.files, ledger, key, account);
        if (!found) return notDeleted(found.failed ? msg::LedgerFilesUnreadable : msg::AccountNotOnFile);
        return account.firstPosting == 0 ? done() : notDeleted(msg::AccountHasPostings);
    }
    // A bank account is judged by the nominal account of its code, which holds the postings. If
    // that account is missing, nothing stands against deleting the bank record.
    NominalRecord account;
    const Found found = FINDACCOUNT(books.files, LedgerType::Nominal, key, account);
    if (found.failed) return notDeleted(msg::LedgerFilesUnreadable);
    if (!found) return ledger == LedgerType::Bank ? done() : notDeleted(msg::AccountNotOnFile);
    if (FindControlAccount(books.control, found.record)) return notDeleted(msg::AccountIsControl);
    // The search for activity runs only when the account's own chain is empty, as a first posting
    // settles the question.
    return account.firstPosting == 0 && !NominalHasActivity(books, account) ? done()
                                                                            : notDeleted(msg::AccountHasPostings);
}

Outcome deleteRecord(Books& books, LedgerType ledger, std::string_view key) {
    BooksAction action(books);
    if (!action) return action.begun();
    const HeldFiles held = holdFilesOf(books, ledger);
    const Found onFile = FINDACCOUNT(books.files, ledger, key);
    if (!held || onFile.failed) return failed(msg::FilesBusy);
    // Nothing has been written at this point, so leaving without a commit loses nothing.
    if (!onFile) return done();
    // Checked again here under the held files, whatever the caller asked earlier, since a posting
    // may have arrived in between.
    if (Outcome allowed = checkDeletion(books, ledger, key); !allowed) return allowed;

    // For the other ledgers this value is computed but not used. The partner goes first, and a
    // failure on either side returns before the commit, so one is not deleted without the other.
    const LedgerType partner = ledger == LedgerType::Bank ? LedgerType::Nominal : LedgerType::Bank;
    if ((isNominalOrBank(ledger) && !removeKey(books, partner, key)) || !removeKey(books, ledger, key))
        return because(msg::RecordNotDeleted, failed(msg::LedgerFilesUnwritten));
    if (Outcome committed = action.commit(); !committed) return committed;

    // Both notices are sent after the commit, with the key and position found before the removal,
    // because the record can no longer be looked up.
    for (const ChangeAction action : {ChangeAction::DeletionBegins, ChangeAction::Deleted})
        books.noteChange({ledger, action, onFile.key, onFile.position});
    return done();
}

}  // namespace app
