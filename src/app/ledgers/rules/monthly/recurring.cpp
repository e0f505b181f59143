/*
 * Checks and saves the list of recurring entries, and posts those that have fallen due. Saving
 * goes from ValidateRecurringLines() through the account checks to a replacement of the file that
 * respects what was posted meanwhile. Posting holds the ledgers and the recurring file, reads all
 * the entries and gives them to a PostingRun within one BooksAction. Journals post all together or
 * not at all, while payments and receipts stand or fall singly. Savepoints inside the action undo
 * the part that failed.
 */
#include "app/ledgers/rules/monthly/recurring.h"

#include <algorithm>
#include <tuple>

#include "app/ledgers/rules/batch.h"
#include "app/res/texts/labels.h"
#include "app/res/texts/money.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/month_end_lists.h"
#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/replacement.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using namespace utils;
using enum TransactionType;

// A journal needs no bank account, as both its sides are nominal entries; a payment or receipt
// must name one.
bool isComplete(const RecurringEntryRecord& entry) {
    return canRecur(entry.type) && !entry.nominal.blank() && isPositive(entry.net) && entry.nextDate > 0 &&
           (isJournal(entry.type) || !entry.bank.blank());
}

// The accounts may have been changed since the entry was typed, so they are checked as a batch line's are.
Outcome checkItsAccounts(Books& books, const RecurringEntryRecord& entry) {
    if (!canRecur(entry.type)) return refused(msg::IncompleteLine);
    if (Outcome nominal = checkRecurringAccount(books, entry.type, entry.nominal.view()); !nominal) return nominal;
    if (isJournal(entry.type)) return done();
    // A missing account and an ordinary one give the same message.
    const auto bank = books.nominal(entry.bank);
    return bank && bank->kind != NominalRecord::Ordinary ? done() : refused(msg::BankNotFound);
}

// "Line 2, BP to 1100 RENT: Control Account selection not permitted"
std::string problemOf(RecordNo line, const RecurringEntryRecord& entry, const Outcome& why) {
    // The type code goes in as a length and a pointer, so the label text must take line, length,
    // code and nominal account in this order.
    std::string name = platform::format(msg::RecurringLineLabel.text, static_cast<int>(line),
                                        static_cast<int>(TransactionTypeCode(entry.type).size()),
                                        TransactionTypeCode(entry.type).data(), entry.nominal.str().c_str());
    if (!entry.reference.blank()) name += " " + entry.reference.str();
    return name + ": " + why.message.text;
}

// A journal stops at the nominal fields. A payment or receipt also gets its bank as the account
// and the default department, and for BP the reference serves as the cheque number too.
PostingRecord postingOf(const CompanyRecord& company, const RecurringEntryRecord& entry) {
    PostingRecord posting{.type = entry.type,
                          .nominal = entry.nominal,
                          .details = entry.details,
                          .reference = entry.reference,
                          .net = entry.net,
                          .tax = entry.tax,
                          .date = entry.nextDate,
                          .taxCode = entry.taxCode};
    if (isJournal(entry.type)) return posting;
    posting.account = entry.bank;
    posting.department = defaultsFor(company, entry.type).department;
    if (entry.type == BP) posting.chequeNumber = entry.reference.view();
    return posting;
}

// Posts from one reading of the file. The list must stay in file order and complete, because an
// entry's place in it, counted from 1, is the record number that post() writes back to.
class PostingRun {
public:
    PostingRun(Books& books, RecurringEntries entries, DateNumber today)
        : books_(books), entries_(std::move(entries)), today_(today) {}

    // Tries everything in file order first. If the journals may not post, or that pass fails and
    // is undone, a second pass posts the payments and receipts without them.
    std::vector<Outcome> run() {
        // Each entry that did not post has left its warning, and the warnings are what the caller shows.
        if (!mayPostJournals() || !postInOrder(Journals::Posted)) (void)postInOrder(Journals::HeldBack);
        return warnings_;
    }

private:
    enum class Journals { Posted, HeldBack };

    // An entry dated today is due. The posted mark keeps one that has already gone through from
    // being posted again.
    bool isDue(const RecurringEntryRecord& entry) const { return !entry.posted && entry.nextDate <= today_; }

    // Each warning once, with the entries that it concerns below it.
    void warn(Msg warning, std::string_view entry = {}) {
        // Both passes may report the same entry, so a text already in the detail is not added a
        // second time.
        auto same = std::ranges::find(warnings_, warning, &Outcome::message);
        if (same == warnings_.end()) same = warnings_.insert(warnings_.end(), refused(warning));
        if (entry.empty() || same->detail.find(entry) != std::string::npos) return;
        same->detail += (same->detail.empty() ? "" : "\n") + std::string(entry);
    }

    // Judges the due journals as a set: a debit of 100 with a credit of 60 leaves 40 over, and
    // none of them may post. After the first journal with a bad account or date the checks stop,
    // but the sum goes on, so that the balance warning rests on all of them.
    bool mayPostJournals() {
        double balance = 0;
        bool postable = true;
        RecordNo number = 0;
        for (const RecurringEntryRecord& entry : entries_) {
            ++number;
            if (!isJournal(entry.type) || !isDue(entry)) continue;
            accumulate(balance, effectOf(entry.type).nominal * ROUND(entry.net + entry.tax));
            if (!postable) continue;
            Outcome accounts = checkItsAccounts(books_, entry);
            if (accounts) accounts = checkPostingDate(books_, entry.nextDate);
            if (!accounts) warn(msg::RecurringAccountProblems, problemOf(number, entry, accounts));
            postable = bool(accounts);
        }
        if (!isZero(balance)) warn(msg::DueJournalsUnbalanced);
        return isZero(balance) && postable;
    }

    // False, with everything undone, when a journal fails.
    [[nodiscard]] bool postInOrder(Journals journals) {
        // Any return before keep() undoes what this pass has posted, including payments and
        // receipts, which the second pass then posts afresh.
        recfile::Savepoint savepoint(books_.files);
        if (!savepoint) return false;
        RecordNo number = 0;
        for (const RecurringEntryRecord& entry : entries_) {
            ++number;
            const bool journal = isJournal(entry.type);
            const bool wanted = isDue(entry) && (!journal || journals == Journals::Posted);
            // Done for every entry, wanted or not, so that a bad account is reported even before
            // its entry falls due.
            const Outcome accounts = checkItsAccounts(books_, entry);
            const bool sound = bool(accounts);
            if (!sound) warn(msg::RecurringAccountProblems, problemOf(number, entry, accounts));
            // A payment or receipt that fails is skipped and the pass goes on. A failed journal
            // ends it, since the journals already posted would be left out of balance.
            if (wanted && !(sound && post(number, entry)) && journal) return false;
        }
        return savepoint.keep();
    }

    // Takes the entry by value: the mark is set on the copy, and entries_ still shows it as due if
    // the pass is undone and run again.
    bool post(RecordNo number, RecurringEntryRecord entry) {
        recfile::Savepoint savepoint(books_.files);
        entry.posted = true;
        if (!savepoint || !books_.PostInYear(postingOf(books_.company, entry))) {
            // Without a savepoint no posting was tried, so there is no posting failure to ask for.
            const Outcome why = savepoint ? books_.postingFailure() : failed(msg::FilesBusy);
            warn(why.message, why.detail);
            return false;
        }
        // The mark is written under the same savepoint as the posting. If it cannot be stored, the
        // posting is undone too, and the entry stays due.
        if (!WRITEREC(books_[DataFile::Recurring], number, entry) || !savepoint.keep()) {
            const Outcome why = writeFailure(books_, DataFile::Recurring);
            warn(why.message, why.detail);
            return false;
        }
        return true;
    }

    Books& books_;
    const RecurringEntries entries_;
    const DateNumber today_;
    std::vector<Outcome> warnings_;
};

}  // namespace

bool canRecur(TransactionType type) {
    return type == BP || type == BR || isJournal(type);
}

// Only the message about bank accounts is replaced; other outcomes pass through unchanged.
Outcome checkRecurringAccount(Books& books, TransactionType type, std::string_view nominal) {
    const Outcome outcome = checkLineAccount(books, type, nominal);
    return outcome.message == msg::BankAccountNotPermitted ? refused(msg::NominalIsBank) : outcome;
}

// Balances all the journals in the list, whatever their dates. A debit of 100 for the 1st and a
// credit of 100 for the 15th pass here, but on the 1st only the debit is due and mayPostJournals()
// holds it back.
Outcome ValidateRecurringLines(const RecurringEntries& entries) {
    if (!std::ranges::all_of(entries, isComplete)) return refused(msg::IncompleteLine);
    double balance = 0;
    for (const RecurringEntryRecord& entry : entries)
        if (isJournal(entry.type)) accumulate(balance, effectOf(entry.type).nominal * entry.net);
    return isZero(balance) ? done() : refused(msg::JournalsUnbalanced);
}

Outcome WriteRecurringFile(Books& books, const RecurringEntries& opened, RecurringEntries entries) {
    if (Outcome valid = ValidateRecurringLines(entries); !valid) return valid;
    // Stops at the first bad line and names it, counting from 1 as the user does.
    for (std::size_t line = 0; line < entries.size(); ++line)
        if (Outcome accounts = checkItsAccounts(books, entries[line]); !accounts)
            return refused(accounts.message, problemOf(static_cast<RecordNo>(line + 1), entries[line], accounts));
    // The mark, the next date and the day are kept apart from the terms, so that a change to them
    // since the list was opened is carried over and not taken for a conflict.
    const MonthEndFields fields{
        .terms =
            [](const RecurringEntryRecord& entry) {
                return std::tie(entry.type, entry.nominal, entry.bank, entry.reference, entry.details, entry.net,
                                entry.tax, entry.taxCode);
            },
        .posted = [](auto& entry) { return std::tie(entry.posted, entry.nextDate, entry.dayOfMonth); }};
    return replaceKeepingWhatWasPosted(books, DataFile::Recurring, opened, std::move(entries), fields);
}

// One action: each entry's posting and the mark that it is posted stand or fall together, so that no crash can leave
// a standing order to be posted a second time.
std::vector<Outcome> PostDueRecurringEntries(Books& books, DateNumber today) {
    BooksAction action(books);
    if (!action) return {action.begun()};
    // Both holds are taken before the file is read and last until the commit, so the record
    // numbers and marks that the run relies on stay true.
    const recfile::HeldFiles ledgers = books.holdLedgers();
    const recfile::FileHandle file = holdForWriting(books[DataFile::Recurring]);
    auto entries = ledgers && file ? recfile::readAll<RecurringEntryRecord>(books[DataFile::Recurring]) : std::nullopt;
    if (!entries) return {refused(msg::FilesBusy)};
    std::vector<Outcome> warnings = PostingRun(books, std::move(*entries), today).run();
    // If the commit fails, nothing that was posted stands, so its failure replaces the warnings of
    // the run.
    if (Outcome committed = action.commit(); !committed) return {committed};
    return warnings;
}

}  // namespace app
