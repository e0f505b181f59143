#include "app/reports/rules/fixed/order_reports.h"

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
    static const Stage kUnallocated{"Backorder",
                                    {Open, PartAllocated, PartDelivered, PartDeliveredPartAllocated},
                                    [](Item item) { return item.quantity - item.allocated - item.delivered; }};
    static const Stage kOutstanding{
        "Outstanding",
        {Open, PartAllocated, Allocated, PartDelivered, PartDeliveredPartAllocated, PartDeliveredAllocated},
        [](Item item) { return item.quantity - item.delivered; }};
    static const Stage kDelivered{
        "Delivered",
        {PartDelivered, PartDeliveredPartAllocated, PartDeliveredAllocated, PartDeliveredCancelled, Complete},
        [](Item item) { return item.delivered.get(); }};
    static const OrderReportKind kKinds[] = {
        {SalesOrders, "Back Orders", "SOPBACK.RPT", "SopBackorder", kUnallocated},
        {SalesOrders, "Outstanding Sales Orders", "OUTSTAND.RPT", "SopOutstanding", kOutstanding},
        {SalesOrders, "Despatched Sales Orders", "DESPATCH.RPT", "SopDespatch", kDelivered},
        {PurchaseOrders, "Outstanding Purchase Orders", "OUTSTAND.RPT", "PopOutstanding", kOutstanding},
        {PurchaseOrders, "Delivered Purchase Orders", "DELIVERD.RPT", "PopDelivered", kDelivered},
    };
    return kKinds[static_cast<int>(which)];
}

// An order's heading and its items share the columns: label, colon and value twice, among those of an item.
std::vector<print::ReportColumn> orderColumns() {
    return {textColumn(0, 15),  textColumn(14, 1),  textColumn(16, 31), textColumn(16, 31), textColumn(47, 31),
            textColumn(67, 31), textColumn(86, 31), textColumn(88, 1),  amountColumn(92),   amountColumn(108),
            amountColumn(118),  amountColumn(131),  endColumn(132)};
}
constexpr int kLastColumn = 12;
constexpr int kThickRule = 5;
constexpr int kThinRule = 1;

void writeOrderHeading(ReportWriter& report, const OrderReportKind& kind, const DocumentRecord& order) {
    const auto line = [&](std::string_view label, std::string_view value, std::string_view rightLabel,
                          std::string_view rightValue) {
        ReportLine left = ReportLine().text(label).text(":").text(value).skip(2);
        report.groupHeading(left.text(rightLabel).text(":").text(rightValue));
    };
    const std::string party = kind.ofSales() ? "Customer" : "Supplier";

    report.beginGroup().rule(0, kLastColumn, kThickRule);
    line("Order No", std::to_string(order.number), party + " Ref.", order.account);
    line("Order Date", DATENUMBERTOSTRING(order.date), party + " Name", order.name);
    line(kind.ofSales() ? "Delivery Date" : "Despatch Date", DATENUMBERTOSTRING(order.dueDate), party + " Address",
         order.address[0]);
    for (std::size_t note = 0; note < order.notes.size(); ++note)
        line(note == 0 ? "Notes" : "", order.notes[note], "", order.address[note + 1]);
    line(kind.ofSales() ? "Taken By" : "", order.takenBy, "Telephone Number", order.telephone);
    report.rule(0, kLastColumn, kThickRule).blank();

    ReportLine headings = ReportLine().text("Stock Code").skip(2).text("Stock Description").text("Comment 1").skip(3);
    report.groupHeading(headings.text("Tot Quantity").text(kind.stage.heading).text("Disc").text("Price"));
    report.rule(0, kLastColumn, kThinRule).endGroup().blank();
}

// Gives the value of the quantity that the report is about.
double writeItem(ReportWriter& report, const Stage& stage, const DocumentItemRecord& item) {
    const double quantity = stage.quantity(item);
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
        if (std::ranges::count(kind.stage.statuses, order.status) == 0) return done();
        writeOrderHeading(report, kind, order);
        double total = 0;
        const auto end =
            walkChain(job.books[items], order.firstItem, &DocumentItemRecord::next,
                      [&](RecordNo, const auto& item) { accumulate(total, writeItem(report, kind.stage, item)); });
        accumulate(grandTotal, total);

        ReportLine carriage =
            ReportLine().skip(3).text("Carriage").amount(ROUND(order.carriageNet + order.carriageTax));
        report.blank().total(carriage.skip().text("Order Total").skip(4).amount(total)).blank().blank();
        return outcomeOfWalk(job.books, items, end);
    };
    const Outcome walked = forEachChosen<DocumentRecord>(job, kind.ledger, orders, list);
    report.total(ReportLine().skip(6).text("Orders Total Value").skip(4).amount(grandTotal));
    return finishReport(report, walked);
}

}  // namespace app
