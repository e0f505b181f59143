/*
 * Keeps an off-screen picture for each window and decides when the window is asked to paint it.
 * Invalidation gathers an area in the window and enters its handle in the window system's
 * awaitingPaint set; UpdateWindow sends WM_PAINT down the tree to those waiting. BeginPaint takes
 * over the area and clears it, and its context draws into the picture and passes changes to the
 * surface widget. Contexts from BeginPaint and GetDC must be given back through EndPaint and
 * ReleaseDC, which delete them.
 */
#include "platform/window/paint.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QPainter>
#include <QWindow>

#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/core/services.h"
#include "platform/window/metrics.h"

namespace platform {

using namespace core;

namespace {

// Both callbacks look the window up by handle at each use, so a context that outlives its window
// finds no image instead of a dead object.
HDC contextOn(HWND window, std::optional<QRegion> visible) {
    const auto image = [window] {
        const WindowPtr w = find(window);
        return w ? pictureOf(*w) : nullptr;
    };
    const auto changed = [window](const QRect& area) {
        if (const WindowPtr w = find(window)) w->surface->update(area);
    };
    return createImageDC({.image = image, .changed = changed, .visible = std::move(visible)});
}

void paintTree(HWND window) {
    const WindowPtr w = find(window);
    if (!w || !w->has(WS_VISIBLE) || !w->redraw) return;
    // The handle leaves the set before the message goes out, so an invalidation made while
    // painting is kept for the next round.
    if (windowSystem().awaitingPaint.erase(window)) SendMessage(window, WM_PAINT);
    // The children are listed after the parent has painted, which takes in any that its handler
    // added or removed.
    for (const HWND child : childWindows(window)) paintTree(child);
}

}  // namespace

// The picture is in device pixels: a client of 200 by 100 at ratio 1.5 gets 300 by 150. On a new
// size the old drawing is copied to the top left and the rest is transparent. An empty client
// gives null.
QImage* core::pictureOf(Window& window) {
    const qreal ratio = window.surface->devicePixelRatioF();
    const QSize size = QSize(window.client.width(), window.client.height()) * ratio;
    if (size.isEmpty()) return nullptr;
    if (window.picture.size() != size) {
        QImage resized(size, QImage::Format_ARGB32_Premultiplied);
        resized.setDevicePixelRatio(ratio);
        resized.fill(Qt::transparent);
        if (!window.picture.isNull()) QPainter(&resized).drawImage(0, 0, window.picture);
        window.picture = std::move(resized);
    }
    return &window.picture;
}

// One hidden ancestor, or one with redraw off, blocks the whole branch below it.
bool core::mayPaint(HWND window) {
    const WindowPtr w = find(window);
    return w && w->has(WS_VISIBLE) && w->redraw && (w->isTopLevel() || mayPaint(w->parent));
}

void core::invalidateTree(HWND window) {
    const WindowPtr w = find(window);
    if (!w) return;
    InvalidateRect(window, GetClientRect(window));
    for (const HWND child : w->children) {
        if (GetWindowStyle(child) & WS_VISIBLE) invalidateTree(child);
    }
}

// With erasing, the visible children are invalidated as well; without it, just this window.
void InvalidateRect(HWND window, bool erase) {
    if (erase) {
        invalidateTree(window);
    } else {
        InvalidateRect(window, GetClientRect(window), false);
    }
}

void InvalidateRect(HWND window, const RECT& area, bool erase) {
    const WindowPtr w = find(window);
    const QRect within = toQRect(area) & toQRect(GetClientRect(window));
    if (!w || area.empty() || within.isEmpty()) return;
    // The area is a single rectangle, so two small ones in opposite corners grow into one that
    // spans both.
    w->invalid |= within;
    w->eraseDue |= erase;
    windowSystem().awaitingPaint.insert(window);
    wakeQueue();
}

void ValidateRect(HWND window) {
    const WindowPtr w = find(window);
    if (!w) return;
    w->invalid = {};
    w->eraseDue = false;
    windowSystem().awaitingPaint.erase(window);
}

HDC BeginPaint(HWND window, PAINTSTRUCT& paint) {
    const WindowPtr w = find(window);
    const QRect area = w ? w->invalid : QRect();
    const bool erase = w && w->eraseDue;
    // Cleared before the erase message, so that whatever the handlers invalidate counts as new.
    // Area and erase flag are therefore read first.
    ValidateRect(window);

    paint = {contextOn(window, area), false, fromQRect(area)};
    // fErase stays true if the window did not erase its ground itself, which leaves that to the
    // painting code.
    if (erase) paint.fErase = !SendMessage(window, WM_ERASEBKGND, toParam(paint.hdc));
    return paint.hdc;
}

void EndPaint(HWND, const PAINTSTRUCT& paint) {
    DeleteDC(paint.hdc);
}

HDC GetDC(HWND window) {
    startWindowSystem();
    return IsWindow(window) ? contextOn(window, std::nullopt) : CreateDisplayIC();
}

void ReleaseDC(HWND, HDC dc) {
    DeleteDC(dc);
}

void UpdateWindow(HWND window) {
    if (!mayPaint(window)) return;
    paintTree(window);
    // Looked up afresh, as a paint handler may have destroyed the window.
    const WindowPtr top = find(topLevelOf(window));
    if (!top) return;
    // A window not yet exposed cannot show anything, so pending events run first; the update
    // request is then delivered at once instead of waiting for the event loop.
    if (!top->frame->windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(top->frame, QEvent::UpdateRequest);
}

void RedrawWindow(HWND window, UINT flags) {
    if (const WindowPtr w = find(window); w && flags & RDW_FRAME) w->frame->update();
    // Invalidating comes before updating, so that RDW_UPDATENOW paints the area just marked.
    if (flags & RDW_INVALIDATE) InvalidateRect(window, (flags & RDW_ERASE) != 0);
    if (flags & RDW_UPDATENOW) UpdateWindow(window);
}

void cutWindowToPicture(HWND window) {
    const WindowPtr w = find(window);
    if (!w || w->picture.isNull()) return;
    // The picture is brought back from device pixels to client size, the units in which a widget's
    // mask is measured.
    QImage drawn = w->picture.scaled(w->client.width(), w->client.height());
    drawn.setDevicePixelRatio(1);
    w->frame->setMask(QBitmap::fromImage(drawn.createAlphaMask(Qt::ThresholdAlphaDither)));
}

}  // namespace platform
