/*
 * Turns ledger records into the tab-separated text of list rows. Each row function formats its
 * fields and hands them to joinCells, and cells that several lists share come from helpers whose
 * joined text is nested in a longer row. The number and order of cells must therefore match the
 * columns of the list that shows them. Nothing is stored between calls.
 */
#include "app/ledgers/rules/row_texts.h"

#include <cmath>

#include "app/res/texts/labels.h"
#include "app/res/texts/report_pages.h"
#include "app/shell/rules/posting_value.h"
#include "kit/utils/dates.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using namespace utils;

// Goes at the end of a cell's own text, before the tab that closes the cell.
constexpr std::string_view kInRed = "\r255,0,0";

std::string magnitude(double amount) {
    return amountText(std::abs(amount));
}

// The text for an enumerator that came from a file, and so may be none of them.
template <class Enum, std::size_t Count>
std::string_view textOf(Enum value, const std::string_view (&texts)[Count]) {
    // A negative value becomes a very large one in the cast, so this one comparison guards both
    // ends of the table.
    return static_cast<std::size_t>(value) < Count ? texts[static_cast<std::size_t>(value)] : "";
}

// Fills five cells. historyRow, nominalHistoryRow and the blank cells of amountOutstandingRow
// count on that number.
std::string postingCells(RecordNo number, const PostingRecord& posting) {
    return joinCells({std::to_string(number), TransactionTypeCode(posting.type), DATENUMBERTOFULLSTRING(posting.date),
                      posting.reference.str(), posting.details.str()});
}

std::string orderRow(const DocumentRecord& order, std::string_view status) {
    // The number is padded to six places: order 42 is preceded by four spaces.
    return joinCells({platform::format("%6d", order.number.get()), DATENUMBERTOFULLSTRING(order.date), order.name.str(),
                      amountText(order.total()), std::string("  ").append(status)});
}

std::string orderLineCells(const DocumentItemRecord& item) {
    return joinCells({item.product.blank() ? "M" : item.product.str(), item.description.str(),
                      amountText(item.quantity), amountText(item.delivered)});
}

// With something still outstanding, a posting with 50 paid shows "p" and one with nothing paid
// shows "*". The blank for a settled posting is a space, not an empty cell.
std::string_view unpaidMark(const PostingRecord& posting) {
    if (!isPositive(outstandingOf(posting))) return " ";
    return isPositive(posting.amountPaid) ? "p" : "*";
}

// By OrderStatus: what a sales order and a purchase order in that state show.
struct OrderStatusTexts {
    std::string_view sales;
    std::string_view purchase;
};
// Indexed by the stored status, so the rows must stay in the order of the enumerator values.
// Status 2, for example, reads OrderFull on a sales order and OrderOnOrder on a purchase order.
constexpr OrderStatusTexts kOrderStatuses[] = {
    {"", ""},
    {msg::OrderPart.text, msg::OrderNotApplicable.text},
    {msg::OrderFull.text, msg::OrderOnOrder.text},
    {msg::OrderCancelled.text, msg::OrderCancelled.text},
    {msg::OrderPartUnallocated.text, msg::OrderNotApplicable.text},
    {msg::OrderPartPartly.text, msg::OrderNotApplicable.text},
    {msg::OrderPartFull.text, msg::OrderPartDelivered.text},
    {msg::OrderPartCancelled.text, msg::OrderPartCancelled.text},
    {msg::OrderComplete.text, msg::OrderComplete.text},
};

// `side` picks the column of the table. A status beyond the table, as a file may hold, gives an
// empty text.
std::string_view statusOf(const DocumentRecord& order, std::string_view OrderStatusTexts::*side) {
    const auto status = static_cast<std::size_t>(order.status);
    return status < std::size(kOrderStatuses) ? kOrderStatuses[status].*side : "";
}

}  // namespace

// A cell that itself contains tabs counts as several, which is how rows are nested. Just the last
// tab is dropped, so {"a", ""} gives "a" and a tab, and trailing empty cells keep their columns.
// An empty list gives an empty row.
std::string joinCells(std::initializer_list<std::string_view> cells) {
    std::string row;
    for (const std::string_view cell : cells) row.append(cell) += '\t';
    if (!row.empty()) row.pop_back();
    return row;
}

// The tab between the cells is there even when both are empty, so the columns after them do not
// shift.
std::string debitAndCreditCells(double value) {
    return joinCells({isPositive(value) ? magnitude(value) : "", isNegative(value) ? magnitude(value) : ""});
}

std::string ledgerRow(const CustomerSupplierRecord& account) {
    return joinCells({account.reference.str(), account.name.str(), account.contact.str(), account.telephone.str(),
                      isZero(account.creditLimit) ? "" : magnitude(account.creditLimit),
                      amountText(account.balance).append(isOverCreditLimit(account) ? kInRed : "")});
}

std::string ledgerRow(const NominalRecord& account) {
    return joinCells({account.code.str(), account.name.str(), debitAndCreditCells(account.balance)});
}

std::string ledgerRow(const ProductRecord& product) {
    return joinCells({product.code.str(), product.description.str(), product.unit.str(), amountText(product.inStock),
                      amountText(product.salesPrice)});
}

std::string bankRow(const NominalRecord& account) {
    return joinCells({account.code.str(), account.name.str(), amountText(account.balance)});
}

std::string invoiceRow(const DocumentRecord& invoice) {
    // Indexed by the kind of document; the first two kinds share one text.
    constexpr std::string_view kKinds[] = {msg::InvoiceKindShort.text, msg::InvoiceKindShort.text,
                                           msg::ServiceKindShort.text, msg::CreditKindShort.text};
    return joinCells({platform::format("%6d", invoice.number.get()), textOf(invoice.kind, kKinds),
                      DATENUMBERTOFULLSTRING(invoice.date), invoice.name.str(), amountText(invoice.total()),
                      invoice.printed ? "      Y" : "", invoice.posted ? "   Y" : ""});
}

std::string salesOrderRow(const DocumentRecord& order) {
    return orderRow(order, statusOf(order, &OrderStatusTexts::sales));
}

std::string purchaseOrderRow(const DocumentRecord& order) {
    return orderRow(order, statusOf(order, &OrderStatusTexts::purchase));
}

std::string salesOrderLineRow(const DocumentItemRecord& item) {
    return joinCells({orderLineCells(item), amountText(item.allocated), amountText(item.toDeliver)});
}

std::string purchaseOrderLineRow(const DocumentItemRecord& item) {
    // The discount is a percentage and is rounded before it is taken off. A price of 20 at 10
    // gives a discount of 2 and shows 18.
    const double discount = ROUND(item.unitPrice * item.discount * 0.01);
    return joinCells({orderLineCells(item), amountText(item.toDeliver), amountText(item.unitPrice - discount)});
}

std::string assetRow(const AssetRecord& asset) {
    // The third cell is what has been written off: a cost of 1000 now worth 600 shows 400.
    return joinCells({asset.description.str(), amountText(asset.cost), amountText(asset.cost - asset.currentValue),
                      amountText(asset.currentValue)});
}

std::string balanceRow(const CustomerSupplierRecord& account) {
    // Being over the limit is marked here by a cell of its own, not by colour, and a limit of zero
    // is printed.
    return joinCells({account.reference.str(), account.name.str(), isOverCreditLimit(account) ? "*" : " ",
                      amountText(account.turnoverYear), magnitude(account.creditLimit), amountText(account.balance)});
}

std::string agedRow(const AgedRecord& aged) {
    std::string row = joinCells({aged.reference.str(), aged.marker.str(), amountText(aged.total)});
    // Appended one by one because joinCells takes a fixed list; the row gets as many cells as
    // there are periods.
    for (const double amount : aged.periods) row += '\t' + amountText(amount);
    return row;
}

// The total goes in the last cell for an SI or PI and in the one before it for other types.
// Without a total both stay empty, which keeps the row at nine cells.
std::string historyRow(RecordNo number, const PostingRecord& posting, std::optional<double> groupTotal) {
    const bool invoice = posting.type == TransactionType::SI || posting.type == TransactionType::PI;
    const std::string total = groupTotal ? magnitude(*groupTotal) : "";
    return joinCells({postingCells(number, posting), magnitude(grossOf(posting)), unpaidMark(posting),
                      invoice ? "" : total, invoice ? total : ""});
}

// Has the nine cells of historyRow, so the label falls under the details and the amount under the
// gross.
std::string amountOutstandingRow(const PostingRecord& posting) {
    return joinCells(
        {"", "", "", "", msg::AmountOutstandingLabel.text, amountText(outstandingOf(posting)), "", "", ""});
}

// The value is the caller's, not read from the posting, and its sign picks the debit or the credit
// cell.
std::string nominalHistoryRow(RecordNo number, const PostingRecord& posting, double value) {
    return joinCells({postingCells(number, posting), debitAndCreditCells(value)});
}

}  // namespace app
