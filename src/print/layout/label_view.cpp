// Sheets of labels: a grid with one record on each label.
#include <algorithm>

#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "print/layout/sheet_view.h"

using namespace platform;

namespace print {
namespace {

// Measures are in device pixels. The gap between neighbouring labels is full minus label, so full
// must not be smaller than label, which askGeometry enforces on what the user enters.
struct LabelGeometry {
    int across = 3;
    int down = 8;
    POINT sheetMargin;
    POINT labelMargin;  // inside each label
    SIZE label;
    SIZE full;      // from one label to the next
    int laser = 0;  // such labels have square corners
};

// Fills the sheet row by row, from left to right. Sizes, places and guides are all worked out from
// geometry_, so a change there moves the records and the drawn outlines together.
class TPrnLabel : public TPrnSheet {
public:
    // standard() asks the base class for margins, paper size and resolution, so it can run only
    // once TPrnSheet has been constructed.
    TPrnLabel(const LayoutRequest& request, std::string_view title)
        : TPrnSheet(request, title, layout::SpoolKind::Label), geometry_(standard()) {}

private:
    // Converts sixteenths of an inch to pixels, with a separate resolution for each direction.
    // Multiplying before dividing keeps the precision: at 600 dots per inch, 41 sixteenths give
    // 24600 / 16 = 1537, rounded down.
    SIZE sixteenths(int across, int down) const {
        return {across * GetDeviceCaps(dc(), LOGPIXELSX) / 16, down * GetDeviceCaps(dc(), LOGPIXELSY) / 16};
    }

    // As many labels of the standard size as the printable part of the paper holds whole, up to a sheet of 3 by 8.
    LabelGeometry standard() const {
        // across, down and laser are not named here and keep the defaults of the struct. The 3 and
        // 8 then serve as the upper limits in the two calls of fitting.
        LabelGeometry g{.sheetMargin = {unprintableMargins().left, unprintableMargins().top},
                        .labelMargin = {sixteenths(1, 1).cx, sixteenths(1, 1).cy},
                        .label = sixteenths(41, 23),
                        .full = sixteenths(43, 24)};
        const Margins margins = unprintableMargins();
        // Nothing is measured yet while there is no printer.
        const auto fitting = [](int room, int first, int each, int most) {
            if (each <= 0) return most;
            // The first label needs only its own size, and each further one a full step. With room
            // for 5000, labels of 1537 and steps of 1612, that is 1 + 3463 / 1612 = 3. Too little
            // room for even one label still gives 1, so the count never falls to 0.
            return std::clamp(room < first ? 1 : 1 + (room - first) / each, 1, most);
        };
        g.across = fitting(GetPhysicalPageWidth() - margins.right - g.sheetMargin.x, g.label.cx, g.full.cx, g.across);
        g.down = fitting(GetPhysicalPageHeight() - margins.bottom - g.sheetMargin.y, g.label.cy, g.full.cy, g.down);
        return g;
    }

    void resetGeometry() override { geometry_ = standard(); }
    // The counts and margins were worked out for the paper as it lies, so they do not carry over
    // to its other orientation.
    bool survivesTurning() const override { return false; }
    int recordsPerPage() const override { return geometry_.across * geometry_.down; }

    StoredGeometry storedGeometry() override {
        using enum StoredNumber::Unit;
        LabelGeometry& g = geometry_;
        return {.key = "LabelLayout",
                .numbers = {{&g.across, Count},
                            {&g.down, Count},
                            {&g.sheetMargin.x, Across},
                            {&g.sheetMargin.y, Down},
                            {&g.labelMargin.x, Across},
                            {&g.labelMargin.y, Down},
                            {&g.label.cx, Across},
                            {&g.label.cy, Down},
                            {&g.full.cx, Across},
                            {&g.full.cy, Down},
                            {&g.laser, Plain},
                            {&inCm_, Plain}}};
    }

    bool askGeometry() override {
        enum Id { SheetLeft = 103, SheetTop = 105, Width = 107, Tall = 109, FullWidth = 111, FullHeight = 113 };
        enum LabelId { Left = 119, Top = 121, Across = 123, Down = 125, Laser = 126 };
        using enum LayoutField::Kind;
        LabelGeometry& g = geometry_;
        // Worked out afresh each time, so the standard values follow the present paper and
        // resolution.
        const LabelGeometry s = standard();
        const LayoutGroup sheet{"&Label Dimensions",
                                {{SheetLeft, "Left Margin:", &g.sheetMargin.x, s.sheetMargin.x},
                                 {SheetTop, "Top Margin:", &g.sheetMargin.y, s.sheetMargin.y, Height},
                                 {Width, "Width:", &g.label.cx, s.label.cx},
                                 {Tall, "Height:", &g.label.cy, s.label.cy, Height},
                                 {FullWidth, "Full Width:", &g.full.cx, s.full.cx},
                                 {FullHeight, "Full Height:", &g.full.cy, s.full.cy, Height}}};
        const LayoutGroup labels{"L&abels",
                                 {{Left, "Left Margin:", &g.labelMargin.x, s.labelMargin.x},
                                  {Top, "Top Margin:", &g.labelMargin.y, s.labelMargin.y, Height},
                                  {Across, "Across:", &g.across, s.across, Count},
                                  {Down, "Down:", &g.down, s.down, Count},
                                  {Laser, "Laser Labels", &g.laser, s.laser, Flag}}};
        if (!askWith({sheet, labels})) return false;
        for (POINT* margin : {&g.sheetMargin, &g.labelMargin})
            *margin = {std::max(margin->x, 0), std::max(margin->y, 0)};
        // The label is raised to at least 1 before the step is compared with it, which leaves full
        // >= label >= 1 and keeps labels from overlapping. A step of 1400 with a label of 1500
        // becomes 1500, and the labels then touch.
        g.label = {std::max(g.label.cx, 1), std::max(g.label.cy, 1)};
        g.full = {std::max(g.full.cx, g.label.cx), std::max(g.full.cy, g.label.cy)};
        return true;
    }

    // The margin is taken off once in each direction, so the box reaches to the right and bottom
    // edges of the label: a width of 1537 with a margin of 37 leaves 1500.
    layout::LayoutPageBox recordBox() const override {
        const POINT margin = geometry_.labelMargin;
        return {margin.x, margin.y, geometry_.label.cx - margin.x, geometry_.label.cy - margin.y};
    }

    // Columns and rows count from 0. The place comes from full and the size from label, and a
    // column past the last one is allowed, which drawGuides uses.
    RECT labelAt(int column, int row) const {
        const LabelGeometry& g = geometry_;
        return RECT{0, 0, g.label.cx, g.label.cy}.moved(g.sheetMargin.x + column * g.full.cx,
                                                        g.sheetMargin.y + row * g.full.cy);
    }

    // With 3 labels across, slot 7 is column 1 of row 2.
    POINT placeOf(int slot) const override {
        const RECT label = labelAt(slot % geometry_.across, slot / geometry_.across);
        return {label.left + geometry_.labelMargin.x, label.top + geometry_.labelMargin.y};
    }

    void drawGuides(HDC paper) const override {
        constexpr int kMostDrawn = 100;  // in either direction: more could not be told apart
        const int columns = std::min(geometry_.across, kMostDrawn);
        const SIZE corner = geometry_.laser ? SIZE{} : sixteenths(2, 2);
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < std::min(geometry_.down, kMostDrawn); ++row)
                RoundRect(paper, labelAt(column, row), corner);
            // Halfway across the gap between this column and the next: edges at 1637 and 1712 give
            // 1674. The last column drawn gets no line, having no neighbour to be parted from.
            const int between = (labelAt(column, 0).right + labelAt(column + 1, 0).left) / 2;
            if (!geometry_.laser && column + 1 < columns)
                drawDottedLine(paper, {between, 0}, {between, GetPhysicalPageHeight()});
        }
    }

    LabelGeometry geometry_;
};

}  // namespace

Result PRINTLABEL(const LayoutRequest& request, std::string_view title) {
    // Every mode but Printer becomes Preview, so a request to save labels to a file opens the
    // preview instead.
    const OutputMode output = request.output == OutputMode::Printer ? OutputMode::Printer : OutputMode::Preview;
    return runLayoutView<TPrnLabel>(request, output, title);
}

}  // namespace print
