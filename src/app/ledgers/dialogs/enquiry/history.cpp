// The transactions of one account at a time.

#include "app/ledgers/rules/history.h"

#include <cmath>

#include "app/ledgers/dialogs/enquiry/enquiry.h"
#include "app/ledgers/rules/row_texts.h"
#include "app/res/texts/ledgers.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/late_meter.h"
#include "app/shell/dialogs/record_rows.h"
#include "app/shell/dialogs/selection.h"
#include "app/shell/dialogs/user_settings.h"
#include "dentry/fields.h"
#include "platform/controls/combo_box.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

struct HistoryOnShow {
    std::vector<std::string> keys;  // of the accounts to choose from
    History history;
    AccountView view;  // of a nominal account
};

// A customer, a supplier, a nominal account and a bank all begin with these.
struct CodeAndName {
    Code code;
    Name name;
};

// An account that cannot be read is left out of the choice. Gives the records that are offered, in their order.
std::vector<RecordNo> offerAccounts(Form window, const Ledger& ledger, std::span<const RecordNo> records,
                                    std::string_view separator) {
    const recfile::FileHandle open = holdForReading(ledger.data());
    std::vector<char> bytes(ledger.data().recordLength);
    std::vector<RecordNo> offered;
    for (const RecordNo number : records) {
        if (!readRecords(ledger.data(), number, 1, bytes.data())) continue;
        offered.push_back(number);
        const auto& account = *reinterpret_cast<const CodeAndName*>(bytes.data());
        const bool product = ledger.type == LedgerType::Products;
        const std::string key =
            product ? reinterpret_cast<const ProductRecord*>(bytes.data())->code.str() : account.code.str();
        window.state<HistoryOnShow>().keys.push_back(key);
        window.addChoice(id::HistoryAccount, product ? key : key + std::string(separator) + account.name.str());
    }
    return offered;
}

// The balance stands on the side that has the greater total.
void showTotals(Form window, const DebitsAndCredits& totals, double balance) {
    window.set(id::HistoryDebits, totals.debits);
    window.set(id::HistoryCredits, totals.credits);
    const bool credit = totals.credits >= totals.debits;
    window.set(credit ? id::CreditBalance : id::DebitBalance, std::abs(balance));
    window.show(id::CreditBalance, credit);
    window.show(id::DebitBalance, !credit);
}

void readHistory(Form window, const Ledger& ledger, HistoryOnShow& shown) {
    if (ledger.side()) {
        shown.history = historyOf(books(), window.record<CustomerSupplierRecord>(ledger.buffer));
        window.store(id::HistoryCredits, shown.history.paid);
        for (const int field : {id::Turnover, id::HistoryCredits, id::Balance}) dentry::SHOWFIELDENTRY(window, field);
    } else if (ledger.type == LedgerType::Products) {
        const auto& product = window.record<ProductRecord>(ledger.buffer);
        shown.history = historyOf(books(), product);
        showTotals(window, shown.history.totals, product.inStock);
    } else {
        const auto& account = window.record<NominalRecord>(ledger.buffer);
        shown.history = underLateMeter(window, [&](Progress& meter) { return historyOf(books(), account, meter); });
        shown.view = viewOf(books(), account);
        showTotals(window, shown.history.totals, account.balance);
    }
}

void listHistory(Form window) {
    const Ledger* ledger = ledgerOf(window);
    if (!ledger) return;
    if (ledger->type == LedgerType::Bank) ledger = ledgerOf(LedgerType::Nominal);

    HistoryOnShow& shown = window.state<HistoryOnShow>();
    const int chosen = ComboBox{window.control(id::HistoryAccount)}.current();
    shown.history = {};
    if (chosen >= 0 && chosen < std::ssize(shown.keys) && loadRecord(window, *ledger, shown.keys[chosen]))
        readHistory(window, *ledger, shown);
    refillList(window, shown.history.rows);
    if (!shown.history.complete) WarningBox({}, msg::PostingsUnreadable);
}

int HISTORY_INIT(const Event& event) {
    const Form window = event.dialog;
    const Ledger* ledger = ledgerOf(window);
    if (!ledger) return 1;

    std::optional<RecordNo> chosen;
    std::vector<RecordNo> records;
    if (const Form balances = ledger->balances ? findDialog(ledger->balances) : Form()) {
        const dentry::ListView list(balances, id::List);
        for (int row = 0; row < list.count(); ++row) records.push_back(list.item(row));
        if (!records.empty()) chosen = records[list.current().value_or(0)];
    } else {
        records = chosenRecords(ledger->window);
    }
    // The account is found by its record, since an unreadable one leaves the choice shorter than the rows. When it is
    // the chosen one that cannot be read, the user is told, and no account is chosen.
    const std::vector<RecordNo> offered = offerAccounts(window, *ledger, records, " ");
    const auto line = chosen ? std::ranges::find(offered, *chosen) : offered.begin();
    window.set(id::HistoryAccount, line == offered.end() ? -1 : static_cast<int>(line - offered.begin()));
    if (chosen && line == offered.end())
        WarningBox(window, msg::ErrorReadingFile, recfile::dataFileName(recfile::GETDATAFILENUMBER(ledger->type)));
    window.command(id::Refill);
    return 1;
}

// Fills the choice of accounts straight from the ledger window, for a history that has no balances window behind it.
int ACCOUNTLBLIST(const Event& event) {
    const Ledger* ledger = ledgerOf(NormaliseDialogType(event.dialog));
    if (!event.initialising) return 1;
    if (!ledger || !(ledger->side() || ledger->hasNumericKeys())) {
        ErrorBox(msg::AccountListOnlyInLedgers);
        return 1;
    }
    const Msg title = ledger->hasNumericKeys()                 ? msg::NominalHistoryTitle
                      : ledger->side() == LedgerSide::Customer ? msg::CustomerHistoryTitle
                                                               : msg::SupplierHistoryTitle;
    event.dialog.setTitle(title.text);
    // No account starts chosen, so which records could be read does not matter here: those that could not are left
    // out of the choice.
    (void)offerAccounts(event.dialog, *ledger, chosenRecords(ledger->window), " - ");
    event.dialog.set(id::HistoryAccount, 0);
    return 1;
}

int HISTORY_COMMAND(const Event& event) {
    return enquiryCommand(event, listHistory, {std::nullopt, kHistoryFollowsPostings});
}

int GETTRANSACTIONS(const Event& event) {
    if (event.notification() != CBN_SELCHANGE) return 1;
    dentry::ListView(event.dialog, id::List).clear();
    event.dialog.command(id::Refill);
    return 1;
}

template <class Describe>
RowKind postingRow(HistoryRow row, std::string& text, ListOperation operation, Describe&& describe) {
    if (operation != ListOperation::Fetch || row != kNoTransactions)
        return recordRow<PostingRecord>(DataFile::Postings, recordOf(row), text, operation, describe);
    text = "****** No Transactions ******";
    return RowKind::Heading;
}

RowKind GETSLHISITEM(HWND window, ListItem row, std::string& text, ListOperation operation, int) {
    return postingRow(row, text, operation, [&](const PostingRecord& posting) {
        if (row & kAmountOutstanding) return amountOutstandingRow(posting);
        const auto& totals = Form(window).state<HistoryOnShow>().history.groupTotals;
        const auto total = totals.find(recordOf(row));
        return historyRow(recordOf(row), posting, total == totals.end() ? std::nullopt : std::optional(total->second));
    });
}
constexpr dentry::ListItemCallback GETPLHISITEM = GETSLHISITEM;

RowKind GETNLHISITEM(HWND window, ListItem row, std::string& text, ListOperation operation, int) {
    return postingRow(row, text, operation, [&](const PostingRecord& posting) {
        return nominalHistoryRow(recordOf(row), posting,
                                 PostingValue(Form(window).state<HistoryOnShow>().view, posting));
    });
}

const Handlers kHandlers{{Fn::HISTORY_INIT, HISTORY_INIT},   {Fn::HISTORY_COMMAND, HISTORY_COMMAND},
                         {Fn::ACCOUNTLBLIST, ACCOUNTLBLIST}, {Fn::GETTRANSACTIONS, GETTRANSACTIONS},
                         {Fn::GETSLHISITEM, GETSLHISITEM},   {Fn::GETPLHISITEM, GETPLHISITEM},
                         {Fn::GETNLHISITEM, GETNLHISITEM}};

}  // namespace
}  // namespace app
