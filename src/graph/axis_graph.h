// A graph on axes: lines, high-low, bars or 3-D bars.
#pragma once

#include "graph/axis_frame.h"
#include "graph/graph_object.h"

namespace graph {

class CAxisGraph : public CGraph {
public:
    CAxisGraph(AxisKind kind, const GraphDescription& description, HFONT font);

    LRESULT OnGraphCommand(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc, SIZE size, const Fills& fills, Medium medium) override;
    void setData(UINT message, LPARAM value);
    void setLook(UINT message, LPARAM value);

    AxisKind kind_;
    AxisData data_;
    FrameLook look_;
    COLORREF rangeColour_ = RGB(0, 0, 255);
};

}  // namespace graph
