// What every kind of graph has in common. A graph's window owns it.
#pragma once

#include <memory>

#include "graph/palette.h"
#include "platform/draw/colours.h"

namespace graph {

// What is drawn for the clipboard has white backgrounds, and a legend then shows all its rows.
enum class Medium { Screen, Clipboard };

class CGraph {
public:
    virtual ~CGraph() = default;

    platform::HWND window;
    platform::DWORD flags = 0;

    void draw(platform::HDC dc, const Fills& fills, Medium medium);
    virtual platform::LRESULT OnGraphCommand(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);

    // Points are in the client area. Where a graph takes no mouse, it goes to the windows beneath.
    virtual bool HitTest(platform::POINT) const { return false; }
    virtual void OnDoubleClick(platform::POINT) const {}

protected:
    virtual void Paint(platform::HDC dc, platform::SIZE size, const Fills& fills, Medium medium) = 0;

private:
    platform::COLORREF background_ = platform::kLightGrey;
};

// Null when the flags name no kind.
std::shared_ptr<CGraph> makeGraph(platform::DWORD flags, const GraphDescription& description, platform::HFONT font);

// Tells the window that holds a graph's or legend's parent of a double click.
void notifyHolder(platform::HWND sender, Message message, int index);

}  // namespace graph
