// The stock, invoice and order modules bring their own dialogs, so these stand in for them.

#include "app/res/ids/ledgers.h"
#include "app/res/vocabulary.h"
#include "app/shell/dialogs/application.h"
#include "dentry/builder/publish.h"
#include "kit/records/document.h"
#include "kit/records/product.h"
#include "kit/stock/stock.h"
#include "platform/base/modules.h"
#include "support/journey/journey.h"

using namespace dentry::builder;
using namespace platform;
using namespace records;

namespace app::res {
namespace {

using Texts = std::vector<std::string>;

// Builds a list for whichever ledger, row function and number of columns it is given. The columns
// take consecutive ids from FirstValue, and columnCount has to agree with the fields that the row
// function fills: 5 for products and orders, 7 for invoices.
Dialog listWindow(int number, LedgerType ledger, Fn rows, int columnCount) {
    std::vector<Column> columns;
    for (int index = 0; index < columnCount; ++index) columns.push_back({"Column", text(id::FirstValue + index, 10)});
    return Dialog(number, "List", Kind::Mdi)
        .type(ledger)
        .handlers(Fn::LEDGER_INIT, Fn::LEDGER_COMMAND)
        .onCommand(id::Refill, Fn::SC_HANDLER)
        .onCommand(id::RowAdded, Fn::SC_HANDLER)
        .onCommand(id::RowDeleted, Fn::SC_HANDLER)
        .onCommand(id::OpenCriteria, Fn::SC_HANDLER)
        .add(listView(id::List, rows, columns).sorted().noInitialSort())
        .buttons({button(id::OpenRecord, "Record"), button(id::OpenActivity, "Activity"),
                  button(id::OpenCriteria, "Criteria")});
}

// Just the code and the price have fields here. The rest of the product travels in the buffer,
// which is why it is as large as the whole record: NUT has to keep its description, unit and stock
// when its price is saved.
Dialog productRecord() {
    return Dialog(dlg::ProductRecord, "Product", Kind::Mdi)
        .type(LedgerType::Products)
        .handlers(Fn::MODIFY_INIT, Fn::MODIFY_COMMAND)
        .keeps({buffer(id::ProductBuffer, sizeof(ProductRecord))})
        .form({{"Code", productCode(id::ProductCode).bound(Field::ProductCode), label(id::Status, "").width(20)},
               {"Price", amount(id::Balance).bound(Field::ProductSalesPrice)}})
        .buttons({saveButton(id::Post), deleteButton()});
}

// The two balances share one place through the overlay, and the debit one starts hidden. A product
// with more in than out is read from CreditBalance.
Dialog productHistory() {
    return Dialog(dlg::ProductHistory, "History", Kind::Mdi)
        .type(LedgerType::Products)
        .handlers(Fn::HISTORY_INIT, Fn::HISTORY_COMMAND)
        .form({{"Account", combo(id::HistoryAccount).sixteenBit()}})
        .add(listView(id::List, Fn::GETNLHISITEM, {{"No.", longInteger(id::Number)}}))
        .keeps({buffer(id::ProductBuffer, sizeof(ProductRecord))})
        .row({"Out", amount(id::HistoryDebits), "In", amount(id::HistoryCredits),
              overlay({amount(id::DebitBalance).hidden(), amount(id::CreditBalance)})});
}

// The caption of the comparison button is its current value, so a test presses it by the sign it
// shows at the time.
Dialog invoiceCriteria() {
    return Dialog(dlg::InvoiceCriteria, "Criteria")
        .type(LedgerType::Invoices)
        .handlers(Fn::CRITERIA_INIT, Fn::CRITERIA_COMMAND)
        .buttons({button(id::FirstComparison, "="), ok()});
}

class OtherModules : public support::Journey {
protected:
    // Starts the application and opens the dialogs at once. A test that must prepare a window in
    // between calls start() and openNow() itself.
    void open(Module module, std::initializer_list<Dialog> dialogs) {
        start();
        openNow(module, dialogs);
    }

    // Runs inside the application. The module is named after the current test, and the dialogs are
    // all published before the first is opened, because its buttons may lead to the others. The
    // one to open therefore has to come first in the list.
    void openNow(Module module, std::initializer_list<Dialog> dialogs) {
        user.run([&] {
            *moduleHandle(module) = publishModule(testing::UnitTest::GetInstance()->current_test_info()->name());
            for (const Dialog& dialog : dialogs) publishDialog(*moduleHandle(module), dialog);
            openDialog(module, dialogs.begin()->description().number);
        });
    }
};

TEST_F(OtherModules, ProductsAreListedSavedAndDeleted) {
    ProductRecord nut{.code = Text<15>("NUT"), .description = Name("Nut"), .unit = Text<9>("Each"), .inStock = 7.0};
    // Stored before the list opens, so the list finds it when it is first filled.
    ASSERT_TRUE(SAVERECORD(company.files, LedgerType::Products, nut.code, nut));
    open(Module::Stk, {listWindow(dlg::Products, LedgerType::Products, Fn::GETSTOCKITEM, 5), productRecord()});

    // After the first Save the same window takes a second product. BOLT is given nothing but a
    // code, so its row has blanks and zeros, while NUT shows the new price beside its old details.
    user.select("NUT").press("Record").fill("Price", "2").press("Save").fill("Code", "BOLT").press("Save");
    EXPECT_EQ(user.activate("List").rows(), (Texts{"BOLT|||0.00|0.00", "NUT|Nut|Each|7.00|2.00"}));
    // The window still in use was last on BOLT, so it is closed and Record opens a new one from
    // the list, where NUT is the product selected. BOLT is the row that must survive.
    user.activate("Product").closeWindow().press("Record").press("Delete").answer("Delete Record", "Yes");
    EXPECT_EQ(user.activate("List").rows(), Texts{"BOLT|||0.00|0.00"});
}

TEST_F(OtherModules, AProductsHistoryAddsUpItsMovements) {
    ProductRecord nut{.code = Text<15>("NUT")};
    ASSERT_TRUE(SAVERECORD(company.files, LedgerType::Products, nut.code, nut));
    // Goes through the stock posting itself, with one movement in (GI, 10) and one out (AO, 4), so
    // the history has real movements to add up.
    for (const auto& [type, quantity] : {std::pair(MovementType::GI, 10.0), {MovementType::AO, 4.0}}) {
        StockMovementRecord movement{.product = nut.code, .quantity = quantity, .type = type};
        ASSERT_TRUE(stock::STOCKPOST(company.files, company.company, stock::Order::None, 1, movement));
    }
    open(Module::Stk, {listWindow(dlg::Products, LedgerType::Products, Fn::GETSTOCKITEM, 5), productHistory()});

    user.press("Activity");
    // 10 in less 4 out leaves 6, shown as a credit balance.
    EXPECT_EQ((Texts{user.text("Account"), user.text("Out"), user.text("In"), user.text(id::CreditBalance)}),
              (Texts{"NUT", "4.00", "10.00", "6.00"}));
}

TEST_F(OtherModules, InvoicesAreListedAndKeepTheirCriteria) {
    DocumentRecord credit{.number = 7, .name = Name("Acme"), .kind = InvoiceKind::CreditNote, .net = 10.0, .posted = 1};
    // The key is the number set to the right in seven characters, so 7 has six spaces before it.
    // Keys of equal width sort as text in the order of their numbers.
    ASSERT_TRUE(SAVERECORD(company.files, LedgerType::Invoices, "      7", credit));
    open(Module::Inv, {listWindow(dlg::Invoices, LedgerType::Invoices, Fn::GETINVOICEITEM, 7), invoiceCriteria()});
    EXPECT_EQ(user.rows(), Texts{"7|Crd||Acme|10.00||Y"});

    user.press(id::OpenCriteria);
    // The dialog was published as plain "Criteria"; the longer title is set from its ledger type
    // when it opens.
    EXPECT_EQ(user.title(), "Invoice List Criteria");
    // Two presses go from = to != and on to <, and OK has to save that in the company's own
    // criteria for invoices.
    user.press("=").press("!=").press("OK");
    EXPECT_EQ(reload().company.criteria.invoices.comparison[0], Comparison::Less);
}

TEST_F(OtherModules, AHistoryCanTakeItsAccountsStraightFromTheLedger) {
    for (const char* reference : {"ACME", "MILL"}) company.addCustomer(reference, "Name");
    const Dialog history = Dialog(dlg::ProductHistory, "History")
                               .type(LedgerType::Customers)
                               .form({{"Account", combo(id::HistoryAccount).sixteenBit().onChange(Fn::ACCOUNTLBLIST)}});
    // MILL has to be selected before the history opens, since the history takes its account from
    // that list. open() would leave no moment for this.
    start().menu("Options", "Customers").select("MILL");
    openNow(Module::Stk, {history});
    // The dialog has the number of the product history, but its type is Customers, and it is the
    // type that decides the title and the accounts offered.
    EXPECT_EQ(user.title() + ": " + user.text("Account"), "Customer Transaction History: MILL - Name");
}

TEST_F(OtherModules, OrdersAreListedWithTheirStatus) {
    // 40000 is more than a signed 16-bit number can hold (32767), so the row also shows that the
    // number is not cut down on its way to the list.
    DocumentRecord order{.number = 40000, .name = Name("Bolt"), .net = 10.0, .carriageNet = 2.5};
    order.status = OrderStatus::Allocated;
    ASSERT_TRUE(SAVERECORD(company.files, LedgerType::PurchaseOrders, "  40000", order));
    open(Module::Pop, {listWindow(dlg::PurchaseOrders, LedgerType::PurchaseOrders, Fn::GETPOPITEM, 5)});
    // The amount takes in the carriage: 10.00 + 2.50 = 12.50. An allocated purchase order reads as
    // ON-ORDER.
    EXPECT_EQ(user.rows(), Texts{"40000||Bolt|12.50|ON-ORDER"});
}

}  // namespace
}  // namespace app::res
