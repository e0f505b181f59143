/*
 * Keeps the data and look of one axis graph, changes them as messages arrive, and paints the whole
 * from them. OnGraphCommand handles scrolling itself, offers each other message except the scroll
 * query to setData and setLook, and passes it on to CGraph. Paint reads the same two members:
 * drawFrame draws the surroundings and returns the plot, on which bars, high-low ranges or lines
 * are then drawn. A sender has to set options and counts before labels and values, because these
 * are copied by the counts in force.
 */
#include "graph/axis_graph.h"

#include "graph/series.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"

using namespace platform;

namespace graph {

// Titles are copied as text, while one font handle serves all labels and captions until a message
// replaces it.
CAxisGraph::CAxisGraph(AxisKind kind, const GraphDescription& description, HFONT font)
    : kind_(kind),
      data_(description),
      look_{.bottomLabels = {font},
            .sideLabels = {font},
            .categoryTitle = {copiedText(description.categoryTitle), {font}},
            .valueTitle = {copiedText(description.valueTitle), {font}},
            .title = {copiedText(description.title), {font}},
            .subtitle = {copiedText(description.subtitle), {font}}} {}

// Works on a copy of the look, so the white plot background for the clipboard doesn't carry over
// to the next painting on screen.
void CAxisGraph::Paint(HDC dc, SIZE size, const Fills& fills, Medium medium) {
    FrameLook look = look_;
    if (medium == Medium::Clipboard) look.plotColour = kWhite;
    const Plot plot = drawFrame(dc, size, kind_, data_, look);
    // Without an interval there is no scale to place values on, so only the frame appears.
    if (plot.intervals == 0) return;

    if (kind_ != AxisKind::Lines) return drawBars(dc, plot, data_, fills);
    // Reached for AxisKind::Lines alone; with bars the high-low option has no effect here.
    if (data_.has(kAxisHighLow)) return DrawHighLow(dc, plot, data_, fills, rangeColour_);
    drawLines(dc, plot, data_, fills);
}

LRESULT CAxisGraph::OnGraphCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kAxisGetScrollState) return static_cast<LRESULT>(data_.scrollState());
    if (message == kAxisScrollBack || message == kAxisScrollForward) {
        // The low word of wParam is the number of categories to move, and 0 counts as 1, so a
        // plain scroll message still moves. AxisData::scrollBy stops at either end.
        const int categories = std::max<int>(static_cast<WORD>(wParam), 1);
        data_.scrollBy(message == kAxisScrollBack ? -categories : categories);
        UpdateWindow(window);
    }
    // Both ignore messages they don't know, so they can be called one after the other without
    // sorting the message first.
    setData(message, lParam);
    setLook(message, lParam);
    return CGraph::OnGraphCommand(message, wParam, lParam);
}

void CAxisGraph::setData(UINT message, LPARAM value) {
    // Counts and scale values come from the low word and range from 0 to 65535; options use the
    // whole value, and labels and values use it as a pointer.
    const int number = LOWORD(value);
    switch (message) {
        case kAxisOptions: data_.options = static_cast<DWORD>(value); break;
        case kAxisMinimum: data_.scale.minimum = number; break;
        case kAxisMaximum: data_.scale.maximum = number; break;
        case kAxisStep: data_.scale.step = number; break;
        case kAxisCategoryCount: data_.categoryCount = number; break;
        case kAxisVisibleCategories: data_.visibleCategories = number; break;
        // Takes effect with the next kAxisValues, since the subtraction is done while values are
        // copied. The same holds for the subtract option.
        case kAxisBaseSeries: data_.baseSeries = number; break;
        // Also resets the count to include the base series, until setValues takes it out again.
        case kAxisSeriesCount: data_.setSeriesCount(number); break;
        case kAxisCategoryLabels: data_.setLabels(fromParam<const char>(value)); break;
        case kAxisValues: data_.setValues(fromParam<std::int32_t>(value)); break;
    }
}

void CAxisGraph::setLook(UINT message, LPARAM value) {
    const auto colour = static_cast<COLORREF>(value);
    const HFONT font = HFONT::from(value);
    // A lambda, so that the value is read as a pointer only by the messages that carry text; for a
    // colour or a font it would not point to characters.
    const auto text = [&] { return copiedText(fromParam<const char>(value)); };
    switch (message) {
        case kAxisLabelFont: look_.bottomLabels.font = look_.sideLabels.font = font; break;
        case kAxisBottomLabelColour: look_.bottomLabels.colour = colour; break;
        case kAxisSideLabelColour: look_.sideLabels.colour = colour; break;
        case kAxisLineColour: look_.axisColour = colour; break;
        case kAxisGridColour: look_.gridColour = colour; break;
        case kAxisPlotColour: look_.plotColour = colour; break;
        case kAxisRangeColour: rangeColour_ = colour; break;
        case kAxisCaptionFont: look_.categoryTitle.style.font = look_.valueTitle.style.font = font; break;
        case kAxisCaptionColour: look_.categoryTitle.style.colour = look_.valueTitle.style.colour = colour; break;
        case kAxisCategoryTitle: look_.categoryTitle.text = text(); break;
        case kAxisValueTitle: look_.valueTitle.text = text(); break;
        case kAxisTitle: look_.title.text = text(); break;
        case kAxisTitleFont: look_.title.style.font = font; break;
        case kAxisTitleColour: look_.title.style.colour = colour; break;
        case kAxisSubtitle: look_.subtitle.text = text(); break;
        case kAxisSubtitleFont: look_.subtitle.style.font = font; break;
        case kAxisSubtitleColour: look_.subtitle.style.colour = colour; break;
    }
}

}  // namespace graph
