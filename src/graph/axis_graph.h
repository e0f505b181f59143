// A graph on axes: lines, high-low, bars or 3-D bars.
#pragma once

#include "graph/axis_frame.h"
#include "graph/graph_object.h"

namespace graph {

class CAxisGraph : public CGraph {
public:
    // The kind is an argument of its own because the description has no field for it; makeGraph
    // derives it from the creation flags.
    CAxisGraph(AxisKind kind, const GraphDescription& description, platform::HFONT font);

    platform::LRESULT OnGraphCommand(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void Paint(platform::HDC dc, platform::SIZE size, const Fills& fills, Medium medium) override;
    void setData(platform::UINT message, platform::LPARAM value);
    void setLook(platform::UINT message, platform::LPARAM value);

    AxisKind kind_;
    AxisData data_;
    FrameLook look_;
    // Starts as blue here because GraphDescription has no field that could give it.
    platform::COLORREF rangeColour_ = platform::RGB(0, 0, 255);
};

}  // namespace graph
