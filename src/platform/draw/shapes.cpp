/*
 * Turns line and shape calls into Qt painting. The drawing functions look up the context and map
 * their coordinates to device units; most then end in drawPath or fill, which open a Canvas on the
 * area about to be touched and do nothing when there is none. Level and upright edges of a solid
 * pen go through fill as strips, while other outlines are stroked as antialiased paths. LineTo
 * starts from the position that MoveTo or an earlier LineTo left in the context.
 */
#include "platform/draw/shapes.h"

#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <array>

#include "platform/draw/bitmaps.h"
#include "platform/draw/context.h"

namespace platform {

using namespace drawing;

namespace {

// Strokes run along the middle of device units, so that a thin one covers whole pixels.
constexpr QPointF kMiddle{0.5, 0.5};

QBrush toQBrush(const Brush& brush) {
    constexpr std::array kHatches{Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (brush.hollow) return Qt::NoBrush;
    // The range test guards the index below: a hatch number outside the table paints as a solid
    // brush.
    const bool hatched = brush.hatch && *brush.hatch >= 0 && *brush.hatch < std::ssize(kHatches);
    return {toQColor(brush.colour), hatched ? kHatches[*brush.hatch] : Qt::SolidPattern};
}

// In device units; 0 for the null pen.
int penWidth(const Context& context) {
    constexpr double kWidest = 1 << 16;
    const Pen& pen = *context.pen.object;
    if (pen.style == PS_NULL) return 0;
    // A pen of width 3 at a scale of 0.25 comes to 0.75 and is raised to 1. So 0 can only mean the
    // null pen, and callers rely on that to tell that there is no outline.
    return qRound(std::clamp(pen.width * std::abs(context.scale().x()), 1.0, kWidest));
}

QPen toQPen(const Context& context) {
    // Indexed by pen style, so the order has to follow the PS_ numbers. A style outside the table
    // is drawn solid.
    constexpr std::array kStyles{Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                 Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    const Pen& pen = *context.pen.object;
    const bool known = pen.style >= 0 && pen.style < std::ssize(kStyles);
    return {toQColor(pen.colour), static_cast<double>(penWidth(context)), known ? kStyles[pen.style] : Qt::SolidLine,
            Qt::FlatCap, Qt::RoundJoin};
}

// In opaque mode Qt fills the gaps of dashed lines and hatched brushes with the background colour,
// so both settings must be in place before anything is painted.
void prepare(const Context& context, const Canvas& canvas) {
    canvas->setBackground(toQColor(context.backColour));
    canvas->setBackgroundMode(context.backMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
}

enum class Inside { Empty, Filled };

void drawPath(Context& context, const QPainterPath& path, Inside inside) {
    const int reach = penWidth(context) + 1;
    // A stroke reaches half its width beyond the path. Widening by the whole width and one more
    // unit leaves room for that and for softened edges; too small an area would cut the outline.
    const Canvas canvas(context, path.controlPointRect().toAlignedRect().adjusted(-reach, -reach, reach, reach));
    if (!canvas) return;
    prepare(context, canvas);
    canvas->setRenderHint(QPainter::Antialiasing);
    canvas->setPen(toQPen(context));
    canvas->setBrush(inside == Inside::Filled ? toQBrush(*context.brush.object) : Qt::NoBrush);
    canvas->drawPath(path);
}

void fill(Context& context, const QRect& area, const QBrush& brush) {
    const Canvas canvas(context, area);
    if (!canvas) return;
    prepare(context, canvas);
    canvas->fillRect(area, brush);
}

// The four sides of a border inside the area, none overlapping another.
std::array<QRect, 4> sides(const QRect& area, int width) {
    // The top strip takes its height first, the uprights get the rows between, and the bottom
    // strip gets what remains. An area 10 wide and 5 high with width 1 gives two strips of 10 by 1
    // and two of 1 by 3. At height 1 the top strip takes the only row and the other three are
    // empty.
    const int across = std::min(width, area.height());
    const int down = std::min(width, area.width());
    const int between = std::max(area.height() - 2 * across, 0);
    return {QRect(area.x(), area.y(), area.width(), across),
            QRect(area.x(), area.y() + across + between, area.width(), area.height() - across - between),
            QRect(area.x(), area.y() + across, down, between),
            QRect(area.x() + area.width() - down, area.y() + across, down, between)};
}

// Level and upright solid lines are filled strips: sharp at any pixel ratio, and quick.
void fillWithPen(Context& context, const QRect& strip) {
    fill(context, strip, toQPen(context).brush());
}

// The units from `from` up to but not including `to`, as a start and a length.
std::pair<int, int> run(int from, int to) {
    // From 2 to 5 this covers 2, 3 and 4. From 5 to 2 it covers 5, 4 and 3, hence a start of 3 and
    // a length of 3. Equal ends give a length of 0.
    return from <= to ? std::pair{from, to - from} : std::pair{to + 1, from - to};
}

// The line that the pen follows round a box.
QRectF outline(const Context& context, const RECT& box) {
    const QRectF area = context.toDevice(box);
    // Moving in by half a unit puts a stroke one unit wide wholly inside the box. Without a pen
    // the filling takes the full box.
    return penWidth(context) == 0 ? area : area.adjusted(0.5, 0.5, -0.5, -0.5);
}

// The path is left open; a caller that wants a closed shape closes it.
QPainterPath through(const Context& context, std::span<const POINT> points) {
    QPolygonF corners;
    for (const POINT point : points) corners << context.toDevice(point) + kMiddle;
    QPainterPath path;
    path.addPolygon(corners);
    return path;
}

// Degrees anticlockwise, measured as Qt does: on the circle that the ellipse is a squashed copy of.
double angleOf(const Context& context, const QRectF& ellipse, POINT ray) {
    const QPointF away = context.toDevice(ray) - ellipse.center();
    // Height and width are multiplied crosswise to undo the squashing without a division, and y is
    // negated because device y grows downwards. In an ellipse 200 wide and 100 high, a ray through
    // the point 100 right of and 50 above the centre gives atan2(10000, 10000), which is 45
    // degrees.
    return qRadiansToDegrees(std::atan2(-away.y() * ellipse.width(), away.x() * ellipse.height()));
}

void drawSector(HDC dc, const RECT& box, POINT start, POINT end, Inside inside) {
    constexpr double kFullTurn = 360;
    Context& context = contextOf(dc);
    const QRectF ellipse = outline(context, box);
    const double from = angleOf(context, context.toDevice(box), start);
    double sweep = angleOf(context, context.toDevice(box), end) - from;
    // The angles lie between -180 and 180, so the difference can come out negative: from 170 to
    // -170 is -340, which becomes a sweep of 20. Equal rays give 0 and thus the full turn.
    if (sweep <= 0) sweep += kFullTurn;

    QPainterPath path;
    // Starting at the centre makes arcTo and closeSubpath add the two straight sides of a slice. A
    // full turn starts on the rim instead, or a spoke would show from the centre to the edge.
    inside == Inside::Filled&& sweep < kFullTurn ? path.moveTo(ellipse.center()) : path.arcMoveTo(ellipse, from);
    path.arcTo(ellipse, from, sweep);
    if (inside == Inside::Filled) path.closeSubpath();
    drawPath(context, path, inside);
}

void frame(HDC dc, const RECT& area, const QBrush& brush) {
    Context& context = contextOf(dc);
    for (const QRect& side : sides(context.toDevice(area), 1)) fill(context, side, brush);
}

}  // namespace

QBrush qtBrush(HBRUSH brush) {
    const auto found = Brushes::instance().find(brush);
    return found ? toQBrush(*found) : Qt::NoBrush;
}

void MoveTo(HDC dc, int x, int y) {
    contextOf(dc).position = {x, y};
}

void LineTo(HDC dc, int x, int y) {
    Context& context = contextOf(dc);
    // The position moves on before anything is drawn, so the next LineTo continues from here even
    // when there is no canvas.
    const std::array ends{std::exchange(context.position, {x, y}), POINT{x, y}};
    const QPoint from = context.toDevice(ends[0]);
    const QPoint to = context.toDevice(ends[1]);
    const int width = penWidth(context);
    if (context.pen.object->style != PS_SOLID || (from.x() != to.x() && from.y() != to.y())) {
        drawPath(context, through(context, ends), Inside::Empty);
    } else if (from.y() == to.y()) {
        const auto [left, length] = run(from.x(), to.x());
        // Centres the strip on the line: a width of 3 at y = 10 covers rows 9 to 11, and a width
        // of 2 covers rows 9 and 10.
        fillWithPen(context, {left, from.y() - width / 2, length, width});
    } else {
        const auto [top, length] = run(from.y(), to.y());
        fillWithPen(context, {from.x() - width / 2, top, width, length});
    }
}

void drawLine(HDC dc, POINT from, POINT to) {
    MoveTo(dc, from.x, from.y);
    LineTo(dc, to.x, to.y);
}

void Polyline(HDC dc, std::span<const POINT> points) {
    Context& context = contextOf(dc);
    drawPath(context, through(context, points), Inside::Empty);
}

void Polygon(HDC dc, std::span<const POINT> points) {
    Context& context = contextOf(dc);
    QPainterPath path = through(context, points);
    path.closeSubpath();
    drawPath(context, path, Inside::Filled);
}

void Rectangle(HDC dc, const RECT& box) {
    Context& context = contextOf(dc);
    const QRect area = context.toDevice(box);
    const QBrush brush = toQBrush(*context.brush.object);
    const int width = penWidth(context);
    if (width == 0) {
        // Without an outline a rectangle is one unit smaller, as if the pen had left a gap.
        fill(context, area.adjusted(0, 0, -1, -1), brush);
    } else if (context.pen.object->style == PS_SOLID) {
        // About half the pen lies outside the box. A width of 3 puts the outer edge 1 unit beyond
        // the area and lets the border reach 2 units into it; for a width of 1 the integer
        // division gives 0, and the border stays inside.
        const QRect outer = area.adjusted(-width / 2, -width / 2, width / 2, width / 2);
        const QRect inner = outer.adjusted(width, width, -width, -width);
        // When the pen is so thick that its sides meet, nothing is left to fill.
        if (inner.isValid()) fill(context, inner, brush);
        for (const QRect& side : sides(outer, width)) fillWithPen(context, side);
    } else {
        QPainterPath path;
        path.addRect(outline(context, box));
        drawPath(context, path, Inside::Filled);
    }
}

void RoundRect(HDC dc, const RECT& box, SIZE cornerEllipse) {
    Context& context = contextOf(dc);
    const QPointF scale = context.scale();
    QPainterPath path;
    // The corner ellipse is given by its full axes, while Qt wants radii, hence the halves. The
    // scale may be negative where an axis is flipped.
    path.addRoundedRect(outline(context, box), std::abs(cornerEllipse.cx * scale.x()) / 2,
                        std::abs(cornerEllipse.cy * scale.y()) / 2);
    drawPath(context, path, Inside::Filled);
}

void Ellipse(HDC dc, const RECT& box) {
    Context& context = contextOf(dc);
    QPainterPath path;
    path.addEllipse(outline(context, box));
    drawPath(context, path, Inside::Filled);
}

void Pie(HDC dc, const RECT& box, POINT start, POINT end) {
    drawSector(dc, box, start, end, Inside::Filled);
}

void FillRect(HDC dc, const RECT& area, HBRUSH brush) {
    Context& context = contextOf(dc);
    // An empty area is skipped only in MM_TEXT. In other mappings y may grow upwards, so a bottom
    // smaller than the top can still be a real area.
    if (context.mapping != MM_TEXT || !area.empty()) fill(context, context.toDevice(area), qtBrush(brush));
}

void FillRect(HDC dc, const RECT& area, COLORREF colour) {
    Context& context = contextOf(dc);
    if (context.mapping != MM_TEXT || !area.empty()) fill(context, context.toDevice(area), toQColor(colour));
}

void FrameRect(HDC dc, const RECT& area, HBRUSH brush) {
    frame(dc, area, qtBrush(brush));
}

void FrameRect(HDC dc, const RECT& area, COLORREF colour) {
    frame(dc, area, toQColor(colour));
}

void DrawFocusRect(HDC dc, const RECT& area) {
    Context& context = contextOf(dc);
    for (const QRect& side : sides(context.toDevice(area), 1)) {
        const Canvas canvas(context, side);
        if (!canvas) continue;
        // Against white, the difference turns every colour into its opposite, and a second time back again.
        canvas->setCompositionMode(QPainter::CompositionMode_Difference);
        // The difference is taken for each channel: 200 becomes 255 - 200 = 55, and the next time
        // 200 again. The dense pattern leaves part of the units alone, which makes the dots.
        canvas->fillRect(side, QBrush(Qt::white, Qt::Dense4Pattern));
    }
}

void PatBlt(HDC dc, const RECT& area, PatternOperation operation) {
    Context& context = contextOf(dc);
    const QRect device = context.toDevice(area);
    switch (operation) {
        case PATCOPY: return fill(context, device, toQBrush(*context.brush.object));
        case WHITENESS: return fill(context, device, Qt::white);
    }
}

COLORREF GetPixel(HDC dc, int x, int y) {
    const Context& context = contextOf(dc);
    const QImage* image = context.image();
    if (!image) return kBlack;
    // The context's origin is added because the image may start elsewhere, and the middle of the
    // unit is looked up. At a pixel ratio of 1.5, unit 3 gives 3.5 * 1.5 = 5.25 and so pixel 5.
    const QPointF exact = (context.toDevice(POINT{x, y}) + context.target.origin + kMiddle) * image->devicePixelRatio();
    const QPoint pixel(qFloor(exact.x()), qFloor(exact.y()));
    return image->valid(pixel) ? fromQColor(image->pixelColor(pixel)) : kBlack;
}

}  // namespace platform
