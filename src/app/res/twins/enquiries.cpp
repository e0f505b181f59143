#include "app/res/twins/enquiries.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

constexpr int kListLines = 12;

Item totalled(int id) {
    return signedAmount(id).total(signedAmount(id));
}

}  // namespace

Dialog balancesWindow(int number, std::string_view title, LedgerType ledger, const Item& list) {
    return Dialog(number, title, Kind::Mdi)
        .type(ledger)
        .icon("activity")
        .handlers(Fn::BALANCE_INIT, Fn::BALANCE_COMMAND)
        .add(list.single().lines(kListLines));
}

Item historyButton() {
    return button(id::OpenHistory, "H&istory").isDefault().card("Lists the transactions of the highlighted account.");
}

Dialog historyWindow(int number, std::string_view title, LedgerType ledger, Fn rows, std::vector<Column> amounts) {
    std::vector<Column> columns{{"No.", longInteger(id::Number, 7)},
                                {"Type", text(id::TransactionCode, 4)},
                                {"Date", date(id::Date)},
                                {"Ref", text(id::Reference, 7)},
                                {"Details", text(id::Details, 24).grows()}};
    columns.insert(columns.end(), amounts.begin(), amounts.end());
    return Dialog(number, title, Kind::Mdi)
        .type(ledger)
        .icon("activity")
        .handlers(Fn::HISTORY_INIT, Fn::HISTORY_COMMAND)
        .onCommand(id::HistoryAccount, Fn::GETTRANSACTIONS)
        .form({{"&Account", combo(id::HistoryAccount, 40).sixteenBit()}})
        .add(listView(id::List, rows, columns).single().lines(kListLines))
        .buttons({close()});
}

Dialog accountBalances(Side side) {
    const Item list = listView(id::List, side.pick(Fn::GETSLBALITEM, Fn::GETPLBALITEM),
                               {{"A/C", text(side.codeId(), 8)},
                                {"Name", text(id::Name, kNameLength).grows()},
                                {"", text(id::Status, 1)},
                                {"Turnover", totalled(id::Turnover)},
                                {"Credit Limit", totalled(id::CreditLimit)},
                                {"Balance", totalled(id::Balance)}});
    return balancesWindow(side.pick(dlg::CustomerBalances, dlg::SupplierBalances), side.title(" Balances"),
                          side.ledger(), list)
        .card("The accounts selected in the ledger. A star marks one that is over its credit limit.")
        .buttons({historyButton(), button(id::OpenAged, "&Aged").card("Shows how old the outstanding amounts are.")},
                 {close()});
}

Dialog accountHistory(Side side) {
    return historyWindow(side.pick(dlg::CustomerHistory, dlg::SupplierHistory), side.title(" Transaction History"),
                         side.ledger(), side.pick(Fn::GETSLHISITEM, Fn::GETPLHISITEM),
                         {{"Amount", amount(id::FirstValue)},
                          {"", text(id::Status, 1)},
                          {side.pick("Credit", "Debit"), amount(id::Credit)},
                          {side.pick("Debit", "Credit"), amount(id::Debit)}})
        .card("A star marks an item that is unpaid, and a p one that is partly paid.")
        .keeps({side.accountBuffer()})
        .row({spring(), "Turnover",
              signedAmount(id::Turnover).bound(side.field(Field::CustomerTurnoverYear)).readOnly(), gap(),
              side.pick("Received", "Paid"), amount(id::HistoryCredits).readOnly(), gap(), "Balance",
              signedAmount(id::Balance).bound(side.field(Field::CustomerBalance)).readOnly(), gap()});
}

Dialog agedAnalysis(Side side) {
    std::vector<Column> columns{{"A/C", text(side.codeId(), 8).grows()}, {"", text(id::Status, 2)}};
    int total = id::FirstValue;
    for (const char* heading : {"Balance", "Current", "30 Days", "60 Days", "90 Days", "Older"})
        columns.push_back({heading, totalled(total++)});
    return Dialog(side.pick(dlg::CustomerAged, dlg::SupplierAged), side.title(" Aged Analysis"), Kind::Mdi)
        .type(side.ledger())
        .icon("activity")
        .handlers(Fn::AGED_INIT, Fn::AGED_COMMAND)
        .card("What is outstanding today, by its age. Items dated later than today are left out.")
        .add(listView(id::List, Fn::GETAGEDITEM, columns).single().lines(kListLines))
        .buttons({close()});
}

}  // namespace app::res
