// The operator's keyboard and mouse, and its hold on the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QThread>
#include <QWindow>

#include "platform/draw/qt_bridge.h"
#include "platform/window/core/key_map.h"
#include "platform/window/core/services.h"
#include "platform/window/metrics.h"
#include "support/operator/operator.h"
#include "support/operator/program_stack.h"

namespace support {

using namespace platform;

namespace {

// Bounds the destructor's attempts to end the program, so that a loop which ignores quitting fails
// the test and does not hang it.
constexpr int kMostNestedLoops = 100;
constexpr int kBetweenClicks = 5000;  // milliseconds, so that no two are taken for a double click

// The mouse is shared by every Operator in the process. Its clock is made up: mouseDown moves it
// on and doubleClick sets it back, so the time between presses does not depend on how fast the
// test runs. A new Operator lifts the buttons but leaves the clock as it stands.
struct Mouse {
    Qt::MouseButtons buttons;
    quint64 time = 0;
} mouse;

Qt::KeyboardModifiers modifiersOf(unsigned held) {
    return (held & kShift ? Qt::ShiftModifier : Qt::NoModifier) |
           (held & kControl ? Qt::ControlModifier : Qt::NoModifier) | (held & kAlt ? Qt::AltModifier : Qt::NoModifier);
}

Qt::MouseButton qtButton(MouseButton button) {
    return button == MouseButton::Left    ? Qt::LeftButton
           : button == MouseButton::Right ? Qt::RightButton
                                          : Qt::MiddleButton;
}

// Events are handed to the top-level window, and Qt finds the control inside it. The answer is
// null when the window is no longer known.
QWindow* desktopWindowOf(HWND window) {
    const core::WindowPtr top = core::find(core::topLevelOf(window));
    return top ? top->frame->windowHandle() : nullptr;
}

QPoint qtScreenPoint(HWND window, POINT at) {
    const POINT onScreen = ClientToScreen(window, at);
    return {onScreen.x, onScreen.y};
}

// The target is looked up for each event, so when a press opens or closes a window, its release
// goes to whichever is active by then. With no active window the key is dropped.
void sendKey(QEvent::Type type, int key, unsigned held, const QString& text) {
    QKeyEvent event(type, key, modifiersOf(held), text);
    if (QWindow* target = desktopWindowOf(GetActiveWindow())) QApplication::sendEvent(target, &event);
}

// A release still has to arrive when the press has closed its window.
void sendMouse(QEvent::Type type, HWND window, POINT at, Qt::MouseButton button, unsigned held) {
    // The set has to change before the event is built, because Qt counts a button as down in its
    // press and as up in its release. It also changes ahead of the early return, so a release that
    // finds no target leaves no button stuck.
    if (type != QEvent::MouseMove) mouse.buttons.setFlag(button, type == QEvent::MouseButtonPress);
    QWindow* target = desktopWindowOf(IsWindow(window) ? window : GetActiveWindow());
    if (!target) return;
    const QPoint onScreen = qtScreenPoint(window, at);
    QMouseEvent event(type, target->mapFromGlobal(onScreen), onScreen, button, mouse.buttons, modifiersOf(held));
    event.setTimestamp(mouse.time);
    QApplication::sendEvent(target, &event);
}

QString textOfKey(UINT key, unsigned held) {
    const bool isLetter = key >= 'A' && key <= 'Z';
    // Control with a letter types a control character: for C, 'C' - 'A' + 1 gives 3.
    if (isLetter && held & kControl) return QChar(key - 'A' + 1);
    if (isLetter) return held & kShift ? QChar(key) : QChar(key).toLower();
    const bool typesItself = key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE ||
                             key == VK_SPACE || (key >= '0' && key <= '9');
    // Keys such as F5 or the arrows carry no text, only their key code.
    return typesItself ? QString(QChar(key)) : QString();
}

// Draws a stand-in for the desktop's own frame.
void paintDesktopFrame(QPainter& painter, const core::Window& top) {
    if (!top.has(WS_CAPTION)) return;
    const QRect whole = toQRect(top.rect);
    const QRect caption(whole.topLeft(), QSize(whole.width(), core::desktopEdges(top).top));
    painter.fillRect(whole, QColor(74, 80, 89));
    painter.setPen(Qt::white);
    painter.drawText(caption, Qt::AlignCenter, toQString(top.text));
}

// A shaped window, such as a hint card, shows only within its mask, which grab() does not apply.
QImage pictureOf(QWidget& window) {
    const QImage whole = window.grab().toImage();
    if (window.mask().isEmpty()) return whole;
    QImage shaped(whole.size(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in the same units as the mask: at ratio 2, a window of
    // 100 by 50 has 200 by 100 pixels but is still clipped and drawn as 100 by 50.
    shaped.setDevicePixelRatio(whole.devicePixelRatio());
    shaped.fill(Qt::transparent);
    QPainter painter(&shaped);
    painter.setClipRegion(window.mask());
    painter.drawImage(0, 0, whole);
    return shaped;
}

QImage pictureOfProgram() {
    std::vector<core::WindowPtr> tops;
    QRect all;
    for (const HWND window : childWindows({})) {
        if (!IsWindowVisible(window)) continue;
        const core::WindowPtr top = core::find(window);
        // Windows with a caption go to the front of the list and the others to the end, so hints
        // and the like are painted over them. A and B with captions and a hint H, met in the order
        // A, H, B, are painted B, A, H.
        tops.insert(top->has(WS_CAPTION) ? tops.begin() : tops.end(), top);
        all |= toQRect(top->rect);
    }
    QImage picture(all.size() * qApp->devicePixelRatio(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(qApp->devicePixelRatio());
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    // Moves desktop positions into the picture: if the windows together begin at (200, 100), one
    // at (250, 130) is drawn at (50, 30).
    painter.translate(-all.topLeft());
    for (const core::WindowPtr& top : tops) {
        paintDesktopFrame(painter, *top);
        painter.drawImage(top->frame->geometry().topLeft(), pictureOf(*top->frame));
    }
    // An open Qt popup is asked for separately and painted last, on top of everything.
    if (QWidget* popup = QApplication::activePopupWidget()) painter.drawPixmap(popup->pos(), popup->grab());
    return picture;
}

}  // namespace

Operator::Operator() {
    startProgramStack();
    mouse.buttons = {};
    settle();
}

Operator::~Operator() {
    // A destructor must not throw, so a box left at the end is a failure here and not a stop.
    const std::string left = unansweredBox();
    EXPECT_TRUE(left.empty()) << "Unexpected box at the end of the test: " << left;
    // Loops can be nested, so each round closes what is open on top, posts another quit message
    // and lets the program run on. It ends as soon as resumeProgram() has nothing left to resume.
    for (int loop = 0; loop < kMostNestedLoops; ++loop) {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        PostQuitMessage(0);
        if (!resumeProgram()) break;
    }
    EXPECT_FALSE(resumeProgram()) << "The program does not end when it is told to quit";

    for (const HWND window : childWindows({})) DestroyWindow(window);
    // Empties the queue, so that a quit message posted above but not used cannot reach the next
    // test.
    for (MSG left; PeekMessage(left);) continue;
}

// Returns once the program waits or the work is done. Work that opens a modal dialog is still
// unfinished then, and running() stays true, so whatever it captures must live as long as it does.
Operator& Operator::run(std::function<void()> work) {
    runOnProgramStack(std::move(work));
    return settle();
}

bool Operator::running() const {
    return unfinishedWork() > 0;
}

// Twice, since Qt may have added to the queue on its way to waiting.
Operator& Operator::settle() {
    resumeProgram();
    resumeProgram();
    return *this;
}

bool Operator::waitUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    // The comma lets the program run before each test of the condition, which is thus tested at
    // least once, even with a limit of 0.
    for (clock.start(); settle(), !condition(); QThread::msleep(2)) {
        if (clock.hasExpired(milliseconds)) return false;
    }
    return true;
}

Operator& Operator::type(std::string_view text) {
    for (const char character : text) {
        // ready() is asked again for each character, since the one before may have brought up a
        // box.
        if (character == '\t' || character == '\n') {
            key(character == '\t' ? VK_TAB : VK_RETURN);
        } else if (ready("typing")) {
            const QString typed = toQString({&character, 1});
            // The key code is that of the capital while the text keeps its case: "a" goes out as
            // key 65 with the text "a".
            const int code = typed[0].toUpper().unicode();
            sendKey(QEvent::KeyPress, code, kNone, typed);
            sendKey(QEvent::KeyRelease, code, kNone, typed);
            settle();
        }
    }
    return *this;
}

Operator& Operator::key(UINT virtualKey, unsigned held) {
    if (!ready("a key press")) return *this;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        sendKey(type, core::qtKeyOf(virtualKey), held, textOfKey(virtualKey, held));
        settle();
    }
    return *this;
}

Operator& Operator::click(HWND window) {
    const RECT client = GetClientRect(window);
    return click(window, {client.right / 2, client.bottom / 2});
}

Operator& Operator::click(HWND window, POINT at, MouseButton button, unsigned held) {
    if (!ready("a click")) return *this;
    // The press may move the window, but the mouse stays where it is.
    const POINT onScreen = ClientToScreen(window, at);
    mouseDown(window, at, button, held);
    return mouseUp(window, ScreenToClient(window, onScreen), button, held);
}

Operator& Operator::doubleClick(HWND window, POINT at, MouseButton button, unsigned held) {
    click(window, at, button, held);
    // Cancels the step that the next mouseDown adds: after a first press at 5000 the clock goes
    // back to 0 and on to 5000 again, so both presses carry the same time.
    mouse.time -= kBetweenClicks;
    return click(window, at, button, held);
}

// The single mouse steps do not ask ready(), as click() does before its press. A release can
// therefore still be sent when the press has brought up a box.
Operator& Operator::mouseDown(HWND window, POINT at, MouseButton button, unsigned held) {
    EXPECT_TRUE(IsWindowVisible(window)) << "The window to click cannot be seen";
    mouse.time += kBetweenClicks;
    sendMouse(QEvent::MouseButtonPress, window, at, qtButton(button), held);
    return settle();
}

Operator& Operator::mouseMove(HWND window, POINT at) {
    sendMouse(QEvent::MouseMove, window, at, Qt::NoButton, kNone);
    return settle();
}

Operator& Operator::mouseUp(HWND window, POINT at, MouseButton button, unsigned held) {
    sendMouse(QEvent::MouseButtonRelease, window, at, qtButton(button), held);
    return settle();
}

Operator& Operator::wheel(HWND window, int notchesDown) {
    QWindow* target = desktopWindowOf(window);
    if (!target || !ready("the wheel")) return *this;
    const QPoint at = qtScreenPoint(window, {GetClientRect(window).right / 2, GetClientRect(window).bottom / 2});
    // Qt counts turning away from the user as positive, hence the minus: 3 notches down give -360.
    QWheelEvent event(target->mapFromGlobal(at), at, {}, {0, -notchesDown * QWheelEvent::DefaultDeltasPerStep},
                      mouse.buttons, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    return settle();
}

Operator& Operator::screenshot(const std::string& path, HWND window) {
    settle();
    const core::WindowPtr w = core::find(window);
    // A window that cannot be found, or none at all, gives a picture of the whole program.
    const QImage picture = w ? w->frame->grab().toImage() : pictureOfProgram();
    EXPECT_TRUE(picture.save(QString::fromStdString(path))) << "Cannot save " << path;
    return *this;
}

}  // namespace support
