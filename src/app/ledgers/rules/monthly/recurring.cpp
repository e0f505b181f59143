#include "app/ledgers/rules/monthly/recurring.h"

#include <algorithm>

#include "app/ledgers/rules/batch.h"
#include "app/res/texts/money.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/replacement.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"

using namespace records;

namespace app {
namespace {

using namespace utils;
using enum TransactionType;

bool isComplete(const RecurringEntryRecord& entry) {
    return canRecur(entry.type) && !entry.nominal.blank() && isPositive(entry.net) && entry.nextDate > 0 &&
           (isJournal(entry.type) || !entry.bank.blank());
}

bool hasItsAccounts(Books& books, const RecurringEntryRecord& entry) {
    const auto nominal = books.nominal(entry.nominal);
    if (!nominal || !canRecur(entry.type)) return false;
    if (isJournal(entry.type)) return true;
    const auto bank = books.nominal(entry.bank);
    return !nominal->isBank() && bank && bank->kind != NominalRecord::Ordinary;
}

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

class PostingRun {
public:
    PostingRun(Books& books, RecurringEntries entries, DateNumber today)
        : books_(books), entries_(std::move(entries)), today_(today) {}

    std::vector<Msg> run() {
        // Each entry that did not post has left its warning, and the warnings are what the caller shows.
        if (!mayPostJournals() || !postInOrder(Journals::Posted)) (void)postInOrder(Journals::HeldBack);
        return warnings_;
    }

private:
    enum class Journals { Posted, HeldBack };

    bool isDue(const RecurringEntryRecord& entry) const { return !entry.posted && entry.nextDate <= today_; }

    void warn(Msg warning) {
        if (std::ranges::count(warnings_, warning) == 0) warnings_.push_back(warning);
    }

    bool mayPostJournals() {
        double balance = 0;
        bool postable = true;
        for (const RecurringEntryRecord& entry : entries_) {
            if (!isJournal(entry.type) || !isDue(entry)) continue;
            accumulate(balance, effectOf(entry.type).nominal * ROUND(entry.net + entry.tax));
            postable = postable && hasItsAccounts(books_, entry) && checkPostingDate(books_, entry.nextDate);
        }
        if (!isZero(balance)) warn(msg::DueJournalsUnbalanced);
        if (!postable) warn(msg::RecurringAccountProblems);
        return isZero(balance) && postable;
    }

    // False, with everything undone, when a journal fails.
    [[nodiscard]] bool postInOrder(Journals journals) {
        recfile::Savepoint savepoint(books_.files);
        if (!savepoint) return false;
        RecordNo number = 0;
        for (const RecurringEntryRecord& entry : entries_) {
            ++number;
            const bool journal = isJournal(entry.type);
            const bool wanted = isDue(entry) && (!journal || journals == Journals::Posted);
            const bool sound = hasItsAccounts(books_, entry);
            if (!sound) warn(msg::RecurringAccountProblems);
            if (wanted && !(sound && post(number, entry)) && journal) return false;
        }
        return savepoint.keep();
    }

    bool post(RecordNo number, RecurringEntryRecord entry) {
        recfile::Savepoint savepoint(books_.files);
        entry.posted = true;
        if (!savepoint || !books_.PostInYear(postingOf(books_.company, entry)) ||
            !WRITEREC(books_[DataFile::Recurring], number, entry) || !savepoint.keep()) {
            warn(books_.postingFailure().message);
            return false;
        }
        return true;
    }

    Books& books_;
    const RecurringEntries entries_;
    const DateNumber today_;
    std::vector<Msg> warnings_;
};

}  // namespace

bool canRecur(TransactionType type) {
    return type == BP || type == BR || isJournal(type);
}

Outcome checkRecurringAccount(Books& books, TransactionType type, std::string_view nominal) {
    const Outcome outcome = checkLineAccount(books, type, nominal);
    return outcome.message == msg::BankAccountNotPermitted ? refused(msg::NominalIsBank) : outcome;
}

Outcome ValidateRecurringLines(const RecurringEntries& entries) {
    if (!std::ranges::all_of(entries, isComplete)) return refused(msg::IncompleteLine);
    double balance = 0;
    for (const RecurringEntryRecord& entry : entries)
        if (isJournal(entry.type)) accumulate(balance, effectOf(entry.type).nominal * entry.net);
    return isZero(balance) ? done() : refused(msg::JournalsUnbalanced);
}

Outcome WriteRecurringFile(Books& books, const RecurringEntries& entries) {
    if (Outcome valid = ValidateRecurringLines(entries); !valid) return valid;
    return asOneAction(books, [&] {
        return replaceAll(books[DataFile::Recurring], entries) ? done() : writeFailure(books, DataFile::Recurring);
    });
}

// One action: each entry's posting and the mark that it is posted stand or fall together, so that no crash can leave
// a standing order to be posted a second time.
std::vector<Msg> PostDueRecurringEntries(Books& books, DateNumber today) {
    BooksAction action(books);
    if (!action) return {action.begun().message};
    const recfile::HeldFiles ledgers = books.holdLedgers();
    const recfile::FileHandle file = holdForWriting(books[DataFile::Recurring]);
    auto entries = ledgers && file ? recfile::readAll<RecurringEntryRecord>(books[DataFile::Recurring]) : std::nullopt;
    if (!entries) return {msg::FilesBusy};
    std::vector<Msg> warnings = PostingRun(books, std::move(*entries), today).run();
    if (const Outcome committed = action.commit(); !committed) return {committed.message};
    return warnings;
}

}  // namespace app
