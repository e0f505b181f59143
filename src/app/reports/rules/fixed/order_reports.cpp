/*
 * Prints orders with a boxed heading, their items and a total, and ends with the value of all the
 * orders listed. A report is one row of a table in kindOf, which gives its ledger, title, file
 * name and stage; the stage decides which orders are let in and which part of an item's quantity
 * is valued. WriteOrderReport picks the row, walks the orders, and for those let in calls
 * writeOrderHeading and then writeItem along the chain of items, adding up what writeItem returns.
 */
#include "app/reports/rules/fixed/order_reports.h"

#include "app/res/texts/report_pages.h"
#include "kit/records/document.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"

using namespace records;

namespace app {
namespace {

using namespace utils;

// Which orders a report lists, and which part of each item's quantity it values.
struct Stage {
    std::string_view heading;
    std::vector<OrderStatus> statuses;
    double (*quantity)(const DocumentItemRecord& item);
};

struct OrderReportKind {
    LedgerType ledger;
    std::string_view title;
    std::string_view fileName;
    std::string_view key;
    Stage stage;

    bool ofSales() const { return ledger == LedgerType::SalesOrders; }
};

const OrderReportKind& kindOf(OrderReport which) {
    using enum OrderStatus;
    using enum LedgerType;
    using Item = const DocumentItemRecord&;
    // With 10 ordered, 3 allocated and 2 delivered, 5 are unallocated, 8 outstanding and 2
    // delivered. The three stages must come before the table, which copies them when it is built
    // on the first call.
    static const Stage kUnallocated{msg::BackorderQuantity.text,
                                    {Open, PartAllocated, PartDelivered, PartDeliveredPartAllocated},
                                    [](Item item) { return item.quantity - item.allocated - item.delivered; }};
    static const Stage kOutstanding{
        msg::OutstandingQuantity.text,
        {Open, PartAllocated, Allocated, PartDelivered, PartDeliveredPartAllocated, PartDeliveredAllocated},
        [](Item item) { return item.quantity - item.delivered; }};
    static const Stage kDelivered{
        msg::DeliveredQuantity.text,
        {PartDelivered, PartDeliveredPartAllocated, PartDeliveredAllocated, PartDeliveredCancelled, Complete},
        [](Item item) { return item.delivered.get(); }};
    static const OrderReportKind kKinds[] = {
        {SalesOrders, msg::BackOrdersTitle.text, "SOPBACK.RPT", "SopBackorder", kUnallocated},
        {SalesOrders, msg::OutstandingSalesOrdersTitle.text, "OUTSTAND.RPT", "SopOutstanding", kOutstanding},
        {SalesOrders, msg::DespatchedSalesOrdersTitle.text, "DESPATCH.RPT", "SopDespatch", kDelivered},
        {PurchaseOrders, msg::OutstandingPurchaseOrdersTitle.text, "OUTSTAND.RPT", "PopOutstanding", kOutstanding},
        {PurchaseOrders, msg::DeliveredPurchaseOrdersTitle.text, "DELIVERD.RPT", "PopDelivered", kDelivered},
    };
    // The enumerator is the index, so the rows must keep the order of OrderReport; a new report
    // needs its row at the same place.
    return kKinds[static_cast<int>(which)];
}

// An order's heading and its items share the columns: label, colon and value twice, among those of an item. An
// item's comment starts two characters after the longest description ends, and the quantity that the report is
// about ends four characters before a discount of 100.00 begins, so that neither pair ever touches.
std::vector<print::ReportColumn> orderColumns() {
    return {textColumn(0, 15),  textColumn(13, 1),  textColumn(15, 31), textColumn(17, 31), textColumn(48, 31),
            textColumn(67, 31), textColumn(86, 31), textColumn(88, 1),  amountColumn(88),   amountColumn(108),
            amountColumn(118),  amountColumn(131),  endColumn(132)};
}
// The index of the end column in orderColumns, where the rules stop; adding a column there changes
// it.
constexpr int kLastColumn = 12;
constexpr int kThickRule = 5;
constexpr int kThinRule = 1;

void writeOrderHeading(ReportWriter& report, const OrderReportKind& kind, const DocumentRecord& order) {
    const auto line = [&](std::string_view label, std::string_view value, std::string_view rightLabel,
                          std::string_view rightValue, std::string_view colon = ":") {
        // Skipping two columns puts the right half at the sixth column, past those of an item's
        // description and comment.
        ReportLine left = ReportLine().text(label).text(colon).text(value).skip(2);
        report.groupHeading(left.text(rightLabel).text(":").text(rightValue));
    };
    const bool sales = kind.ofSales();

    report.beginGroup().rule(0, kLastColumn, kThickRule);
    line(msg::OrderNumberLabel.text, std::to_string(order.number),
         (sales ? msg::CustomerReferenceLabel : msg::SupplierReferenceLabel).text, order.account);
    line(msg::OrderDateLabel.text, DATENUMBERTOSTRING(order.date),
         (sales ? msg::CustomerNameLabel : msg::SupplierNameLabel).text, order.name);
    line((sales ? msg::DeliveryDateLabel : msg::DespatchDateLabel).text, DATENUMBERTOSTRING(order.dueDate),
         (sales ? msg::CustomerAddressLabel : msg::SupplierAddressLabel).text, order.address[0]);
    // The address runs one line ahead of the notes, as its first line stands beside the date
    // above. It must therefore have at least one line more than there are notes.
    for (std::size_t note = 0; note < order.notes.size(); ++note)
        line(note == 0 ? msg::OrderNotesLabel.text : "", order.notes[note], "", order.address[note + 1]);
    // On a purchase order the last line has no label on the left, and so no colon either.
    line(sales ? msg::TakenByLabel.text : "", order.takenBy, msg::TelephoneNumberLabel.text, order.telephone,
         sales ? ":" : "");
    report.rule(0, kLastColumn, kThickRule).blank();

    ReportLine headings = ReportLine()
                              .text(msg::StockCodeHeading.text)
                              .skip(2)
                              .text(msg::StockDescriptionHeading.text)
                              .text(msg::CommentHeading.text)
                              .skip(3);
    report.groupHeading(headings.text(msg::TotalQuantityHeading.text)
                            .text(kind.stage.heading)
                            .text(msg::DiscountHeading.text)
                            .text(msg::PriceHeading.text));
    report.rule(0, kLastColumn, kThinRule).endGroup().blank();
}

// Gives the value of the quantity that the report is about.
double writeItem(ReportWriter& report, const Stage& stage, const DocumentItemRecord& item) {
    const double quantity = stage.quantity(item);
    // Both steps are rounded, so that the value printed is also the one added up. For 3 at a price
    // of 20 with a discount of 10 per cent, 60 becomes 54.
    const double beforeDiscount = ROUND(item.unitPrice * quantity);
    const double value = ROUND(beforeDiscount - item.discount * beforeDiscount * 0.01);

    ReportLine line = ReportLine().text(item.product).skip(2).text(item.description).text(item.comments[0]).skip(3);
    report.detail(line.amount(item.quantity).amount(quantity).amount(item.discount).amount(value));
    return value;
}

}  // namespace

Outcome WriteOrderReport(const ReportJob& job, OrderReport which, const ChosenRecords& orders) {
    const OrderReportKind& kind = kindOf(which);
    const DataFile items = kind.ofSales() ? DataFile::SalesOrderItems : DataFile::PurchaseOrderItems;
    ReportWriter report(job.books, job.path, {kind.key, kind.fileName, orderColumns()});
    if (!report) return report.finish();
    beginReport(job, report, kind.title).blank();

    double grandTotal = 0;
    const auto list = [&](const DocumentRecord& order) {
        // An order in another state leaves no trace in the report, and counts as done so that the
        // walk goes on to the next.
        if (std::ranges::count(kind.stage.statuses, order.status) == 0) return done();
        writeOrderHeading(report, kind, order);
        double total = 0;
        // The items hang in a chain from the order's first item. writeItem both prints an item and
        // gives its value, so the total covers exactly the lines printed.
        const auto end =
            walkChain(job.books[items], order.firstItem, &DocumentItemRecord::next,
                      [&](RecordNo, const auto& item) { accumulate(total, writeItem(report, kind.stage, item)); });
        accumulate(grandTotal, total);

        // Carriage, net and tax together, is shown beside the order's total but not added to it.
        ReportLine carriage =
            ReportLine().skip(3).text(msg::CarriageLabel.text).amount(ROUND(order.carriageNet + order.carriageTax));
        report.blank().total(carriage.skip().text(msg::OrderTotalLabel.text).skip(4).amount(total)).blank().blank();
        // The total of the items reached is already written when a walk that ended early is
        // reported.
        return outcomeOfWalk(job.books, items, end);
    };
    const Outcome walked = forEachChosen<DocumentRecord>(job, kind.ledger, orders, list);
    // The grand total stands under the order totals: six columns skipped, the label, four skipped,
    // and the amount in the twelfth.
    report.total(ReportLine().skip(6).text(msg::OrdersTotalValueLabel.text).skip(4).amount(grandTotal));
    return finishReport(report, walked);
}

}  // namespace app
