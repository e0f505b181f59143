#include "app/ledgers/rules/criteria.h"

#include <cmath>

#include "app/ledgers/rules/ageing.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using namespace platform;
using namespace utils;

// `againstFirst` and `againstSecond` are negative, zero or positive as the field is less, equal or greater.
bool orderMeets(Comparison comparison, double againstFirst, double againstSecond) {
    switch (comparison) {
        case Comparison::Equal: return isZero(againstFirst);
        case Comparison::NotEqual: return !isZero(againstFirst);
        case Comparison::Less: return isNegative(againstFirst);
        case Comparison::Greater: return isPositive(againstFirst);
        case Comparison::Between: return isPositive(againstFirst) && isNegative(againstSecond);
    }
    return true;
}

bool matchesPattern(std::string_view text, std::string_view pattern) {
    if (pattern.starts_with('$')) return upperCase(text).find(pattern.substr(1)) != std::string::npos;
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return equalIgnoringCase(text, pattern);
    return equalIgnoringCase(padded(text, star), pattern.substr(0, star));
}

// Applies the criteria of one record by their numbers. One that is not in use lets everything through.
template <class CriteriaRecord>
struct Tester {
    const CriteriaRecord& criteria;

    bool text(int criterion, std::string_view field, std::string_view first, std::string_view second = {}) const {
        return !criteria.used[criterion] || trimmedRight(first).empty() ||
               textMeets(field, criteria.comparison[criterion], first, second);
    }
    bool amount(int criterion, double field, const AmountBounds& bounds) const {
        return !criteria.used[criterion] ||
               amountMeets(field, criteria.comparison[criterion], bounds.first, bounds.second);
    }
};

bool fieldsMeet(const CustomerSupplierCriteria& criteria, const CustomerSupplierRecord& account) {
    using enum CustomerSupplierCriteria::Criterion;
    const Tester<CustomerSupplierCriteria> test{criteria};
    for (int line = 0; line < std::ssize(account.address); ++line)
        if (!test.text(ByAddress + line, account.address[line], criteria.address[line])) return false;
    for (int field = 0; field < std::ssize(account.analysis); ++field) {
        const auto& [first, second] = criteria.analysis[field];
        if (!test.text(ByAnalysis + field, account.analysis[field], first, second)) return false;
    }
    return test.text(ByReference, account.reference, criteria.reference.first, criteria.reference.second) &&
           test.text(ByName, account.name, criteria.name) &&
           test.amount(ByTurnoverMonth, account.turnoverMonth, criteria.turnoverMonth) &&
           test.amount(ByTurnoverYear, account.turnoverYear, criteria.turnoverYear) &&
           test.amount(ByCreditLimit, account.creditLimit, criteria.creditLimit) &&
           test.amount(ByBalance, account.balance, criteria.balance);
}

enum class Verdict { Passes, Fails, Unread };

Verdict verdict(bool passes) {
    return passes ? Verdict::Passes : Verdict::Fails;
}

// Unread when what the test needed could not all be read, for the caller to say so.
Verdict verdictOn(Books& books, LedgerSide side, const CustomerSupplierCriteria& criteria,
                  const CustomerSupplierRecord& account) {
    if (!fieldsMeet(criteria, account)) return Verdict::Fails;
    if (criteria.overCreditLimit && !isPositive(account.balance - account.creditLimit)) return Verdict::Fails;
    if (criteria.owingInPeriod == decltype(criteria.owingInPeriod){}) return Verdict::Passes;

    const AgedBalance aged = AgeAccountItems(books, side, account);
    if (!aged.complete) return Verdict::Unread;
    for (int period = 0; period < kAgedPeriods; ++period)
        if (criteria.owingInPeriod[period] && isZero(aged.periods[period])) return Verdict::Fails;
    return Verdict::Passes;
}

Verdict entryMeets(Books& books, LedgerType ledger, const ListCriteria& criteria, RecordNo record) {
    recfile::FileControlBlock& data = books[recfile::GETDATAFILENUMBER(ledger)];
    CustomerSupplierRecord account;
    NominalRecord nominal;
    switch (ledger) {
        case LedgerType::Customers:
        case LedgerType::Suppliers: {
            if (!READREC(data, record, account)) return Verdict::Unread;
            const bool customers = ledger == LedgerType::Customers;
            return verdictOn(books, customers ? LedgerSide::Customer : LedgerSide::Supplier,
                             customers ? criteria.customers : criteria.suppliers, account);
        }
        case LedgerType::Nominal:
            return READREC(data, record, nominal) ? verdict(TestCriteria(criteria.nominal, nominal)) : Verdict::Unread;
        default: return Verdict::Passes;
    }
}

}  // namespace

std::string_view comparisonText(Comparison comparison) {
    constexpr std::string_view kTexts[] = {"=", "!=", "<", ">", "<>"};
    return comparison <= Comparison::Between ? kTexts[static_cast<int>(comparison)] : "";
}

bool textMeets(std::string_view text, Comparison comparison, std::string_view first, std::string_view second) {
    text = trimmedRight(text);
    first = trimmedRight(first);
    if (comparison == Comparison::Equal) return matchesPattern(text, first);
    if (comparison == Comparison::NotEqual) return !matchesPattern(text, first);
    return orderMeets(comparison, lstrcmpi(text, first), lstrcmpi(text, trimmedRight(second)));
}

bool amountMeets(double amount, Comparison comparison, double first, double second) {
    return orderMeets(comparison, ROUND(amount) - ROUND(first), ROUND(amount) - ROUND(second));
}

bool TestCriteria(Books& books, LedgerSide side, const CustomerSupplierCriteria& criteria,
                  const CustomerSupplierRecord& account) {
    return verdictOn(books, side, criteria, account) == Verdict::Passes;
}

bool TestCriteria(const NominalCriteria& criteria, const NominalRecord& account) {
    using enum NominalCriteria::Criterion;
    const Tester<NominalCriteria> test{criteria};
    const AmountBounds sizes{std::abs(criteria.balance.first), std::abs(criteria.balance.second)};
    return test.text(ByCode, account.code, criteria.code.first, criteria.code.second) &&
           test.text(ByName, account.name, criteria.name) && test.amount(ByBalance, std::abs(account.balance), sizes);
}

std::optional<ListedPositions> listedPositions(Books& books, LedgerType ledger, const ListCriteria* criteria,
                                               Progress& progress) {
    const recfile::HeldFiles held(books.files, {recfile::GETDATAFILENUMBER(ledger), DataFile::Postings},
                                  recfile::OpenMode::Read);
    const auto keys = readLiveKeys(books[recfile::GETINDEXFILENUMBER(ledger)]);
    if (!keys) return std::nullopt;

    ListedPositions listed;
    for (const recfile::IndexEntry& entry : *keys) {
        progress.step(entry.position, std::ssize(*keys));
        const Verdict verdict = criteria ? entryMeets(books, ledger, *criteria, entry.record) : Verdict::Passes;
        if (verdict == Verdict::Passes) listed.positions.push_back(entry.position);
        listed.whole = listed.whole && verdict != Verdict::Unread;
    }
    return listed;
}

bool isListed(Books& books, LedgerType ledger, const ListCriteria* criteria, std::string_view key) {
    const recfile::Found entry = FINDACCOUNT(books.files, ledger, key);
    return entry && (!criteria || entryMeets(books, ledger, *criteria, entry.record) == Verdict::Passes);
}

}  // namespace app
