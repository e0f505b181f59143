/*
 * Draws a pie with its titles and labels, and tells which slice was double-clicked. Paint works
 * from the top down: the titles take their room first, the disc is fitted into what remains, and
 * then come the sides, the faces and the labels. The disc it lays out is kept, and the mouse
 * methods measure against it, so they answer for the last drawing. Commands change the stored
 * options, texts and values, which the next Paint reads.
 */
#include "graph/pie_graph.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "platform/window/messages.h"

using namespace platform;

namespace graph {
namespace {

constexpr int kTitleTop = 15;
constexpr int kMargin = 10;
constexpr double kHalfTurn = 0.5;

// Equal rays would draw the whole disc, so they are long, and a slice too thin for them to differ is left out.
void drawSlice(HDC dc, const Disc& disc, const Slice& slice, Fill fill) {
    constexpr int kRayLength = 10'000;
    const POINT start = disc.at(slice.start, kRayLength), end = disc.at(slice.end, kRayLength);
    // One slice that is the whole pie also has equal rays, but it spans a full 1.0 of a turn, so
    // it passes this test and Pie draws the entire disc.
    if (start == end && slice.end - slice.start < kHalfTurn) return;

    const Owned brush(createBrush(fill));
    const Selected inside(dc, brush);
    Pie(dc, disc.box(), start, end);
}

// The part of a slice's rim that faces the viewer, from the top disc down to the lower one.
void drawSide(HDC dc, const Disc& top, const Slice& slice, Fill fill) {
    constexpr int kFacets = 48;
    // Places on the rim are fractions of a turn, and the front is the half from 0.5 to 1. A slice
    // from 0.4 to 0.7 is cut to 0.5 to 0.7; one from 0.1 to 0.4 ends before it starts and has no
    // side.
    const double start = std::max(slice.start, kHalfTurn), end = std::min(slice.end, 1.0);
    if (end <= start) return;

    std::vector<POINT> outline;
    for (int facet = 0; facet <= kFacets; ++facet)
        outline.push_back(top.at(start + (end - start) * facet / kFacets, top.radius));
    // The way back repeats the rim in reverse, lowered by the thickness, so that the outline
    // closes without crossing itself.
    for (int facet = kFacets; facet >= 0; --facet)
        outline.push_back({outline[facet].x, outline[facet].y + top.thickness});

    const Owned brush(createBrush({shaded(fill.colour), fill.hatch}));
    const Selected inside(dc, brush);
    Polygon(dc, outline);
}

}  // namespace

CPieGraph::CPieGraph(PieKind kind, const GraphDescription& description, HFONT font)
    : kind_(kind),
      options_(description.options),
      sliceCount_(description.sliceCount),
      labels_{font},
      title_{copiedText(description.title), {font}},
      subtitle_{copiedText(description.subtitle), {font}} {
    setValues(description.values);
}

// Takes as many values as sliceCount_ says at this moment, so the count has to be set first. Null
// or a negative count leaves no values.
void CPieGraph::setValues(const std::int32_t* values) {
    values_.assign(values, values + (values ? std::max(sliceCount_, 0) : 0));
}

// A later change of count does not fetch values: with 5 held, a count of 8 still uses 5, and a
// count of 3 uses the first 3.
std::vector<Slice> CPieGraph::slices() const {
    return slicesOf(std::span(values_).first(std::clamp<std::ptrdiff_t>(sliceCount_, 0, std::ssize(values_))));
}

void CPieGraph::Paint(HDC dc, SIZE size, const Fills& fills, Medium) {
    title_.drawCentred(dc, {size.cx / 2, kTitleTop});
    subtitle_.drawCentred(dc, {size.cx / 2, kTitleTop + title_.room(dc)});
    const int top = title_.room(dc) + subtitle_.room(dc) + labels_.lineHeight(dc);
    disc_ = layOutDisc(kind_, RECT{0, top, size.cx, size.cy}.inflated(-kMargin, -kMargin));
    if (disc_.radius == 0) return;

    SelectObject(dc, GetStockObject(has(kPieNoOutlines) ? NULL_PEN : BLACK_PEN));
    if (disc_.thickness > 0) {
        for (const Slice& slice : slices()) drawSide(dc, disc_, slice, fills(slice.index));
    }
    for (const Slice& slice : slices()) drawSlice(dc, disc_, slice, fills(slice.index));
    if (!has(kPieNoLabels)) drawLabels(dc);
}

void CPieGraph::drawLabels(HDC dc) const {
    SetBkMode(dc, has(kPieClearLabels) ? TRANSPARENT : OPAQUE);
    SetBkColor(dc, labelBackground_);
    for (const Slice& slice : slices()) {
        // labelRadius is a percentage of the disc's radius: 60 with a radius of 150 puts the label
        // 90 pixels out.
        const int distance = has(kPieLabelsOnRim) ? disc_.radius : slice.labelRadius * disc_.radius / 100;
        labels_.drawAround(dc, disc_.at((slice.start + slice.end) / 2, distance), TA_CENTER,
                           has(kPieValueLabels) ? std::to_string(slice.value) : format("%3.1f%%", slice.percentage));
    }
}

bool CPieGraph::HitTest(POINT point) const {
    return has(kPieSelectable) && disc_.contains(point);
}

void CPieGraph::OnDoubleClick(POINT point) const {
    const std::optional<int> slice = HitTest(point) ? disc_.sliceAt(point, slices()) : std::nullopt;
    if (slice) notifyHolder(window, kSliceDoubleClicked, *slice);
}

LRESULT CPieGraph::OnGraphCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto colour = static_cast<COLORREF>(lParam);
    const HFONT font = HFONT::from(lParam);
    switch (message) {
        case kPieOptions: options_ = static_cast<DWORD>(lParam); break;
        case kPieLabelFont: labels_.font = font; break;
        case kPieLabelColour: labels_.colour = colour; break;
        case kPieLabelBackground: labelBackground_ = colour; break;
        case kPieSliceCount: sliceCount_ = LOWORD(lParam); break;
        case kPieValues: setValues(fromParam<const std::int32_t>(lParam)); break;
        case kPieTitleFont: title_.style.font = font; break;
        case kPieTitle: title_.text = copiedText(fromParam<const char>(lParam)); break;
        case kPieTitleColour: title_.style.colour = colour; break;
        case kPieSubtitleFont: subtitle_.style.font = font; break;
        case kPieSubtitle: subtitle_.text = copiedText(fromParam<const char>(lParam)); break;
        case kPieSubtitleColour: subtitle_.style.colour = colour; break;
    }
    return CGraph::OnGraphCommand(message, wParam, lParam);
}

}  // namespace graph
