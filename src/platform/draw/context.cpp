/*
 * Maps logical coordinates to device units and back, works out what part of a context can be drawn
 * on, and lends painters for it. A Canvas paints on the page if there is one, else on the selected
 * bitmap or the target's image. Its destructor finishes the painting and then reports the changed
 * area, so a Canvas should live no longer than the drawing it serves.
 */
#include "platform/draw/context.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform::drawing {
namespace {

constexpr int kScreenDotsPerInch = 96;
constexpr int kFullColour = 1 << 24;

// Far beyond any device, yet small enough that sums and differences of coordinates cannot overflow.
int toCoordinate(double value) {
    constexpr double kLimit = 1 << 28;
    // Halves round upwards on both sides of zero, 2.5 to 3 and -2.5 to -2, so spacing stays even
    // across the origin. Clamping comes first because converting a double beyond int's range is
    // undefined.
    return static_cast<int>(std::floor(std::clamp(value, -kLimit, kLimit) + 0.5));
}

}  // namespace

double screenPixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

DeviceFacts screenFacts() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(0, 0);
    return {kScreenDotsPerInch, size, QRect({0, 0}, size), kFullColour};
}

// Outside MM_TEXT the window extents must not be zero, nor the viewport's for toLogical, which
// divides by this. Except in MM_ANISOTROPIC, both axes take the smaller factor but keep their
// signs: 4 and -2 become 2 and -2, so circles stay round and y still points up.
QPointF Context::scale() const {
    if (mapping == MM_TEXT) return {1, 1};
    const double x = static_cast<double>(viewportExtent.cx) / windowExtent.cx;
    const double y = static_cast<double>(viewportExtent.cy) / windowExtent.cy;
    if (mapping == MM_ANISOTROPIC) return {x, y};
    const double both = std::min(std::abs(x), std::abs(y));
    return {std::copysign(both, x), std::copysign(both, y)};
}

QPointF Context::exactlyToDevice(QPointF logical) const {
    const QPointF factor = scale();
    return {(logical.x() - windowOrigin.x) * factor.x() + viewportOrigin.x,
            (logical.y() - windowOrigin.y) * factor.y() + viewportOrigin.y};
}

QPoint Context::toDevice(POINT logical) const {
    const QPointF exact = exactlyToDevice(QPointF(logical.x, logical.y));
    return {toCoordinate(exact.x()), toCoordinate(exact.y())};
}

QRect Context::toDevice(const RECT& logical) const {
    const QPoint a = toDevice(POINT{logical.left, logical.top});
    const QPoint b = toDevice(POINT{logical.right, logical.bottom});
    // The corners are rounded separately, so neighbours share an edge: at a factor of 1.5, 0 to 1
    // becomes 0 to 2, and 1 to 2 becomes 2 to 3. A flipped axis still gives a positive size.
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y())};
}

// Rounding can keep a round trip from returning to its start: at a factor of 0.5, logical 3 goes
// to device 2, which comes back as 4.
POINT Context::toLogical(QPoint device) const {
    const QPointF factor = scale();
    return {toCoordinate((device.x() - viewportOrigin.x) / factor.x() + windowOrigin.x),
            toCoordinate((device.y() - viewportOrigin.y) / factor.y() + windowOrigin.y)};
}

QImage* Context::image() const {
    QImage* found = bitmap.object ? &bitmap.object->pixels() : target.image ? target.image() : nullptr;
    return found && !found->isNull() ? found : nullptr;
}

double Context::pixelRatio() const {
    if (const QImage* drawnOn = image()) return drawnOn->devicePixelRatio();
    return page ? 1.0 : screenPixelRatio();
}

QRegion Context::visible() const {
    QRegion region;
    if (page) {
        region = QRect({0, 0}, facts.printable.size());
    } else if (const QImage* drawnOn = image()) {
        // Coordinates count from the target's origin, so an image whose origin is (20, 10) starts
        // at (-20, -10). With neither page nor image the region stays empty and Canvas gets no
        // painter.
        region = QRectF(-target.origin, drawnOn->deviceIndependentSize()).toAlignedRect();
    }
    if (target.visible) region &= *target.visible;
    if (clip) region &= *clip;
    return region;
}

std::shared_ptr<Context> newContext(const DeviceFacts& facts) {
    auto context = std::make_shared<Context>();
    context->facts = facts;
    context->pen = {GetStockObject(BLACK_PEN), Pens::instance().find(GetStockObject(BLACK_PEN))};
    context->brush = {GetStockObject(WHITE_BRUSH), Brushes::instance().find(GetStockObject(WHITE_BRUSH))};
    context->font = {GetStockObject(SYSTEM_FONT), Fonts::instance().find(GetStockObject(SYSTEM_FONT))};
    return context;
}

Context& contextOf(HDC dc) {
    if (const auto context = Contexts::instance().find(dc)) return *context;
    static Context& nowhere = *new Context;
    // Reset at each failed lookup, so settings made through one bad handle do not reach the next.
    nowhere = std::move(*newContext(screenFacts()));
    return nowhere;
}

Canvas::Canvas(Context& context, const QRect& bounds) : context_(context) {
    const QRegion visible = context.visible();
    changed_ = bounds & visible.boundingRect();
    if (changed_.isEmpty()) return;
    if (context.page) {
        painter_ = context.page->painter();
        if (!painter_) return;
        // The page's painter outlives this Canvas, so its state is saved here and restored in the
        // destructor.
        painter_->save();
        painter_->translate(context.facts.printable.topLeft());
    } else {
        painter_ = &own_.emplace(context.image());
        painter_->translate(context.target.origin);
    }
    // A single visible rectangle that holds all of the bounds needs no clip.
    if (visible.rectCount() > 1 || changed_ != bounds) painter_->setClipRegion(visible);
}

Canvas::~Canvas() {
    if (!painter_) return;
    if (context_.page) painter_->restore();
    // The painter must end before the target hears of the change, as the image should not be used
    // while it is still being painted.
    own_.reset();
    if (context_.target.changed) context_.target.changed(changed_.translated(context_.target.origin));
}

}  // namespace platform::drawing
