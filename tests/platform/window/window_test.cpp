/*
 * Checks the window layer's behaviour when windows are destroyed or the focus moves inside
 * handlers, and its painting, timers, hooks, large lists and MDI documents. Windows of class
 * "Probe" pass their messages to one static handler, which a test can replace; when it gives no
 * answer the message goes on to DefWindowProc. The Documents fixture builds on this with a handler
 * that makes the Probe window an MDI frame. Handlers refer to test locals or to the fixture, so
 * they must be emptied before those are gone.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "platform/controls/list_box.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "platform/window/hooks.h"
#include "platform/window/mdi.h"
#include "platform/window/menu.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/sample_form.h"
#include "support/operator/operator.h"

namespace platform {
namespace {

using namespace support;

// Every window of the class "Probe" gives its messages to the test's handler, which answers to take one.
class Windows : public testing::Test {
protected:
    using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
    // Static because the window procedure has no fixture to reach it through. It therefore
    // outlives each test and is cleared at both ends.
    static inline Handler handler;

    Windows() {
        handler = {};
        RegisterClass(
            {.lpfnWndProc = probeProc, .hbrBackground = GetSysColorBrush(COLOR_WINDOW), .lpszClassName = "Probe"});
    }
    ~Windows() override { handler = {}; }

    static LRESULT probeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const auto answer = handler ? handler(window, message, wParam, lParam) : std::nullopt;
        return answer ? *answer : DefWindowProc(window, message, wParam, lParam);
    }

    static void observe(std::function<void(HWND, UINT, WPARAM, LPARAM)> observer) {
        handler = [observer](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
            observer(window, message, wParam, lParam);
            return std::nullopt;
        };
    }

    static HWND topLevel(HMENU menu = {}) {
        return CreateWindow({"Probe", "Books", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1100, 660, {}, 0, menu});
    }
    static HWND child(HWND parent) {
        return CreateWindow({"Probe", "", WS_CHILD | WS_VISIBLE, 10, 10, 80, 80, parent});
    }

    Operator user;
};

// Each round lets the inner window destroy its own top-level window on one kind of message, while
// that message is still being handled. The steps after that use dead handles and must do nothing.
TEST_F(Windows, DestroyedInsideTheirOwnHandlersDoNoHarm) {
    for (const UINT fatal :
         {WM_MOUSEACTIVATE, WM_SETFOCUS, WM_KILLFOCUS, WM_LBUTTONDOWN, WM_SETCURSOR, WM_PAINT, WM_ERASEBKGND, WM_SIZE,
          WM_NCHITTEST, WM_DESTROY, WM_SHOWWINDOW, WM_COMMAND, WM_CTLCOLOR}) {
        const HWND top = topLevel();
        const HWND inner = child(top);
        const HWND edit = CreateWindow({"Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, inner});
        user.settle();
        // Installed only after settling, so that sizes and paints from creation do not set it off.
        observe([&](HWND window, UINT message, WPARAM, LPARAM) {
            if (window == inner && message == fatal) DestroyWindow(top);
        });
        user.mouseDown(inner, {40, 40}).mouseUp(inner, {40, 40});
        SetFocus(inner);
        SetFocus(edit);
        ShowWindow(inner, SW_HIDE);
        MoveWindow(inner, 0, 0, 90, 90);
        ShowWindow(inner, SW_SHOW);
        user.settle();
        // In the WM_DESTROY round this is where the message first comes, so the parent is
        // destroyed from inside its child's destruction.
        DestroyWindow(inner);
        handler = {};

        EXPECT_FALSE(IsWindow(top) || IsWindow(edit) || GetFocus()) << fatal;
        EXPECT_FALSE(PostMessage(inner, WM_USER));
        EXPECT_EQ(SendMessage(inner, WM_USER), 0);
    }
}

TEST_F(Windows, ALoserOfTheFocusMaySendItElsewhere) {
    const HWND top = topLevel();
    const HWND a = child(top), b = child(top), c = child(top);
    EnableWindow(top, false);
    SetFocus(a);
    std::vector<HWND> gained;
    observe([&](HWND window, UINT message, WPARAM, LPARAM) {
        if (message == WM_SETFOCUS) gained.push_back(window);
        // GetFocus already gives b while a is being told of its loss. Moving on to c at that point
        // means b must never hear WM_SETFOCUS.
        if (message == WM_KILLFOCUS && window == a && GetFocus() == b) SetFocus(c);
    });
    SetFocus(b);
    EXPECT_EQ(gained, std::vector{c});
    EXPECT_EQ(GetFocus(), c);
}

TEST_F(Windows, ArePaintedOnceAfterThePostedMessages) {
    const HWND top = topLevel();
    user.settle();
    std::vector<UINT> seen;
    RECT painted;
    observe([&](HWND window, UINT message, WPARAM, LPARAM) {
        if (message == WM_PAINT || message >= WM_USER) seen.push_back(message);
        // The two invalid squares are joined into one bounding rectangle, 0 to 30 each way. The
        // temporary PaintScope ends with this statement, before DefWindowProc sees the same
        // message.
        if (message == WM_PAINT) painted = PaintScope(window).area();
    });
    InvalidateRect(top, {0, 0, 10, 10});
    PostMessage(top, WM_USER);
    InvalidateRect(top, {20, 20, 30, 30});
    PostMessage(top, WM_USER + 1);
    user.settle();
    EXPECT_EQ(seen, (std::vector{WM_USER, WM_USER + 1, WM_PAINT}));
    EXPECT_EQ(painted, (RECT{0, 0, 30, 30}));
}

TEST_F(Windows, TimersFireUnderABoxAndAHookCanSwallowAKey) {
    const HWND top = topLevel();
    int ticks = 0;
    std::string typed;
    observe([&](HWND, UINT message, WPARAM wParam, LPARAM) {
        ticks += message == WM_TIMER;
        if (message == WM_CHAR) typed += static_cast<char>(wParam);
    });
    SetTimer(top, 1, 10);
    user.run([&] { MessageBox(top, "Waiting", "Note"); });
    // Ticks from before this point do not count; the next two must be delivered while the box is
    // up.
    ticks = 0;
    EXPECT_TRUE(user.waitUntil([&] { return ticks >= 2; }));
    user.answer("Waiting");

    // A keyboard hook gets virtual-key codes, so a small b is seen as B. A nonzero answer drops
    // the key before it becomes a WM_CHAR: abc gives ac, and a b typed after unhooking makes acb.
    const HHOOK hook = SetWindowsHookEx(WH_KEYBOARD, [](int, WPARAM key, LPARAM) -> LRESULT { return key == 'B'; });
    user.type("abc");
    UnhookWindowsHookEx(hook);
    user.type("b");
    EXPECT_EQ(typed, "acb");
}

TEST_F(Windows, AnOwnerDrawnListOfAMillionDrawsOnlyWhatIsInView) {
    constexpr int kRows = 1'000'000;
    const DWORD style = WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_MULTIPLESEL;
    const ListBox list{CreateWindow({"ListBox", "", style, 0, 0, 200, 200, topLevel()})};
    for (int row = 0; row < kRows; ++row) list.addData(2 * row);
    // With multiple selection, -1 selects every row. Removing row 0 then leaves 999,999 rows, all
    // selected, with data from 2 to 1,999,998.
    list.select(-1);
    list.remove(0);
    std::vector<LPARAM> drawn;
    observe([&](HWND, UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_DRAWITEM) drawn.push_back(fromParam<DRAWITEMSTRUCT>(lParam)->itemData);
    });
    // An index past the end is brought back to the last view, so the ten rows drawn end with the
    // last one.
    list.ask(LB_SETTOPINDEX, kRows);
    user.settle();
    EXPECT_EQ(drawn.size(), 10U);
    EXPECT_EQ(drawn.back(), 2 * (kRows - 1));
    EXPECT_EQ(list.ask(LB_GETSELCOUNT), kRows - 1);
    // The list holds no strings, so the search compares item data. 5000 was added at row 2500 and
    // moved up to 2499 when row 0 went.
    EXPECT_EQ(list.ask(LB_FINDSTRING, -1, 5000), 2499);
}

// Run once more at QT_SCALE_FACTOR=2. Drawing that was done at the logical size and then enlarged would come in
// blocks of two by two pixels of one colour.
TEST_F(Windows, CustomDrawingIsSharpOnADenseScreen) {
    if (qGuiApp->devicePixelRatio() != 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    const HWND top = topLevel();
    observe([](HWND window, UINT message, WPARAM, LPARAM) {
        if (message != WM_PAINT) return;
        const PaintScope paint(window);
        DrawText(paint.dc(), "Balance 1,234.56", {10, 10, 300, 40}, 0);
        drawLine(paint.dc(), {0, 0}, {300, 100});
    });
    InvalidateRect(top);
    const std::string path = testing::TempDir() + "dense.png";
    user.screenshot(path, top);

    const QImage shot = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    // At a scale of 2 the picture is twice the logical width, so one taken at the logical size
    // fails here.
    ASSERT_GT(shot.width(), GetClientRect(top).width() * 3 / 2) << "the picture is not in the screen's pixels";
    int finer = 0;
    for (int y = 0; y + 1 < shot.height(); y += 2) {
        for (int x = 0; x + 1 < shot.width(); x += 2) {
            const QRgb corner = shot.pixel(x, y);
            finer +=
                shot.pixel(x + 1, y) != corner || shot.pixel(x, y + 1) != corner || shot.pixel(x + 1, y + 1) != corner;
        }
    }
    EXPECT_GT(finer, 100);
}

class Documents : public Windows {
protected:
    static constexpr int kPost = 500, kFirstChild = 900;

    Documents() {
        RegisterClass({.lpfnWndProc = DefMDIChildProc, .lpszClassName = "Document"});
        const HMENU bar =
            CreateMenu({{"&File", 0, {{"&Post\tF9", kPost}, {}, {"E&xit", 501}}}, {"&Window", 0, {{"&Tile", 502}}}});
        frame = topLevel(bar);
        // The client lists its open documents in the menu at position 1, with command ids from
        // 900; that is how "1 One" comes to be under Window.
        CLIENTCREATESTRUCT menu{GetSubMenu(bar, 1), kFirstChild};
        const RECT room = GetClientRect(frame);
        client = CreateWindow({"MDIClient",
                               "",
                               WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                               0,
                               0,
                               room.right,
                               room.bottom,
                               frame,
                               0,
                               {},
                               {},
                               &menu});
        // Set only now, since it passes client on and that must exist first. Messages from the
        // frame's creation went to DefWindowProc.
        handler = [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
            posts += message == WM_COMMAND && wParam == kPost;
            return DefFrameProc(window, client, message, wParam, lParam);
        };
    }
    // The frame goes while handler, client and form are still valid, as messages sent during its
    // destruction may use them.
    ~Documents() override { DestroyWindow(frame); }

    // Puts the form as a child dialog inside a new document, sized to the template in pixels plus
    // the window's edges. An x of 560 gives a y of 140. The documents share form, so its counts
    // cover them all.
    HWND open(std::string_view title, int x) {
        DialogTemplate layout = sampleForm();
        layout.style = WS_CHILD | WS_VISIBLE;
        const RECT r = AdjustWindowRect(MapDialogRect({0, 0, layout.cx, layout.cy}), WS_OVERLAPPEDWINDOW, false);
        MDICREATESTRUCT wanted{"Document", title, {}, x, x / 4, r.width(), r.height()};
        const HWND document = HWND::from(SendMessage(client, WM_MDICREATE, 0, toParam(&wanted)));
        CreateDialogIndirect({}, layout, document, std::ref(form));
        return document;
    }

    HWND frame;
    HWND client;
    SampleForm form;
    int posts = 0;
};

TEST_F(Documents, MetricsMatchTheRectangles) {
    const int edges = 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    EXPECT_EQ(GetWindowRect(frame).height() - GetClientRect(frame).height(), edges + GetSystemMetrics(SM_CYMENU));
    const HWND document = open("One", 0);
    EXPECT_EQ(GetWindowRect(document).height() - GetClientRect(document).height(), edges);
}

TEST_F(Documents, MenusAreWorkedByKeyAndGreyedByIdOrPosition) {
    open("One", 0);
    // Alt+F opens File and p picks Post. That 12 then reaches Amount shows that the focus came
    // back from the menu.
    user.key('F', kAlt).type("p").type("12");
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(user.text("Amount"), "12");
    EnableMenuItem(GetMenu(frame), kPost, MF_GRAYED);
    EnableMenuItem(GetMenu(frame), 1, MF_GRAYED | MF_BYPOSITION);
    EXPECT_FALSE(user.menuEnabled("File", "Post") || user.menuEnabled("Window"));
    EXPECT_TRUE(user.menuEnabled("File", "Exit"));
}

TEST_F(Documents, EachKeepsItsFocusAndARefusalKeepsItInFront) {
    const HWND one = open("One", 0);
    user.fill("Name", "First");
    const HWND two = open("Two", 560);
    // The exclamation mark lands after First, so going back to a document keeps the caret where it
    // was instead of selecting the field anew.
    user.menu("Window", "1 One").type("!");
    EXPECT_EQ(user.text("Name"), "First!");

    user.fill("Amount", "bad").click(two).answer("not an amount");
    EXPECT_EQ(user.front(), one);
    // One closes with "bad" still in Amount, and that must not raise a second refusal.
    user.closeWindow();
    EXPECT_EQ(form.refusals, 1);
    EXPECT_EQ(user.front(), two);
    EXPECT_TRUE(IsChild(two, GetFocus()));
}

TEST_F(Documents, AreDraggedSizedMaximisedMinimisedAndTiled) {
    const HWND one = open("One", 0);
    const HWND two = open("Two", 560);
    const RECT before = rectInParent(one);
    const auto drag = [&](POINT from, POINT to) {
        user.mouseDown(client, from).mouseMove(client, to).mouseUp(client, to);
    };
    drag({100, 15}, {120, 45});
    EXPECT_EQ(rectInParent(one), before.moved(20, 30));
    // The window now lies 20 further right, so this grabs the border 2 inside its right edge and
    // pulls it 10 outward.
    drag({before.right + 18, 200}, {before.right + 28, 200});
    EXPECT_EQ(rectInParent(one).width(), before.width() + 10);

    // This is the same spot on the caption that the first drag took, 100,15 moved by 20,30.
    user.doubleClick(client, {120, 45});
    EXPECT_EQ(rectInParent(one), GetClientRect(client));
    ShowWindow(two, SW_MINIMIZE);
    // Tiling restores the maximised window and keeps it clear of the minimised one below.
    SendMessage(client, WM_MDITILE);
    EXPECT_FALSE(IsZoomed(one));
    EXPECT_LT(rectInParent(one).bottom, rectInParent(two).top);
    EXPECT_TRUE(GetClientRect(two).empty());
}

}  // namespace
}  // namespace platform
