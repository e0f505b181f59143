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

    HWND window;
    DWORD flags = 0;

    void draw(HDC dc, const Fills& fills, Medium medium);
    virtual LRESULT OnGraphCommand(UINT message, WPARAM wParam, LPARAM lParam);

    // Points are in the client area. Where a graph takes no mouse, it goes to the windows beneath.
    virtual bool HitTest(POINT) const { return false; }
    virtual void OnDoubleClick(POINT) const {}

protected:
    virtual void Paint(HDC dc, SIZE size, const Fills& fills, Medium medium) = 0;

private:
    COLORREF background_ = kLightGrey;
};

// Null when the flags name no kind.
std::shared_ptr<CGraph> makeGraph(DWORD flags, const GraphDescription& description, HFONT font);

// Tells the window that holds a graph's or legend's parent of a double click.
void notifyHolder(HWND sender, Message message, int index);

}  // namespace graph
