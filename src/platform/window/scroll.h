// Scroll bars: a window's own (WS_HSCROLL, WS_VSCROLL) and controls of the class "ScrollBar".
#pragma once

#include <limits>

#include "platform/base/types.h"

namespace platform {

enum ScrollBarKind { SB_HORZ, SB_VERT, SB_CTL };

constexpr DWORD SBS_HORZ = 0, SBS_VERT = 1;

// What WM_HSCROLL and WM_VSCROLL ask for. The thumb stays where it was until SetScrollPos moves it.
constexpr UINT SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5,
               SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8;

// Where a scroll bar's request takes a view that is now at `position`. The caller keeps it within range.
constexpr int positionAfter(WPARAM request, int thumb, int position, int line, int page) {
    switch (request) {
        case SB_LINEUP: return position - line;
        case SB_LINEDOWN: return position + line;
        case SB_PAGEUP: return position - page;
        case SB_PAGEDOWN: return position + page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: return thumb;
        case SB_TOP: return 0;
        case SB_BOTTOM: return std::numeric_limits<int>::max();
        default: return position;
    }
}

struct ScrollRange {
    int min = 0;
    int max = 0;  // the last position that the thumb can take
};

// An empty range hides a window's own bar, and greys a control.
void SetScrollRange(HWND window, ScrollBarKind bar, int min, int max);
ScrollRange GetScrollRange(HWND window, ScrollBarKind bar);
// How many positions are in view at once, which gives the thumb its length.
void SetScrollPage(HWND window, ScrollBarKind bar, int page);
int SetScrollPos(HWND window, ScrollBarKind bar, int position);  // answers the position before
int GetScrollPos(HWND window, ScrollBarKind bar);
void ShowScrollBar(HWND window, ScrollBarKind bar, bool show);

}  // namespace platform
