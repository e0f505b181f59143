// Scroll bars: a window's own (WS_HSCROLL, WS_VSCROLL) and controls of the class "ScrollBar".
#pragma once

#include "platform/base/types.h"

namespace platform {

enum ScrollBarKind { SB_HORZ, SB_VERT, SB_CTL };

constexpr DWORD SBS_HORZ = 0, SBS_VERT = 1;

// What WM_HSCROLL and WM_VSCROLL ask for. The thumb stays where it was until SetScrollPos moves it.
constexpr UINT SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5,
               SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8;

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
