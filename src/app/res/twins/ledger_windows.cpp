#include "app/res/twins/ledger_windows.h"

#include "kit/records/criteria.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

constexpr int kCommandLength = 511;
constexpr int kListLines = 14;

Dialog& withListHandler(Dialog& dialog) {
    for (const int command : {id::OpenCriteria, id::SwapSelection, id::ClearSelection, id::Refill, id::RowAdded,
                              id::RowChanged, id::RowDeleted, id::RowBalanceChanged, id::RowsRenumbered})
        dialog.onCommand(command, Fn::SC_HANDLER);
    return dialog;
}

Item accountList(Side side, bool forFinder) {
    const auto extra = [&](const Item& column) { return forFinder ? column.optional() : column; };
    return listView(id::List, side.pick(Fn::GETSALESITEM, Fn::GETPURCHASEITEM),
                    {{"A/C", text(side.codeId(), 8).sortKey()},
                     {"Name", text(id::Name, 26).grows()},
                     {"Contact", extra(text(id::Contact, 16).upTo(kNameLength))},
                     {"Telephone", extra(text(id::Telephone, 14).upTo(20))},
                     {"Credit Limit", extra(amount(id::CreditLimit))},
                     {"Balance", signedAmount(id::Balance)}});
}

Items accountActions(Side side) {
    const std::string accounts = "the selected " + side.noun() + "s";
    Items actions{
        pictureButton(id::OpenRecord, "&Record", "record").card("Adds, changes or deletes a " + side.noun() + "."),
        pictureButton(id::OpenActivity, "Acti&vity", "activity")
            .card("The balances, histories and aged amounts of " + accounts + "."),
        pictureButton(id::OpenInvoice, "&Invoice", "invoice").card("Enters invoices."),
        pictureButton(id::OpenCredit, "&Credit", "credit").card("Enters credit notes."),
        pictureButton(id::OpenReports, "Re&port", "reports").card("Reports on " + accounts + "."),
    };
    if (side.ledger() == LedgerType::Customers)
        actions.push_back(pictureButton(id::OpenStatements, "State&ment", "statement")
                              .card("Prints statements for " + accounts + "."));
    actions.insert(actions.end(),
                   {pictureButton(id::OpenLetters, "L&etter", "letters").card("Prints a letter to " + accounts + "."),
                    pictureButton(id::OpenLabels, "La&bels", "labels").card("Prints labels for " + accounts + "."),
                    pictureButton(id::OpenFacsimile, "Fa&x", "fax").card("Prints a facsimile to " + accounts + "."),
                    pictureButton(id::OpenDialler, "Rin&g", "phone").card("Dials the selected " + side.noun() + ".")});
    return actions;
}

std::vector<Items> accountCriteriaLines(Side side) {
    using enum records::CustomerSupplierCriteria::Criterion;
    std::vector<Items> lines;
    const auto add = [&](int index, std::string_view caption, Field first, int count, Item (*make)(int id)) {
        Items values{make(id::FirstValue + index).bound(side.field(first))};
        if (count > 1) values.push_back(make(id::FirstSecondValue + index).bound(side.field(first) + 1));
        lines.push_back(criterion(index, caption, side.field(Field::CustomerCriteriaUsed), values));
    };
    const auto reference = [](int id) { return text(id, records::Code::kWidth).upperCase().width(18); };
    const auto words = [](int id) { return text(id, kNameLength).width(18); };
    const auto money = [](int id) { return signedAmount(id).width(18); };

    add(ByReference, "Account Ref", Field::CustomerCriteriaReference, 2, reference);
    add(ByName, "Name", Field::CustomerCriteriaName, 1, words);
    for (int line = 0; ByAddress + line < ByAnalysis; ++line)
        add(ByAddress + line, "Address", Field::CustomerCriteriaAddress + line, 1, words);
    for (int field = 0; ByAnalysis + field < ByTurnoverMonth; ++field)
        add(ByAnalysis + field, "Analysis", Field::CustomerCriteriaAnalysis + 2 * field, 2, words);
    add(ByTurnoverMonth, "Month Turnover", Field::CustomerCriteriaTurnoverMonth, 2, money);
    add(ByTurnoverYear, "Year Turnover", Field::CustomerCriteriaTurnoverYear, 2, money);
    add(ByCreditLimit, "Credit Limit", Field::CustomerCriteriaCreditLimit, 2, money);
    add(ByBalance, "Balance", Field::CustomerCriteriaBalance, 2, money);
    return lines;
}

}  // namespace

Dialog ledgerWindow(int number, std::string_view title, LedgerType ledger, Items actions, const Item& list) {
    Dialog dialog(number, title, Kind::Mdi);
    return withListHandler(dialog)
        .type(ledger)
        .handlers(Fn::LEDGER_INIT, Fn::LEDGER_COMMAND)
        .keeps({storedText(id::Name, kCommandLength)})
        .add(pictureBar(std::move(actions)))
        .add(list.resortable()
                 .noInitialSort()
                 .lines(kListLines)
                 .card("Click accounts to select them. With none selected, the buttons work on all of them."));
}

Item criteriaButton() {
    return button(id::OpenCriteria, "Criteri&a")
        .withPicture("critoff")
        .card("Narrows the list. The funnel is green while it is narrowed.");
}

Item swapButton() {
    return button(id::SwapSelection, "&Swap").card("Selects the accounts that are not selected, and no others.");
}

Item clearButton() {
    return button(id::ClearSelection, "C&lear").card("Selects no account.");
}

Dialog finder(int number, std::string_view title, LedgerType ledger, const Item& list) {
    Dialog dialog(number, title);
    return withListHandler(dialog)
        .type(ledger)
        .handlers(Fn::LAZYLIST_INIT, Fn::LAZYLIST_COMMAND)
        .card("Choose an account. Type a letter to jump to it.")
        .add(list.single().sorted().noInitialSort().lines(12));
}

Items criterion(int index, std::string_view caption, Field used, Items values) {
    Items line{checkBox(id::FirstOption + index, caption).bound(used + index).width(14),
               button(id::FirstComparison + index, "=")
                   .width(3)
                   .card("Click for the next comparison: = equal, != not equal, < less, > greater, <> between.")};
    line.push_back(values.front().card("With = and !=, SM* means \"begins with SM\" and $LTD \"contains LTD\"."));
    if (values.size() > 1) line.push_back(values.back().card("The upper end, when the comparison is <>."));
    return line;
}

Dialog criteriaDialog(int number, LedgerType ledger, Item body) {
    return Dialog(number, "List Criteria")
        .type(ledger)
        .handlers(Fn::CRITERIA_INIT, Fn::CRITERIA_COMMAND)
        .card("The list shows the accounts that meet every ticked line. Cancel shows all accounts again.")
        .keeps({storedText(id::FileName, kCommandLength)})
        .add(std::move(body))
        .buttons({button(id::LoadCriteria, "&Open").card("Fetches criteria that you have saved."),
                  saveButton().card("Keeps these criteria under a name."),
                  deleteButton().card("Deletes criteria that you have saved."),
                  button(id::Abandon, "C&lear").card("Empties every line.")},
                 {ok(), cancel()});
}

Dialog accountLedger(Side side) {
    return ledgerWindow(side.pick(dlg::Customers, dlg::Suppliers), side.title("s"), side.ledger(), accountActions(side),
                        accountList(side, false))
        .icon(side.picture())
        .card("Your " + side.noun() + "s and their balances. A balance in red is over its credit limit.")
        .keeps({side.accountBuffer()})
        .buttons({criteriaButton(), swapButton(), clearButton()}, {close()});
}

Dialog accountFinder(Side side) {
    return finder(side.pick(dlg::CustomerFinder, dlg::SupplierFinder), side.title("s"), side.ledger(),
                  accountList(side, true))
        .buttons({newButton(), criteriaButton()}, {ok(), cancel()});
}

Dialog accountCriteria(Side side) {
    Items owing;
    for (const char* age : {"Current", "30 Days", "60 Days", "90 Days", "Older"}) {
        const int period = static_cast<int>(owing.size());
        owing.push_back(
            checkBox(id::OwingInPeriod[period], age).bound(side.field(Field::CustomerCriteriaAged) + period));
    }
    const Item accounts = column(
        {checkBox(id::AllAccounts, "All Accounts").bound(side.field(Field::CustomerCriteriaShowAll)),
         checkBox(id::OverCreditLimit, "Over Credit Limit").bound(side.field(Field::CustomerCriteriaOverLimit))});
    return criteriaDialog(side.pick(dlg::CustomerCriteria, dlg::SupplierCriteria), side.ledger(),
                          row({table(accountCriteriaLines(side)),
                               column({group("Accounts", accounts), group("Outstanding", column(owing))})}));
}

Item nominalList(Fn rows, Totals totals) {
    const auto side = [&](int id) { return totals == Totals::Yes ? amount(id).total(amount(id)) : amount(id); };
    return listView(id::List, rows,
                    {{"N/C", text(id::NominalCode, 8).sortKey()},
                     {"Name", text(id::Name, kNameLength).grows()},
                     {"Debit", side(id::Debit)},
                     {"Credit", side(id::Credit)}});
}

}  // namespace app::res
