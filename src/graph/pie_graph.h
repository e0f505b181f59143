// A pie graph, flat or in three dimensions.
#pragma once

#include "graph/graph_object.h"
#include "graph/pie.h"
#include "graph/texts.h"

namespace graph {

class CPieGraph : public CGraph {
public:
    CPieGraph(PieKind kind, const GraphDescription& description, HFONT font);

    LRESULT OnGraphCommand(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool HitTest(POINT point) const override;
    void OnDoubleClick(POINT point) const override;

private:
    void Paint(HDC dc, SIZE size, const Fills& fills, Medium medium) override;
    void drawLabels(HDC dc) const;
    void setValues(const std::int32_t* values);
    std::vector<Slice> slices() const;
    bool has(DWORD option) const { return (options_ & option) != 0; }

    PieKind kind_;
    DWORD options_;
    int sliceCount_;
    std::vector<std::int32_t> values_;
    TextStyle labels_;
    COLORREF labelBackground_ = kWhite;
    Caption title_;
    Caption subtitle_;
    Disc disc_;  // as last drawn
};

}  // namespace graph
