// The border and caption of a window that the desktop does not frame: drawing them, and dragging them.
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/draw/qt_bridge.h"
#include "platform/window/core/services.h"
#include "platform/window/metrics.h"

namespace platform::core {

namespace {

constexpr int kButtonWidth = 30;
constexpr int kCornerRadius = 5;
constexpr int kCornerGrip = 16;
constexpr int kIconSide = 18;
constexpr int kMargin = 9;

struct Drag {
    HWND window;
    int part = HTNOWHERE;
    POINT start;
    RECT startRect;
    MINMAXINFO limits;
};

Drag& drag() {
    static Drag state;
    return state;
}

QColor colour(SystemColour which) {
    return toQColor(GetSysColor(which));
}

int captionHeight(const Window& w) {
    return w.has(WS_MINIMIZE) ? w.rect.height() : w.client.top;
}

// From the right.
std::vector<int> captionButtons(const Window& w) {
    std::vector<int> buttons;
    if (w.has(WS_SYSMENU)) buttons.push_back(HTCLOSE);
    if (w.has(WS_MAXIMIZEBOX) || w.has(WS_MAXIMIZE)) buttons.push_back(HTMAXBUTTON);
    if (w.has(WS_MINIMIZEBOX)) buttons.push_back(HTMINBUTTON);
    return buttons;
}

QRect buttonRect(const Window& w, int fromRight) {
    const int edge = GetSystemMetrics(SM_CXFRAME);
    return {w.rect.width() - edge - (fromRight + 1) * kButtonWidth, edge, kButtonWidth, captionHeight(w) - 2 * edge};
}

UINT commandOf(const Window& w, int button) {
    if (button == HTMINBUTTON) return w.has(WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
    if (button == HTMAXBUTTON) return w.has(WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    return button == HTCLOSE ? SC_CLOSE : 0;
}

void paintGlyph(QPainter& painter, UINT command, QPointF centre) {
    const QRectF box(centre.x() - 4.5, centre.y() - 4.5, 9, 9);
    switch (command) {
        case SC_CLOSE:
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomLeft());
            break;
        case SC_MINIMIZE: painter.drawLine(box.bottomLeft(), box.bottomRight()); break;
        case SC_MAXIMIZE: painter.drawRect(box); break;
        default: {
            const QPointF behind[] = {box.topLeft() + QPointF(2, 0), box.topRight(), box.bottomRight() - QPointF(0, 2)};
            painter.drawRect(box.adjusted(0, 2, -2, 0));
            painter.drawPolyline(behind, std::size(behind));
        }
    }
}

void paintCaption(const Window& w, QPainter& painter) {
    const QColor ink = w.captionActive ? colour(COLOR_CAPTIONTEXT) : colour(COLOR_WINDOWTEXT).lighter(250);
    const std::vector<int> buttons = captionButtons(w);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const QRectF box = buttonRect(w, i);
        if (w.hotPart == buttons[i]) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 45));
            painter.drawRoundedRect(box, 3, 3);
        }
        painter.setPen(QPen(ink, 1.1));
        painter.setBrush(Qt::NoBrush);
        paintGlyph(painter, commandOf(w, buttons[i]), box.center());
    }

    QRect room(kMargin, 0, buttonRect(w, static_cast<int>(buttons.size()) - 1).left() - kMargin, captionHeight(w));
    if (const QIcon icon = qtIcon(w.captionIcon); !icon.isNull()) {
        // The pictures are drawn for a light ground, so each stands on a tile.
        const QRect place(room.left(), (room.height() - kIconSide) / 2, kIconSide, kIconSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QApplication::palette().window());
        painter.drawRoundedRect(place.adjusted(-2, -2, 2, 2), 4, 4);
        icon.paint(&painter, place);
        room.setLeft(room.left() + kIconSide + kMargin);
    }
    QFont font = QApplication::font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(room, Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(toQString(w.text), Qt::ElideRight, room.width()));
}

void paintCaptionedFrame(const Window& w, QPainter& painter) {
    const QColor bar = colour(w.captionActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    const int radius = w.has(WS_MAXIMIZE) ? 0 : kCornerRadius;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, w.rect.width() - 1, w.rect.height() - 1), radius, radius);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, colour(COLOR_BTNFACE));
    painter.setClipRect(0, 0, w.rect.width(), captionHeight(w));
    painter.fillPath(outline, bar);
    painter.setClipping(false);
    painter.strokePath(outline, w.captionActive ? bar : colour(COLOR_BTNSHADOW));
    paintCaption(w, painter);
}

int hitTestSizingEdge(const Window& w, POINT p) {
    const RECT whole{0, 0, w.rect.width(), w.rect.height()};
    const int edge = GetSystemMetrics(SM_CXFRAME);
    const bool sizable = w.has(WS_THICKFRAME) && !(w.style & (WS_MINIMIZE | WS_MAXIMIZE));
    if (!sizable || whole.inflated(-edge, -edge).contains(p)) return HTNOWHERE;

    constexpr int kParts[3][3] = {
        {HTTOPLEFT, HTTOP, HTTOPRIGHT}, {HTLEFT, HTNOWHERE, HTRIGHT}, {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
    const auto third = [](int at, int length) { return at < kCornerGrip ? 0 : at >= length - kCornerGrip ? 2 : 1; };
    return kParts[third(p.y, whole.bottom)][third(p.x, whole.right)];
}

RECT draggedRect(const Drag& d, int dx, int dy) {
    if (d.part == HTCAPTION) {
        // The caption stays within reach.
        return d.startRect.moved(dx, find(d.window)->parent ? std::max(dy, -d.startRect.top) : dy);
    }
    const auto is = [&](int a, int b, int c) { return d.part == a || d.part == b || d.part == c; };
    const auto width = [&](int wanted) {
        return std::clamp(wanted, d.limits.ptMinTrackSize.x, d.limits.ptMaxTrackSize.x);
    };
    const auto height = [&](int wanted) {
        return std::clamp(wanted, d.limits.ptMinTrackSize.y, d.limits.ptMaxTrackSize.y);
    };
    RECT r = d.startRect;
    if (is(HTLEFT, HTTOPLEFT, HTBOTTOMLEFT)) r.left = r.right - width(r.width() - dx);
    if (is(HTRIGHT, HTTOPRIGHT, HTBOTTOMRIGHT)) r.right = r.left + width(r.width() + dx);
    if (is(HTTOP, HTTOPLEFT, HTTOPRIGHT)) r.top = r.bottom - height(r.height() - std::max(dy, -r.top));
    if (is(HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT)) r.bottom = r.top + height(r.height() + dy);
    return r;
}

}  // namespace

void paintFrame(Window& window, QPainter& painter) {
    if (window.parent && window.has(WS_CAPTION)) return paintCaptionedFrame(window, painter);
    const QRect whole = window.frame->rect();
    painter.fillRect(whole, colour(COLOR_BTNFACE));
    if (window.has(WS_CAPTION) || frameEdges(window.style).left == 0) return;

    const QColor line = colour(COLOR_BTNSHADOW);
    painter.fillRect(0, 0, whole.width(), 1, line);
    painter.fillRect(0, whole.bottom(), whole.width(), 1, line);
    painter.fillRect(0, 0, 1, whole.height(), line);
    painter.fillRect(whole.right(), 0, 1, whole.height(), line);
}

int hitTestFrame(const Window& window, POINT onScreen) {
    const RECT whole = GetWindowRect(window.handle);
    const POINT p{onScreen.x - whole.left, onScreen.y - whole.top};
    if (window.client.contains(p)) return HTCLIENT;
    if (window.isTopLevel() || !window.has(WS_CAPTION)) return HTBORDER;
    if (const int edge = hitTestSizingEdge(window, p)) return edge;

    const std::vector<int> buttons = captionButtons(window);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        if (buttonRect(window, i).contains(p.x, p.y)) return buttons[i];
    }
    return p.y < captionHeight(window) ? HTCAPTION : HTBORDER;
}

void setHotPart(HWND window, int part) {
    const WindowPtr w = find(window);
    if (!w) return;
    const int button = commandOf(*w, part) ? part : HTNOWHERE;
    if (std::exchange(w->hotPart, button) != button) w->frame->update(0, 0, w->rect.width(), captionHeight(*w));
}

void beginFrameDrag(HWND window, int part, POINT onScreen) {
    const WindowPtr w = find(window);
    const bool sizing = part >= HTLEFT && part <= HTBOTTOMRIGHT;
    const bool moving = part == HTCAPTION && !w->has(WS_MAXIMIZE);
    if (sizing || moving || commandOf(*w, part)) drag() = {window, part, onScreen, w->rect, sizeLimits(window)};
}

bool continueFrameDrag(UINT message, POINT onScreen) {
    const Drag d = drag();
    const WindowPtr w = find(d.window);
    if (!w || message == WM_LBUTTONUP || message == WM_LBUTTONDOWN) drag() = {};
    if (!w || message == WM_LBUTTONDOWN) return false;

    if (const UINT command = commandOf(*w, d.part)) {
        const bool stillOver = hitTestFrame(*w, onScreen) == d.part;
        if (message == WM_LBUTTONUP && stillOver) PostMessage(d.window, WM_SYSCOMMAND, command);
    } else if (onScreen != d.start || w->rect != d.startRect) {
        MoveWindow(d.window, draggedRect(d, onScreen.x - d.start.x, onScreen.y - d.start.y));
    }
    return true;
}

}  // namespace platform::core
