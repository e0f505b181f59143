// The sizes and font that all windows share.
#pragma once

#include "platform/draw/colours.h"

namespace platform {

// A captioned window is its client area, SM_CXFRAME on all four sides, SM_CYCAPTION and any SM_CYMENU.
enum SystemMetric {
    SM_CXSCREEN,
    SM_CYSCREEN,
    SM_CXFULLSCREEN,
    SM_CYFULLSCREEN,
    SM_CXBORDER,
    SM_CYBORDER,
    SM_CXFRAME,
    SM_CYFRAME,
    SM_CXDLGFRAME,
    SM_CYDLGFRAME,
    SM_CYCAPTION,
    SM_CYMENU,
    SM_CXSIZE,
    SM_CYSIZE,
    SM_CXVSCROLL,
    SM_CYVSCROLL,
    SM_CXHSCROLL,
    SM_CYHSCROLL,
    SM_CXICON,
    SM_CYICON,
    SM_CXMINTRACK,
    SM_CYMINTRACK,
    SM_DEBUG,
};
int GetSystemMetrics(SystemMetric metric);

// The font of every dialog, and of any control that has been given no other. Shared: never deleted.
HFONT GetDialogFont();
constexpr int kDialogFontPixels = 13;

// Four dialog units across are `cx` pixels, and eight down are `cy`.
constexpr SIZE GetDialogBaseUnits() {
    return {7, 16};
}

// What the check for room finds: always enough.
constexpr DWORD GetFreeSpace() {
    return 64 << 20;
}
// The percentage of window handles still free.
int GetFreeSystemResources();

}  // namespace platform
