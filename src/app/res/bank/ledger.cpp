// The bank accounts, with their records and the payments and receipts that belong to no customer or supplier.
#include "app/res/twins/account_ledger.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

// Describes the windows of the bank accounts: the ledger window, a finder, the account's record,
// and the entry of payments and receipts that settle no item. The ledger window and the finder
// show the same bankList, so a column added there appears in both. bankRecord and bankBatch each
// serve two dialogs, told apart by their arguments: browsing or adding a record, and a BP or a BR
// batch.
constexpr int kNumberLength = 10;
constexpr int kSlipLength = 6;

Item bankList() {
    return listView(id::List, Fn::GETBANKITEM,
                    {{"N/C", text(id::BankCode, 8).sortKey()},
                     {"Name", text(id::Name, kNameLength).grows()},
                     {"Balance", signedAmount(id::Balance)}});
}

Dialog bankLedger() {
    // Inside the lambda, id is the parameter. The calls below can still write id::OpenRecord,
    // because a name before :: is never looked up as a variable.
    const auto action = [](int id, const char* caption, const char* picture, const char* hint) {
        return pictureButton(id, caption, picture).card(hint);
    };
    // The letter after each & is the button's key, and the nine differ: R, C, Y, P, I, M, A, E and
    // G. A new caption has to avoid them, or one key would stand for two buttons.
    const Items actions{
        action(id::OpenRecord, "&Record", "record", "Adds, changes or deletes a bank account."),
        action(id::OpenReconciliation, "Re&concile", "reconcile", "Ticks your entries off against a bank statement."),
        action(id::OpenBankPayments, "Pa&yment", "payment", "Enters a payment that settles no supplier's invoice."),
        action(id::OpenSupplierPayment, "Su&pplier", "supplierpay", "Pays a supplier's invoices."),
        action(id::OpenBankReceipts, "Rece&ipts", "receipt", "Enters a receipt that settles no customer's invoice."),
        action(id::OpenCustomerReceipt, "Custo&mer", "customerpay", "Enters what a customer has paid."),
        action(id::OpenTransfer, "Tr&ansfer", "transfer", "Moves money between your bank accounts."),
        action(id::OpenBankStatement, "Stat&ement", "statement",
               "Prints the reconciled entries of the selected account."),
        action(id::OpenRecurring, "Recurrin&g", "recurring", "Keeps and posts the entries that come every month.")};
    return ledgerWindow(dlg::Bank, "Bank Accounts", LedgerType::Bank, actions, bankList())
        .icon("bank1")
        .card("Select the bank account to work on. When several are selected, the first is used.")
        .keeps({bankBuffer(), nominalBuffer()})
        .buttons({swapButton(), clearButton()}, {close()});
}

Dialog bankFinder() {
    return finder(dlg::BankFinder, "Bank Accounts", LedgerType::Bank, bankList())
        .buttons({newButton()}, {ok(), cancel()});
}

// The same use goes to the key field and to the window, so that both agree on whether a record is
// browsed or added. Passing different values to the two would break that.
Dialog bankRecord(int number, std::string_view title, RecordUse use) {
    // Counts ids up from id::FirstValue, so the six fields made with it run from FirstValue + 0,
    // the account name, to FirstValue + 5, the next withdrawal. Currency and Balance take no
    // index. A new field needs an index of its own, 6 being the next, or two fields would share an
    // id.
    const auto detail = [](int index, int length, Field field) {
        return text(id::FirstValue + index, length).bound(field);
    };
    const Item key = recordKey(code(id::BankCode).bound(Field::BankCode), LedgerType::Bank, use);
    // Only the Bank line is bound to a field for its name. The account's own name has
    // id::NominalName and no binding, so the bindings in this form do not cover it.
    std::vector<Items> bank{{"N/&C", key, recordStatus()},
                            {"N&ame", text(id::NominalName, kNameLength).card("What your lists and reports call it.")},
                            {"Ban&k", text(id::Name, kNameLength).bound(Field::BankName)}};
    // Appended after the three lines above, so the address follows the bank's name however many
    // lines addressLines returns.
    for (const Items& line : addressLines(Field::BankAddress)) bank.push_back(line);
    const Item account = form({{"Account Name", detail(0, kNameLength, Field::BankAccountName)},
                               {"Account Number", detail(1, kNumberLength, Field::BankAccountNumber)},
                               {"Sort Code", detail(2, kNumberLength, Field::BankSortCode)},
                               {"Currency", currencyChoice().bound(Field::BankCurrency)},
                               {"Next Cheque", detail(3, kNumberLength, Field::BankNextCheque)},
                               {"Next Deposit", detail(4, kSlipLength, Field::BankNextDeposit)},
                               {"Next Withdrawal", detail(5, kSlipLength, Field::BankNextWithdrawal)},
                               {"Balance", signedAmount(id::Balance).readOnly()}});
    return recordWindow(number, title, LedgerType::Bank, use, {})
        .keeps({bankBuffer(), nominalBuffer()})
        .row({group("Bank", form(bank)), group("Account", account)});
}

// Payments and receipts share the lines, the total's handler, the footer and the buttons. What
// sets them apart is the type given to batchDialog and the heading, whose items go in before the
// lines so that they stand above them.
Dialog bankBatch(int number, std::string_view title, TransactionType type, const Items& heading) {
    Dialog dialog = batchDialog(number, title, type).keeps(bankStorage());
    for (const Item& item : heading) dialog.add(item);
    return dialog.add(taxedLines(Fn::TRANSACTIONBPBRTOTAL, false).lines(7))
        .add(batchFooter({"Bank Balance Afterwards", signedAmount(id::BalanceAfter).readOnly(), gap(), "Total",
                          amount(id::LinesTotal).readOnly()}))
        .buttons({calculateNetButton()}, batchButtons());
}

Dialog bankPayments() {
    const Item payee =
        kSuppliers.reference()
            .check(Fn::ACCOUNTCHECK)
            .card("If you like, a supplier whose name is to stand on the cheque. Nothing is posted to that account.");
    // The cheque number has the same limit of 10 as Next Cheque on the bank's record, so a number
    // that fits one fits the other.
    const Item heading = form({{"Pa&yee", payee},
                               {"Name", kSuppliers.shownName()},
                               {"Dat&e", dateField()},
                               {"&Cheque No.", text(id::ChequeNumber, kNumberLength)},
                               amountFields(Fn::TRANSACTIONBPAMOUNT)});
    return bankBatch(dlg::BankPayments, "Bank Payment", TransactionType::BP,
                     {row({heading, spring(), chequePicture()})})
        .icon("payment")
        .card("Enters one payment. It can be saved when its lines add up to its amount.")
        .keeps({kSuppliers.accountBuffer()});
}

Dialog bankReceipts() {
    // Receipts name the same amount handler as payments, so a change to TRANSACTIONBPAMOUNT is
    // felt in both windows.
    const Item heading =
        form({{"&Reference", referenceField(), gap(), "Dat&e", dateField()}, amountFields(Fn::TRANSACTIONBPAMOUNT)});
    return bankBatch(dlg::BankReceipts, "Bank Receipt", TransactionType::BR, {titleBand(), heading})
        .icon("receipt")
        .card("Enters one receipt. It can be saved when its lines add up to its amount.");
}

// The entries are called without arguments, so a function that takes some is wrapped in a lambda
// that fixes them. bankRecord appears twice in this way, with a dialog number for each use.
const Describe kDialogs{
    bankLedger,
    bankFinder,
    [] { return bankRecord(dlg::BankRecord, "Bank Record", RecordUse::Browse); },
    [] { return bankRecord(dlg::NewBank, "New Bank Account", RecordUse::Add); },
    [] { return openingBalance(dlg::BankOpening, LedgerType::Bank); },
    bankPayments,
    bankReceipts,
};

}  // namespace
}  // namespace app::res
