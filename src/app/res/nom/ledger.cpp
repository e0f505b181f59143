// The nominal ledger, with its records, journals and enquiries.
#include "app/res/twins/account_ledger.h"
#include "kit/records/criteria.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

// Each action opens another window of the ledger. The list is the one that nominalFinder() shows,
// filled through the same callback, so a change to its columns or to GETNOMINALITEM shows up in
// both.
Dialog nominalLedger() {
    const Items actions{
        pictureButton(id::OpenRecord, "&Record", "record").card("Adds, changes or deletes an account and its budgets."),
        pictureButton(id::OpenActivity, "Acti&vity", "activity")
            .card("The balances and histories of the selected accounts."),
        pictureButton(id::OpenJournal, "&Journals", "journal").card("Moves amounts between nominal accounts."),
        pictureButton(id::OpenReports, "Re&port", "reports").card("Reports on the selected accounts."),
        pictureButton(id::OpenPrepayments, "Prepa&y", "prepay")
            .card("Spreads what you paid in advance over its months."),
        pictureButton(id::OpenAccruals, "A&ccruals", "accrual").card("Charges a cost before its invoice arrives."),
        pictureButton(id::OpenDepreciation, "D&eprec", "deprec").card("Keeps the assets that month end depreciates.")};
    return ledgerWindow(dlg::Nominal, "Nominal Ledger", LedgerType::Nominal, actions, nominalList(Fn::GETNOMINALITEM))
        .icon("nom1")
        .card("Your chart of accounts, with the balance of each.")
        .keeps({nominalBuffer()})
        .buttons({criteriaButton(), swapButton(), clearButton()}, {close()});
}

Dialog nominalFinder() {
    return finder(dlg::NominalFinder, "Nominal Accounts", LedgerType::Nominal, nominalList(Fn::GETNOMINALITEM))
        .buttons({newButton(), criteriaButton()}, {ok(), cancel()});
}

// Each criterion is known by its index, ByCode, ByName or ByBalance, which also places its value
// fields. Code and balance take a lowest and a highest value; the name takes a single text.
Dialog nominalCriteria() {
    using enum records::NominalCriteria::Criterion;
    constexpr Field kUsed = Field::NominalCriteriaUsed;
    // Makes the two ends of a range, bound to the fields first and first + 1, so the upper field
    // must directly follow the lower one in Field. The index is added to both base ids. As make is
    // a plain function pointer, the lambdas passed for it can't capture anything.
    const auto range = [](int index, Field first, Item (*make)(int id)) {
        return Items{make(id::FirstValue + index).bound(first).width(20),
                     make(id::FirstSecondValue + index).bound(first + 1).width(20)};
    };
    const Items codes =
        range(ByCode, Field::NominalCriteriaCode, [](int id) { return text(id, records::Code::kWidth); });
    const Items sizes = range(ByBalance, Field::NominalCriteriaBalance, [](int id) { return amount(id); });
    const Item name = text(id::FirstValue + ByName, kNameLength).bound(Field::NominalCriteriaName).width(20);
    return criteriaDialog(
        dlg::NominalCriteria, LedgerType::Nominal,
        table({criterion(ByCode, "Nominal Code", kUsed, codes), criterion(ByName, "Name", kUsed, {name}),
               criterion(ByBalance, "Balance", kUsed, sizes)}));
}

// The gap stands over the month labels, giving four cells to match the four that monthFigures()
// returns.
Items periodHeadings() {
    return {gap(), heading("Actual").right(), heading("Budget").right(), heading("Last Year").right()};
}

// Period 0 is the balance brought forward and periods 1 to 12 are the months. The same offset
// picks the control and the bound field.
Item actual(int period) {
    return signedAmount(id::FirstValue + period).bound(Field::NominalPeriod + period).readOnly();
}

// Takes a month counted from 0. The actual figures need month + 1 because their period 0 is the
// brought forward balance, while budgets and last year have no such entry. The first month thus
// uses FirstValue + 1, but FirstBudget + 0 and FirstLastYear + 0. An edit to either of the last
// two runs the check that totals its column.
Items monthFigures(int month) {
    return {label(id::FirstPeriodLabel + month, "Month").width(5), actual(month + 1),
            signedAmount(id::FirstBudget + month).bound(Field::NominalBudget + month).check(Fn::TOTALNOMINALBUDGETS),
            signedAmount(id::FirstLastYear + month)
                .bound(Field::NominalLastYear + month)
                .check(Fn::CALCULATEPRIORYEARTOTAL)};
}

// The two halves of the year stand side by side.
Item yearFigures() {
    // The brought forward line has only an actual figure, so its budget and last year cells are
    // left out.
    std::vector<Items> first{periodHeadings(), {"B/F", actual(0)}};
    std::vector<Items> second{periodHeadings()};
    // Months 0 to 5 go to the left table and 6 to 11 to the right. With the brought forward line
    // on the left and the total on the right, both tables end up with eight lines and stay level.
    for (int month = 0; month < records::kMonthsInYear; ++month)
        (month < records::kMonthsInYear / 2 ? first : second).push_back(monthFigures(month));
    // Of the three totals only the budget can be typed, and its check then shares the sum over the
    // months. That is the reverse of TOTALNOMINALBUDGETS, which runs when a single month's budget
    // changes.
    second.push_back(
        {heading("Total"), signedAmount(id::ActualTotal).readOnly(),
         signedAmount(id::BudgetTotal).check(Fn::NOMUPDATEBUDGET).card("Type the year's budget to share it out."),
         signedAmount(id::LastYearTotal).readOnly()});
    return row({table(first), spring(), table(second)});
}

// Builds both the window for browsing accounts and the one for adding them. The difference lies in
// the number, the title and use, which is handed to the key field and to the window, so a change
// to the layout here reaches both.
Dialog nominalRecord(int number, std::string_view title, RecordUse use) {
    const Item graph = button(id::Graph, "&Graph").card("Draws the actual figures beside the budgets and last year.");
    const Item key = recordKey(code(id::NominalCode).bound(Field::NominalCode), LedgerType::Nominal, use);
    return recordWindow(number, title, LedgerType::Nominal, use, {graph})
        .keeps({nominalBuffer()})
        .row({form({{"N/&C", key, recordStatus()}, {"N&ame", text(id::Name, kNameLength).bound(Field::NominalName)}}),
              spring(),
              form({{"Type", shown(id::AccountKind, 16).width(16)},
                    {"Balance", balance(id::Balance).bound(Field::NominalBalance).readOnly().width(16)}})})
        .add(yearFigures());
}

// Starts from the line columns shared with other batches and appends those a journal needs, so the
// shared ones come first. Each line has separate debit and credit columns with totals of their
// own, and the footer shows the difference, which must be nil before the journal can be saved.
Dialog journal() {
    std::vector<Column> columns = lineColumns();
    columns.insert(columns.end(),
                   {{"T/C", taxCode(id::LineTaxCode)
                                .check(Fn::TRANSACTIONTAXCODECHANGE)
                                .card("T9 keeps the line out of the VAT return.")},
                    {"Debit", amount(id::Debit)
                                  .check(Fn::TRANSACTIONDEBIT)
                                  .total(amount(id::Debit))
                                  .card("Adds to an asset or an expense, or reduces a liability or income.")},
                    {"Credit", amount(id::Credit)
                                   .check(Fn::TRANSACTIONCREDIT)
                                   .total(amount(id::Credit))
                                   .card("Adds to a liability or income, or reduces an asset or an expense.")}});
    return batchDialog(dlg::Journal, "Journal Entry", TransactionType::JD)
        .icon("journal")
        .card("A journal can be saved when its debits equal its credits.")
        .add(titleBand())
        .form({{"&Reference", referenceField(), gap(), "Dat&e", dateField()}})
        .add(grid(id::Grid, columns).lines(9).card("One line for each debit or credit. F6 deletes a line."))
        .add(batchFooter({"Difference", signedAmount(id::Balance).readOnly()}))
        .buttons(batchButtons());
}

// Uses the same list builder as the ledger, but asks it for totals and fills it through its own
// callback.
Dialog nominalBalances() {
    return balancesWindow(dlg::NominalBalances, "Nominal Balances", LedgerType::Nominal,
                          nominalList(Fn::GETNLBALITEM, Totals::Yes))
        .card("The accounts selected in the nominal ledger.")
        .buttons({historyButton()}, {close()});
}

// The totals have ids of their own, apart from the columns they add up. The balance below has a
// debit and a credit field, placed to stand under the matching columns.
Dialog nominalHistory() {
    return historyWindow(dlg::NominalHistory, "Nominal Ledger Transaction History", LedgerType::Nominal,
                         Fn::GETNLHISITEM,
                         {{"Debit", amount(id::Debit).total(amount(id::HistoryDebits))},
                          {"Credit", amount(id::Credit).total(amount(id::HistoryCredits))}})
        .card("Every transaction that has moved the account.")
        .keeps({nominalBuffer()})
        .row({spring(), "Balance", amount(id::DebitBalance).readOnly(), amount(id::CreditBalance).readOnly(), gap()});
}

// A describer is called without arguments, so the builders that need some are wrapped in lambdas.
// That is how nominalRecord() gives two dialogs, each with its own number.
const Describe kDialogs{
    nominalLedger,
    nominalFinder,
    nominalCriteria,
    [] { return nominalRecord(dlg::NominalRecord, "Nominal Record", RecordUse::Browse); },
    [] { return nominalRecord(dlg::NewNominal, "New Nominal Account", RecordUse::Add); },
    [] { return openingBalance(dlg::NominalOpening, LedgerType::Nominal); },
    journal,
    nominalBalances,
    nominalHistory,
};

}  // namespace
}  // namespace app::res
