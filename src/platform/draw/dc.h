// Device contexts: what they can do, and the colours, modes, mapping and clip that drawing obeys.
//
// A unit of the screen is 1/96 inch, however many pixels that is. Contexts on windows come from the window layer.
#pragma once

#include "platform/base/types.h"

namespace platform {

// A context that measures as the screen does and draws nowhere.
HDC CreateDisplayIC();

// A memory context that measures as `like` does (the screen, for no handle) and draws on the bitmap selected into it.
HDC CreateCompatibleDC(HDC like);

bool DeleteDC(HDC dc);

enum DeviceCapability {
    HORZSIZE,  // the printable area in millimetres
    VERTSIZE,
    HORZRES,  // the same in device units
    VERTRES,
    LOGPIXELSX,
    LOGPIXELSY,
    NUMCOLORS,
    PHYSICALWIDTH,  // the whole sheet in device units
    PHYSICALHEIGHT,
    PHYSICALOFFSETX,  // where the printable area begins on the sheet
    PHYSICALOFFSETY,
};

// No handle stands for the screen.
int GetDeviceCaps(HDC dc, DeviceCapability which);

// value * multiplier / divisor, rounded to nearest and kept within range; 0 for a divisor of 0.
int MulDiv(int value, int multiplier, int divisor);

// Remembers the selections, colours, modes, mapping and clip; gives the level to restore.
int SaveDC(HDC dc);
// A negative level counts back from the latest.
bool RestoreDC(HDC dc, int level = -1);

// Puts the context back as it was when the scope ends.
class SavedDC {
public:
    explicit SavedDC(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;
    ~SavedDC() { RestoreDC(dc_, level_); }

private:
    HDC dc_;
    int level_;
};

enum BackgroundMode { TRANSPARENT = 1, OPAQUE };
enum MappingMode { MM_TEXT, MM_ISOTROPIC, MM_ANISOTROPIC };

// The setters give the previous value.
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
BackgroundMode SetBkMode(HDC dc, BackgroundMode mode);

// device = (logical - window origin) * viewport extent / window extent + viewport origin.
// The extents count only outside MM_TEXT, and an extent of 0 is ignored.
MappingMode SetMapMode(HDC dc, MappingMode mode);
SIZE SetWindowExt(HDC dc, int cx, int cy);
SIZE SetViewportExt(HDC dc, int cx, int cy);
POINT SetWindowOrg(HDC dc, int x, int y);
POINT SetViewportOrg(HDC dc, int x, int y);
POINT GetViewportOrg(HDC dc);

// Clips are given in logical units, and last until RestoreDC.
void IntersectClipRect(HDC dc, const RECT& area);
RECT GetClipBox(HDC dc);
bool RectVisible(HDC dc, const RECT& area);

}  // namespace platform
