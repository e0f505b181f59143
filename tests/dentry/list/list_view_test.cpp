/*
 * Runs a list inside an MDI dialog and checks selection, sorting, growth with the window and the
 * notices sent to the dialog. openLedger() adds item numbers only; rowOf() supplies the text when
 * the list asks for an item. The dialog's command() keeps a running total from the notices, so a
 * wrong or missing notice shows up as a wrong total. The last test puts a plain list box in the
 * dialog and expects its messages and notifications to pass through.
 */
#include "dentry/list/list_view.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/controls/list_box.h"
#include "support/forms/test_client.h"

using namespace platform;

namespace dentry {
namespace {

using namespace builder;
using support::MouseButton;
using Texts = std::vector<std::string>;

enum Id { Accounts = 100, Account, Name, Balance, Total, Plain };

// A ledger whose dialog keeps the total of the selected balances.
class ListViewTest : public support::TestClient {
public:
    static ListViewTest& test() { return static_cast<ListViewTest&>(current()); }

    // Items count from 1. The first three come from the table and later ones are made up, so item
    // 4 is "Z00004", "Other", 1.00. The part after \r is not shown in the Balance cell.
    static RowKind rowOf(HWND, ListItem item, std::string& text, ListOperation operation, int) {
        static const Texts kFirst{"ACME\tAcme Ltd\t900.00\r255,0,0", "BOLT\tBolt & Co\t20.00", "CLAY\tClay\t100.00"};
        if (operation != ListOperation::Fetch) return RowKind::Cells;
        text = item <= kFirst.size() ? kFirst[item - 1] : format("Z%05u\tOther\t1.00", item);
        return RowKind::Cells;
    }

    static int command(const Event& event) {
        if (event.id() != Accounts) return 0;
        const ListView list(event.dialog, Accounts);
        if (event.notification() == kListRowToggled) {
            const int row = LOWORD(event.lParam);
            // isSelected already gives the state after the change, so a row just selected adds its
            // balance and one just released takes it off.
            test().total += list.cell(row, Balance).amount() * (list.isSelected(row) ? 1 : -1);
        }
        if (event.notification() == kListRowsToggled) {
            // This notice covers several rows at once, so the total is built anew from the rows
            // now selected.
            test().total = 0;
            for (const int row : list.selectedRows()) test().total += list.cell(row, Balance).amount();
        }
        test().heard.push_back(event.notification());
        return 1;
    }

    ListView openLedger(int count, Item (Item::*selection)() const = &Item::multiple) {
        const Item item = listView(
            Accounts, function(rowOf),
            {{"A/C", code(Account)}, {"Name", text(Name, 30)}, {"Balance", amount(Balance).total(amount(Total))}});
        form = open(Dialog(10, "Ledger", Kind::Mdi)
                        .handlers({}, function(command))
                        .add((item.resortable().*selection)())
                        .buttons({builder::close()}));
        const ListView list(form, Accounts);
        // Added from the highest number down, so rows in ascending order show that the list placed
        // them itself.
        for (int number = count; number > 0; --number) list.add(number);
        user.settle();
        return list;
    }

    static POINT pointOn(const ListView& list, int row) {
        const RECT cell = list.cellRect(row, Name);
        return {cell.left + 5, cell.top + 5};
    }

    Form form;
    double total = 0;
    std::vector<int> heard;
};

TEST_F(ListViewTest, BalancesSortByValueBothWays) {
    const ListView list = openLedger(3);
    EXPECT_EQ(user.rows(), (Texts{"ACME|Acme Ltd|900.00", "BOLT|Bolt & Co|20.00", "CLAY|Clay|100.00"}));

    user.select("BOLT").sortBy("Balance");
    // By value 20 comes before 100; compared as texts, 100.00 would come first.
    EXPECT_EQ(user.column("Balance"), (Texts{"20.00", "100.00", "900.00"}));
    EXPECT_EQ(heard.back(), kListResorted);
    EXPECT_EQ(LVSORTID(list.window()), Balance);
    EXPECT_EQ(list.selectedItems(), std::vector<ListItem>{2});  // BOLT's mark stays with it
    EXPECT_EQ(total, 20);

    user.sortBy("Balance", support::kShift);
    list.add(4);
    // Item 4 has a balance of 1.00, so the row added after the sort goes to the end of the
    // descending order.
    EXPECT_EQ(user.column("Balance"), (Texts{"900.00", "100.00", "20.00", "1.00"}));

    // Row -1 stands for the headings, and a right double-click on one sorts by its column.
    const RECT heading = list.cellRect(-1, Name);
    user.doubleClick(list.window(), {heading.left + 5, heading.top + 5}, support::MouseButton::Right);
    EXPECT_EQ(LVSORTID(list.window()), Name);
}

TEST_F(ListViewTest, EndReachesTheLastOfFortyThousandRowsAndTheListGrowsWithItsWindow) {
    const ListView list = openLedger(40'000);
    user.key(VK_END).key(VK_SPACE);
    EXPECT_EQ(list.selectedItems(), std::vector<ListItem>{40'000});
    EXPECT_EQ(total, 1);
    EXPECT_LE(list.cellRect(39'999, Name).bottom, GetClientRect(list.window()).bottom);

    // Leaving one row of them all selected is told in one notice, not in one for each row.
    list.selectAll(true);
    heard.clear();
    user.key(VK_HOME).doubleClick(list.window(), pointOn(list, 0), MouseButton::Right);
    EXPECT_EQ(list.selectedRows(), std::vector{0});
    EXPECT_EQ(total, 900);
    EXPECT_EQ(std::ranges::count(heard, kListRowsToggled), 1);
    EXPECT_LE(std::ranges::count(heard, kListRowToggled), 1);

    const RECT before = GetClientRect(list.window());
    ShowWindow(GetParent(form), SW_SHOWMAXIMIZED);
    user.settle();
    const RECT after = rectInParent(list.window());
    EXPECT_GT(after.height(), before.height());
    EXPECT_GT(after.width(), before.width());
    EXPECT_NEAR(rectInParent(form.control(Total)).right, after.left + list.cellRect(0, Balance).right, 1);
}

TEST_F(ListViewTest, EveryWayOfSelectingKeepsARunningTotalRight) {
    const ListView list = openLedger(6);
    const HWND window = list.window();
    user.select("ACME").select("CLAY").deselect("ACME");
    EXPECT_EQ(total, 100);

    user.mouseDown(window, pointOn(list, 1)).mouseDown(window, pointOn(list, 1), MouseButton::Right);
    user.mouseMove(window, pointOn(list, 4));
    user.mouseUp(window, pointOn(list, 4), MouseButton::Right).mouseUp(window, pointOn(list, 4));
    EXPECT_EQ(list.selectedRows(), (std::vector{1, 2, 3, 4}));
    // Rows 1 to 4 hold 20, 100, 1 and 1. CLAY was selected before the drag and must be counted
    // once.
    EXPECT_EQ(total, 122);

    user.doubleClick(window, pointOn(list, 0), MouseButton::Right);
    EXPECT_EQ(total, 900);

    user.open("ACME");
    EXPECT_EQ(heard.back(), LBN_DBLCLK);
    EXPECT_EQ(total, 900);
}

TEST_F(ListViewTest, ASingleSelectionFollowsTheKeysAndStaysWithItsRow) {
    const ListView list = openLedger(5, &Item::single);
    EXPECT_EQ(list.current(), std::nullopt);
    user.key(VK_DOWN);
    EXPECT_EQ(list.current(), 0);
    // The first z goes to Z00004 and the second on to Z00005, which is item 5.
    user.type("zz");
    EXPECT_EQ(list.selectedItems(), std::vector<ListItem>{5});

    list.remove(0);
    user.key(VK_HOME);
    // Item 1 goes in above BOLT, so the selected row moves from 0 to 1 and current() must follow
    // it.
    list.add(1);
    EXPECT_EQ(list.cell(*list.current(), Account).text, "BOLT");
    user.select("CLAY");
    EXPECT_EQ(list.selectedItems(), std::vector<ListItem>{3});
    // A row that does not exist reads as an amount of 0.
    EXPECT_EQ(list.cell(99, Balance).amount(), 0);
}

TEST_F(ListViewTest, ThePlainListBoxPassesMessagesAndNotificationsThrough) {
    form = open(
        Dialog(10, "Plain", Kind::Mdi).handlers({}, function(command)).add(custom(Accounts, kListBoxClass, 200, 100)));
    const ListBox box{form.control(Accounts)};
    box.add("One");
    // add() returns the new row's position, counted from 0, so the second is 1.
    EXPECT_EQ(box.add("Two"), 1);
    user.click(box.window, {20, 8});
    EXPECT_EQ(box.selectedRows(), std::vector{0});
    EXPECT_EQ(heard.back(), LBN_SELCHANGE);
}

}  // namespace
}  // namespace dentry
