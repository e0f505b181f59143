/*
 * Draws everything of an axis graph except its series, and returns the plot on which they are to
 * be drawn. A Frame first measures the text around the plot, lets layOutPlot fix the geometry from
 * that, and then paints from back to front: grid, axes, categories, scale, titles. Most drawing
 * goes through plot_.at, which turns a distance along the categories and a height into a point,
 * and plot_.inFront, which carries that point to the front. The kAxisHorizontal option swaps which
 * labels and titles go to the side and which to the bottom.
 */
#include "graph/axis_frame.h"

#include <algorithm>
#include <array>

#include "platform/draw/fonts.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"

using namespace platform;

namespace graph {
namespace {

constexpr int kTick = 5;
constexpr int kTitleMargin = 10;

// Lives for one drawing. It keeps references to the data and the look, which must outlast it.
class Frame {
public:
    // room() runs while plot_ is being initialised and reads dc_, data_ and look_, so plot_ must
    // stay the last member declared.
    Frame(HDC dc, SIZE size, AxisKind kind, const AxisData& data, const FrameLook& look)
        : dc_(dc), size_(size), kind_(kind), data_(data), look_(look), plot_(layOutPlot(kind, data, size, room())) {}

    Plot draw() const {
        // The grid comes first because its filled wall would cover axes and labels. It selects a
        // pen of its own and puts the old one back before the axis pen is selected.
        if (data_.has(kAxisGrid)) drawGrid();
        const Owned pen(CreatePen(PS_SOLID, 1, look_.axisColour));
        const Selected selected(dc_, pen);
        drawAxes();
        drawCategories();
        drawScale();
        drawTitles();
        return plot_;
    }

private:
    bool horizontal() const { return data_.has(kAxisHorizontal); }
    const Caption& bottomTitle() const { return horizontal() ? look_.valueTitle : look_.categoryTitle; }
    const Caption& sideTitle() const { return horizontal() ? look_.categoryTitle : look_.valueTitle; }
    int labelWidth(std::string_view text) const { return look_.sideLabels.measure(dc_, text).cx; }
    // With a minimum of -100 and a step of 50, tick 3 reads 50.
    std::string tickLabel(std::int64_t tick) const { return std::to_string(data_.scale.tickValue(tick)); }

    // The metrics are those of the font selected in dc_, so the title's font has to be selected
    // first; it stays selected afterwards.
    int sideTitleWidth() const {
        SelectObject(dc_, sideTitle().style.font);
        return GetTextMetrics(dc_).tmAveCharWidth;
    }

    // Measures what must fit around the plot. An empty side title takes no room, not even its gap
    // and margin.
    TextRoom room() const {
        TextRoom room{.titles = look_.title.room(dc_) + look_.subtitle.room(dc_),
                      .bottomTitle = bottomTitle().room(dc_),
                      .sideTitle = sideTitle().text.empty() ? 0 : sideTitleWidth() + kTextGap + kTitleMargin,
                      .labelHeight = look_.bottomLabels.measure(dc_, "").cy};
        if (horizontal()) {
            // Takes the widest of all labels, not just those in view, so the plot keeps its place
            // while the categories scroll.
            for (const std::string& label : data_.labels())
                room.sideLabels = std::max(room.sideLabels, labelWidth(label));
            room.lastBottomLabel = labelWidth(std::to_string(data_.scale.maximum));
        } else {
            // The first and last ticks are enough, as no number between them has more characters.
            // The last tick is used instead of the maximum because it may lie lower: 0 to 95 by 10
            // ends at 90.
            room.sideLabels = std::max(labelWidth(tickLabel(0)), labelWidth(tickLabel(data_.scale.intervals())));
            room.lastBottomLabel = data_.labels().empty() ? 0 : labelWidth(data_.labels().back());
        }
        return room;
    }

    // A grid line crosses the wall, and in depth runs on from the wall's left or bottom edge to the front.
    void drawGridLine(POINT one, POINT other) const {
        drawLine(dc_, one, other);
        // y grows downwards, so the smaller x and larger y pick the left end of a level line and
        // the bottom end of an upright one: (50, 20) to (50, 80) gives (50, 80).
        const POINT onEdge{std::min(one.x, other.x), std::max(one.y, other.y)};
        drawLine(dc_, onEdge, plot_.inFront(onEdge));
    }

    void drawGrid() const {
        const Owned pen(CreatePen(PS_SOLID, 1, look_.gridColour));
        const Owned brush(CreateSolidBrush(look_.plotColour));
        const Selected outline(dc_, pen);
        const Selected inside(dc_, brush);

        const RECT& wall = plot_.wall;
        // Rectangle leaves out its right and bottom edges; the added 1 puts the outline on the
        // wall's own edge.
        Rectangle(dc_, {wall.left, wall.top, wall.right + 1, wall.bottom + 1});
        if (kind_ == AxisKind::DeepBars) {
            const POINT corner{wall.left, wall.bottom};
            // From the bottom left corner, the end at the top left makes the side wall and the one
            // at the bottom right makes the floor.
            for (const POINT end : {POINT{wall.left, wall.top}, POINT{wall.right, wall.bottom}})
                Polygon(dc_, std::array{corner, end, plot_.inFront(end), plot_.inFront(corner)});
        }
        // Inclusive, here and for the ticks below: 4 spans have 5 boundaries.
        for (int span = 0; span <= plot_.spans; ++span)
            drawGridLine(plot_.at(span * plot_.pitch, 0), plot_.at(span * plot_.pitch, plot_.height()));
        for (int tick = 0; tick <= plot_.intervals; ++tick)
            drawGridLine(plot_.at(0, tick * plot_.row), plot_.at(plot_.length(), tick * plot_.row));
    }

    // The value axis stands at the start of the categories, or at their far end when horizontal.
    // The category axis lies at plot_.zero, so bars of negative values can hang beyond it. Both
    // are drawn on the wall and at the front, but the value axis on the wall only with a grid.
    void drawAxes() const {
        const int edge = horizontal() ? plot_.length() : 0;
        const POINT low = plot_.at(edge, 0), high = plot_.at(edge, plot_.height());
        const POINT start = plot_.at(0, plot_.zero), end = plot_.at(plot_.length(), plot_.zero);
        if (data_.has(kAxisGrid)) drawLine(dc_, low, high);
        drawLine(dc_, start, end);
        drawLine(dc_, plot_.inFront(low), plot_.inFront(high));
        drawLine(dc_, plot_.inFront(start), plot_.inFront(end));
    }

    void drawTick(POINT at, bool atSide) const {
        drawLine(dc_, at, atSide ? POINT{at.x - kTick, at.y} : POINT{at.x, at.y + kTick});
    }

    // Keeps the text clear of the tick: a label at the side ends 7 pixels left of the axis, 5 for
    // the tick and 2 of clearance.
    void drawLabel(POINT at, bool atSide, std::string_view text) const {
        constexpr int kClearance = 2;
        if (atSide) return look_.sideLabels.drawAround(dc_, {at.x - kTick - kClearance, at.y}, TA_RIGHT, text);
        look_.bottomLabels.draw(dc_, {at.x, at.y + kTick}, TA_CENTER, text);
    }

    // A line's categories are points; those of bars are slots, with the label in the middle.
    void drawCategories() const {
        const bool slots = kind_ != AxisKind::Lines;
        // Upright graphs put ticks and labels along the zero line unless the option moves them to
        // the edge; horizontal ones always use the edge.
        const bool atEdge = horizontal() || data_.has(kAxisLabelsAtEdge);
        const auto place = [&](int along) { return plot_.inFront(plot_.at(along, atEdge ? 0 : plot_.zero)); };
        for (int category = 0; category < data_.shownCategories(); ++category) {
            // With a pitch of 40, category 2 has its tick at 80 and its label at 80 for lines, or
            // at 100 for bars.
            const int along = category * plot_.pitch;
            drawTick(place(along), horizontal());
            drawLabel(place(along + (slots ? plot_.pitch / 2 : 0)), horizontal(), data_.label(category));
        }
        // The loop ticks only the start of each slot, so three slots need a fourth tick to close
        // the last one.
        const bool closingTick = horizontal() ? kind_ == AxisKind::DeepBars : slots && atEdge;
        if (closingTick) drawTick(place(plot_.length()), horizontal());
    }

    // Ticks and labels sit on the side opposite to those of drawCategories, hence the negated
    // horizontal().
    void drawScale() const {
        for (int tick = 0; tick <= plot_.intervals; ++tick) {
            const POINT at = plot_.inFront(plot_.at(horizontal() ? plot_.length() : 0, tick * plot_.row));
            drawTick(at, !horizontal());
            drawLabel(at, !horizontal(), tickLabel(tick));
        }
    }

    void drawTitles() const {
        const RECT& wall = plot_.wall;
        const int middle = wall.left + wall.width() / 2;
        // The titles stack upwards from the wall: with its top at 60, a subtitle room of 20 and a
        // title room of 25, they start at 40 and 15. room() reserved the same heights.
        const int subtitleTop = wall.top - look_.subtitle.room(dc_);
        look_.title.drawCentred(dc_, {middle, subtitleTop - look_.title.room(dc_)});
        look_.subtitle.drawCentred(dc_, {middle, subtitleTop});
        bottomTitle().drawCentred(dc_, {middle, size_.cy - bottomTitle().room(dc_) - kTextGap});

        // The title at the side is written one character under another.
        const Caption& side = sideTitle();
        const int line = side.style.lineHeight(dc_);
        // Centres the column of letters on the wall: 5 letters of 16 pixels beside a wall 200 high
        // start 60 below its top. The cast keeps the sum signed, so a title longer than the wall
        // starts above it.
        POINT at{kTitleMargin + sideTitleWidth() / 2,
                 wall.top + (wall.height() - static_cast<int>(side.text.size()) * line) / 2};
        for (const char& letter : side.text) {
            side.style.draw(dc_, at, TA_CENTER, {&letter, 1});
            at.y += line;
        }
    }

    HDC dc_;
    SIZE size_;
    AxisKind kind_;
    const AxisData& data_;
    const FrameLook& look_;
    Plot plot_;
};

}  // namespace

Plot drawFrame(HDC dc, SIZE size, AxisKind kind, const AxisData& data, const FrameLook& look) {
    return Frame(dc, size, kind, data, look).draw();
}

}  // namespace graph
