/*
 * Runs the month end: it clears the audit trail if asked, posts accruals, prepayments and
 * depreciation as wanted, then moves recurring entries on and resets the month's turnovers.
 * closeMonth drives this from a table of MonthEndRun steps inside one whole-or-nothing run. The
 * posting steps go through withAccounts, which finds every account they need before the first
 * journal is posted. A refused step becomes a remark and the next one still runs, while a failed
 * step ends the run. checkRecurringEntries is a separate question, which closeMonth leaves to its
 * caller.
 */
#include "app/period/rules/month_end.h"

#include <algorithm>
#include <limits>

#include "app/period/rules/adjustments.h"
#include "app/period/rules/assets.h"
#include "kit/utils/dates.h"
#include "kit/utils/periods.h"

using namespace records;

namespace app::period {
namespace {

using namespace utils;

// In December this passes month 13, and relies on dateNumber to carry it into January.
DateNumber firstOfNextMonth(DateNumber date) {
    const DateComponents parts = DATENUMBERTOCOMPONENTS(date);
    return dateNumber({1, parts.month + 1, parts.year});
}

// The last month takes what rounding has left over, so that the shares add up to the value.
double shareOf(const PrepayAccrualRecord& item) {
    // A value of 100 over 3 months gives 33.33 twice; with 2 months posted, the last takes 100 -
    // 66.66 = 33.34. `months` must not be 0, which spread sees to.
    const double usual = ROUND(item.value / item.months);
    return item.months - item.monthsPosted == 1 ? ROUND(item.value - ROUND(usual * item.monthsPosted)) : usual;
}

class MonthEndRun {
public:
    MonthEndRun(Books& books, DateNumber today, Progress& progress)
        : books_(books), today_(today), progress_(progress) {}

    // The whole value goes to the control account at first, and comes back a month at a time.
    Outcome PostPrepayments() {
        progress_.stage(msg::PostingPrepayments.text);
        return spread(DataFile::Prepayments, ControlSlot::Prepayments, [&](const auto& item, const Code& control) {
            const PostingRecord words = narrative(today_, "PREPAY", item.details);
            // The first month posts two pairs: for 1200 over 12 months, -1200 and then 100 on the
            // item's account, which leaves 1100 in the control account. Later months post the
            // share alone.
            return (item.monthsPosted != 0 || postJournals(books_, words, item.nominal, control, -item.value)) &&
                   postJournals(books_, words, item.nominal, control, shareOf(item));
        });
    }

    // The shares gather in the control account, and are all taken back in the last month, when the real bill is due.
    Outcome PostAccruals() {
        progress_.stage(msg::PostingAccruals.text);
        return spread(DataFile::Accruals, ControlSlot::Accruals, [&](const auto& item, const Code& control) {
            const PostingRecord words = narrative(today_, "ACCRUE", item.details);
            // monthsPosted does not yet count this month, so the last month is the one where
            // adding 1 reaches `months`. For 100 over 3 months, the shares of 33.33, 33.33 and
            // 33.34 are then met by -100, and the control account is back at 0.
            return postJournals(books_, words, item.nominal, control, shareOf(item)) &&
                   (item.monthsPosted + 1 < item.months ||
                    postJournals(books_, words, item.nominal, control, -item.value));
        });
    }

    // Each asset's charge is posted to its own nominal account, and one journal for the sum goes
    // to the control account: charges of 30 and 20 post -30, -20 and 50. Without that last journal
    // the books would not balance; with no charges there is nothing to post.
    Outcome PostDepreciation() {
        progress_.stage(msg::PostingDepreciation.text);
        return withAccounts<AssetRecord>(
            DataFile::Assets, ControlSlot::Depreciation, [&](auto& assets, const Code& control) {
                double total = 0;
                if (!eachInTurn(assets, [&](AssetRecord& asset) { return depreciate(asset, total); })) return false;
                books_.noteChange({LedgerType::Assets, ChangeAction::Changed});
                return !isPositive(total) ||
                       bool(books_.PostInYear(journal(depreciation(msg::Depreciation.text), control, total)));
            });
    }

    Outcome AdvanceRecurringEntries() {
        progress_.stage(msg::ResettingRecurring.text);
        return amendEach<RecurringEntryRecord>(books_, DataFile::Recurring, [&](RecurringEntryRecord& entry) {
            // An entry due by today moves on even if it was never posted, so outstanding ones have
            // to be looked for beforehand, with checkRecurringEntries.
            if (entry.nextDate > today_ && !entry.posted) return;
            const DateNumber due = entry.nextDate > 0 ? entry.nextDate.get() : today_;
            // The wished-for day is remembered before a short month can cut it down. An entry for
            // the 31st goes to 28 February in a common year and back to 31 March, instead of
            // staying on the 28th.
            if (entry.dayOfMonth == 0) entry.dayOfMonth = static_cast<Byte>(DATENUMBERTOCOMPONENTS(due).day);

            // Counted from the due date and not from today, so an entry several months behind
            // moves only one month in a run.
            DateComponents next = DATENUMBERTOCOMPONENTS(firstOfNextMonth(due));
            next.day = std::min<int>(entry.dayOfMonth, GETLASTDATE(next.year, next.month));
            entry.nextDate = std::min(dateNumber(next), kLastDate);
            entry.posted = false;
        });
    }

    Outcome ResetMonthTurnovers() {
        const auto reset = [&](DataFile ledger, Msg title) {
            progress_.stage(title.text);
            return amendEach<CustomerSupplierRecord>(books_, ledger, [](auto& account) { account.turnoverMonth = 0; });
        };
        const Outcome customers = reset(DataFile::Sales, msg::ResettingSalesTurnovers);
        return customers ? reset(DataFile::Purchase, msg::ResettingPurchaseTurnovers) : customers;
    }

private:
    // Lets `post` work on a file's records once the control account and every account that they name is found.
    template <class Record, class Post>
    Outcome withAccounts(DataFile file, ControlSlot slot, Post&& post) {
        // Slot 0 means that no control account has been chosen, which is told apart from one that
        // cannot be read.
        if (books_.control.slot(slot) == 0) return noControlAccount();
        const auto control = books_.controlAccount(slot);
        if (!control) return fileFailure(books_[DataFile::Nominal]);

        return amendFile<Record>(books_, file, [&](std::vector<Record>& all) {
            // All records are checked before `post` begins, finished ones included, so an unknown
            // account refuses the step with no journal posted.
            for (const Record& record : all) {
                const recfile::Found account = FINDACCOUNT(books_.files, LedgerType::Nominal, record.nominal);
                if (account.failed) return fileFailure(books_[DataFile::NominalIndex]);
                if (!account) return refused(msg::NominalNotFound, record.nominal.str());
            }
            return post(all, control->code) ? done() : books_.postingFailure();
        });
    }

    template <class PostMonth>
    Outcome spread(DataFile file, ControlSlot slot, PostMonth&& postMonth) {
        return withAccounts<PrepayAccrualRecord>(file, slot, [&](auto& items, const Code& control) {
            return eachInTurn(items, [&](PrepayAccrualRecord& item) {
                // Returning true passes over a finished item and goes on to the next. An item of 0
                // months also ends here, before shareOf could divide by it.
                if (item.monthsPosted < 0 || item.monthsPosted >= item.months) return true;
                const bool posted = postMonth(item, control);
                // Raised only after posting, because postMonth and shareOf read it as the months
                // before this one.
                item.monthsPosted = item.monthsPosted + 1;
                return posted;
            });
        });
    }

    // Stops at the first record whose work returns false, leaving those after it untouched.
    bool eachInTurn(auto& all, auto&& work) {
        std::int64_t reached = 0;
        return std::ranges::all_of(all, [&](auto& record) {
            progress_.step(++reached, std::ssize(all));
            return work(record);
        });
    }

    PostingRecord depreciation(std::string_view details) const { return narrative(today_, "DEPREC", details); }

    bool depreciate(AssetRecord& asset, double& total) {
        // The charge never exceeds what the asset is still worth: a charge of 50 on a value of 30
        // becomes 30. An asset worth nothing is passed over, and keeps its date and count.
        const double charge = ROUND(std::min<double>(CalcDepreciation(asset), asset.currentValue));
        if (!isPositive(charge)) return true;

        accumulate(total, charge);
        accumulate(asset.currentValue, -charge);
        asset.lastDepreciated = today_;
        // Stays at the highest number a Byte can hold instead of wrapping round to 0.
        if (asset.postingsMade < std::numeric_limits<Byte>::max()) ++asset.postingsMade;
        const auto details = asset.description.blank() ? msg::Depreciation.text : asset.description.view();
        return bool(books_.PostInYear(journal(depreciation(details), asset.nominal, -charge)));
    }

    Books& books_;
    const DateNumber today_;
    Progress& progress_;
};

}  // namespace

Outcome checkRecurringEntries(Books& books, DateNumber today, Closing closing) {
    const auto entries = recfile::readAll<RecurringEntryRecord>(books[DataFile::Recurring]);
    if (!entries) return failed(msg::ErrorReadingFile, dataFileName(DataFile::Recurring));

    // An entry due after the year's end cannot be posted until that year is open, so it holds up the month end, which
    // can be run only within the year, but not the year end, which it would otherwise hold up for good.
    const auto holdsUp = [&](const RecurringEntryRecord& entry) {
        // Looks to the end of the current month and not just to today: on 10 June an unposted
        // entry for 28 June holds up the closing, one for 1 July does not.
        return !entry.posted && entry.nextDate < firstOfNextMonth(today) &&
               (closing == Closing::Month || !ISDATEBEYONDFYEAR(books.company, entry.nextDate));
    };
    return std::ranges::any_of(*entries, holdsUp) ? refused(msg::RecurringOutstanding) : done();
}

Outcome closeMonth(Books& books, const MonthEnd& run, Progress& progress, Remarks& remarks, RecordNo* journals) {
    if (!checkInYear(books, run.today) || ISDATEOUTSIDEFYEAR(books.company, run.clearDate))
        return refused(msg::SystemDateOutsideYear);
    if (run.clearAuditTrail && run.clearDate <= 0) return refused(msg::DateIncorrect, msg::DateWanted.text);

    // The steps run in this order. The last two belong to every month end and have no switch.
    const std::pair<bool, Outcome (MonthEndRun::*)()> steps[] = {
        {run.accruals, &MonthEndRun::PostAccruals},         {run.prepayments, &MonthEndRun::PostPrepayments},
        {run.depreciation, &MonthEndRun::PostDepreciation}, {true, &MonthEndRun::AdvanceRecurringEntries},
        {true, &MonthEndRun::ResetMonthTurnovers},
    };
    return wholeOrNothingAlone(books, msg::MonthEndAlone, [&] {
        // Clearing comes first, so that the journals of this run are not folded by it.
        if (run.clearAuditTrail)
            if (Outcome cleared = ClearAuditTrail(books, run.clearDate, progress, remarks); !cleared) return cleared;

        MonthEndRun month(books, run.today, progress);
        // Taken after the clearing, which reorders the trail and can shorten it; an earlier number
        // would spoil the count of new postings.
        const RecordNo lastBefore = books.control.lastPosting;
        for (const auto& [wanted, step] : steps) {
            Outcome outcome = wanted ? (month.*step)() : done();
            if (outcome.kind == Outcome::Kind::Failed) return outcome;
            if (!outcome) remarks.push_back(outcome);
        }
        // If the last posting went from 120 to 135, the caller is told 15. A caller that does not
        // want the count passes null.
        if (journals) *journals = books.control.lastPosting - lastBefore;
        return done();
    });
}

}  // namespace app::period
