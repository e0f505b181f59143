/*
 * Judges the fields of an import file one at a time and, where a field has a default or a stored
 * form, replaces it with that. Each check returns an empty Fault when the field is good and a
 * message when it is not. The checks share the draft: the account check fills it with a whole
 * record that later fields change, and the checks of a transaction's account and nominal code read
 * draft.posting.type. So the account reference must come before the budget, and the type must be
 * in the draft before the fields that depend on it.
 */
#include "app/maintenance/rules/import/validators.h"

#include "app/ledgers/rules/master_records.h"
#include "app/maintenance/rules/check/field_rules.h"
#include "app/res/texts/import.h"
#include "app/shell/rules/posting_value.h"
#include "kit/records/effects.h"
#include "kit/utils/dates.h"
#include "kit/utils/periods.h"

using namespace records;

namespace app::importing {
namespace {

constexpr double kLargestAmount = 9'999'999.995;
constexpr double kWholePrice = 100;
constexpr int kMostDueDays = 365;

Fault unless(bool sound, Msg fault) {
    return sound ? Fault() : fault;
}

// An account that could not be read must not pass for a new one, or saving would wipe it.
template <StoredRecord Record>
Fault load(Books& books, LedgerType ledger, std::string_view key, Record& record, const Record& ifNew) {
    // The defaults go in before the lookup, so that a key without an account leaves a new one in
    // the draft. Not finding the key is no fault; only a lookup that failed is.
    record = ifNew;
    const recfile::Found found = FINDACCOUNT(books.files, ledger, key, record);
    if (!found) medic::padTexts(record);
    return unless(!found.failed, msg::ImportFileAccess);
}

Fault checkBank(Books& books, Value& value) {
    // The test for a bank applies only to a code that the file gives; the default bank is taken
    // from its control slot as it is.
    const auto account =
        value.text.empty() ? books.controlAccount(ControlSlot::DefaultBank) : books.nominal(value.text);
    if (!account || !(value.text.empty() || account->isBank())) return msg::ImportInvalidBank;
    // Writing the code back turns an empty field into the code of the default bank, so later steps
    // need not know of the default.
    value.text = account->code;
    return {};
}

}  // namespace

Fault ImportCheckAccountRef(Draft& draft, Value& value) {
    if (value.text.empty()) return msg::ImportIllegalReference;
    if (draft.kind == ImportKind::Nominal) {
        // Only nominal codes have their form checked here; for customers and suppliers any
        // reference that is not empty goes on to the lookup.
        if (!checkNominalCode(value.text)) return msg::ImportIllegalReference;
        return load(draft.books, LedgerType::Nominal, value.text, draft.nominal, {.kind = NominalRecord::Ordinary});
    }
    const LedgerSide side = draft.kind == ImportKind::Customers ? LedgerSide::Customer : LedgerSide::Supplier;
    return load(draft.books, traitsOf(side).ledger, value.text, draft.account, newAccount(draft.books.company, side));
}

// Receipts, payments and discounts come only of allocating, which a file cannot do.
Fault ImportCheckTranType(Draft& draft, Value& value) {
    const ControlRecord& control = draft.books.control;
    // The state of the books is tested before the type, so a type that is valid in itself is still
    // refused when the books are marked corrupt or the last posting number is past its limit.
    if (control.dataCorrupt != 0 || control.lastPosting > kMostPostings) return msg::ImportFileAccess;

    const Settlement settlement = effectOf(TransactionTypeFromCode(value.text)).settlement;
    return unless(settlement == Settlement::Outstanding || settlement == Settlement::Immediate, msg::ImportIllegalType);
}

Fault ImportCheckTranAccount(Draft& draft, Value& value) {
    const TransactionEffect& effect = effectOf(draft.posting.type);
    // The type decides what this field means: a bank, a customer or supplier, or nothing. In the
    // last case the text is cleared, so that a stray entry in the file does not travel on with the
    // transaction.
    if (effect.bankIn == BankIn::AccountField) return checkBank(draft.books, value);
    if (!effect.side) {
        value.text.clear();
        return {};
    }
    return unless(static_cast<bool>(FINDACCOUNT(draft.books.files, traitsOf(*effect.side).ledger, value.text)),
                  effect.side == LedgerSide::Customer ? msg::ImportNoCustomer : msg::ImportNoSupplier);
}

Fault ImportCheckNominal(Draft& draft, Value& value) {
    const TransactionEffect& effect = effectOf(draft.posting.type);
    if (effect.bankIn == BankIn::NominalField) return checkBank(draft.books, value);

    const auto account = draft.books.nominal(value.text);
    if (!account) return msg::ImportNoNominal;
    // A type that belongs to a customer or supplier may not name a bank here; a type without a
    // side may.
    return unless(!effect.side || !account->isBank(), msg::ImportBankNotPermitted);
}

Fault ImportCheckDate(Draft& draft, Value& value) {
    // Today's date is turned into text and read back like a given one, so it too is refused when
    // it lies beyond the financial year. A date number of 0 counts as a bad date.
    if (value.text.empty()) value.text = utils::DATENUMBERTOSTRING(utils::GETSYSTEMDATE());
    const DateNumber date = utils::DATESTRINGTONUMBER(value.text);
    value.number = date;
    // A date outside the year would be refused when posted; refusing it here keeps the import whole.
    return unless(date != 0 && !utils::ISDATEBEYONDFYEAR(draft.books.company, date), msg::ImportBadDate);
}

Fault ImportCheckMoney(Draft&, Value& value) {
    // The limit is tested before rounding, and on the size alone, so -10,000,000 is refused just
    // as 10,000,000 is.
    if (std::fabs(value.number) > kLargestAmount) return msg::ImportOutOfRange;
    value.number = utils::ROUND(value.number);
    return {};
}

Fault ImportCheckDiscount(Draft&, Value& value) {
    // The limit itself is excluded: 99.5 passes and 100 does not. The due days below include
    // theirs, so 365 passes and 366 does not.
    return unless(value.number < kWholePrice, msg::ImportOutOfRange);
}

Fault ImportCheckDueDays(Draft&, Value& value) {
    return unless(value.number <= kMostDueDays, msg::ImportOutOfRange);
}

Fault ImportCheckDepartment(Draft&, Value& value) {
    return unless(value.number <= medic::kDepartments.highest, msg::ImportOutOfRange);
}

Fault ImportCheckTaxCode(Draft&, Value& value) {
    return unless(value.number <= medic::kTaxCodes.highest, msg::ImportIllegalTaxCode);
}

Fault ImportCheckBudget(Draft& draft, Value& value) {
    // A yearly 1200 gives 100 a month. The limit holds for the monthly share, not for the yearly
    // figure, and since each share is rounded, the months need not add up exactly to the year.
    const double monthly = utils::ROUND(value.number * (1.0 / kMonthsInYear));
    if (monthly > kLargestAmount) return msg::ImportOutOfRange;
    // An empty field leaves the budgets that the account already has, while a written 0 sets them
    // all to 0.
    if (!value.text.empty()) draft.nominal.budgets.fill(monthly);
    return {};
}

}  // namespace app::importing
