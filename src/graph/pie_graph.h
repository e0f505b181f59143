// A pie graph, flat or in three dimensions.
#pragma once

#include "graph/graph_object.h"
#include "graph/pie.h"
#include "graph/texts.h"

namespace graph {

// Values and texts are copied from the caller, while fonts are kept as plain handles and so must
// outlive their use here.
class CPieGraph : public CGraph {
public:
    CPieGraph(PieKind kind, const GraphDescription& description, platform::HFONT font);

    platform::LRESULT OnGraphCommand(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool HitTest(platform::POINT point) const override;
    void OnDoubleClick(platform::POINT point) const override;

private:
    void Paint(platform::HDC dc, platform::SIZE size, const Fills& fills, Medium medium) override;
    void drawLabels(platform::HDC dc) const;
    void setValues(const std::int32_t* values);
    std::vector<Slice> slices() const;
    bool has(platform::DWORD option) const { return (options_ & option) != 0; }

    PieKind kind_;
    // Bits tested through has(), and replaced as a whole by kPieOptions.
    platform::DWORD options_;
    // Set apart from values_, so the two may disagree; slices() goes by the smaller.
    int sliceCount_;
    std::vector<std::int32_t> values_;
    TextStyle labels_;
    platform::COLORREF labelBackground_ = platform::kWhite;
    Caption title_;
    Caption subtitle_;
    Disc disc_;  // as last drawn
};

}  // namespace graph
