/*
 * Makes and frees device contexts and reads or changes their settings. Settings are reached
 * through contextOf, so a stale handle leads to a context that draws nowhere instead of to a
 * failure. They live in the State part of a Context, which SaveDC stacks and RestoreDC puts back.
 * Origins and extents are only stored here; the clip functions depend on Context's conversions to
 * apply them.
 */
#include "platform/draw/dc.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/draw/context.h"

namespace platform {

using namespace drawing;

namespace {

// What a memory context holds until it is given a bitmap.
HBITMAP placeholderBitmap() {
    static const HBITMAP bitmap = Bitmaps::instance().addPermanent(Picture::blank({1, 1}, 1.0));
    return bitmap;
}

// A zero in either argument leaves both extents alone, since the window extent is a divisor; the
// unchanged extent is then also the previous one.
SIZE setExtent(SIZE& extent, int cx, int cy) {
    return cx == 0 || cy == 0 ? extent : std::exchange(extent, {cx, cy});
}

// With no clip set, a finite square from -2^28 to 2^28 stands for everywhere, so there is a region
// to intersect and its edges stay well within int.
QRegion currentClip(const Context& context) {
    constexpr int kFar = 1 << 29;
    return context.clip.value_or(QRegion(-kFar / 2, -kFar / 2, kFar, kFar));
}

}  // namespace

HDC createImageDC(ImageTarget target) {
    auto context = newContext(screenFacts());
    context->target = std::move(target);
    return Contexts::instance().add(std::move(context));
}

HDC CreateDisplayIC() {
    return createImageDC({});
}

HDC CreateCompatibleDC(HDC like) {
    auto context = newContext(contextOf(like).facts);
    // Holding a bitmap is what lets SelectObject accept another one for this context.
    context->bitmap = {placeholderBitmap(), Bitmaps::instance().find(placeholderBitmap())};
    return Contexts::instance().add(std::move(context));
}

bool DeleteDC(HDC dc) {
    return Contexts::instance().remove(dc);
}

int GetDeviceCaps(HDC dc, DeviceCapability which) {
    // An inch is 254 tenths of a millimetre: 960 units at 96 to the inch give 960 * 254 / 960 =
    // 254 mm.
    constexpr int kTenthMillimetresPerInch = 254;
    const DeviceFacts& facts = contextOf(dc).facts;
    switch (which) {
        case HORZSIZE: return MulDiv(facts.printable.width(), kTenthMillimetresPerInch, facts.dotsPerInch * 10);
        case VERTSIZE: return MulDiv(facts.printable.height(), kTenthMillimetresPerInch, facts.dotsPerInch * 10);
        case HORZRES: return facts.printable.width();
        case VERTRES: return facts.printable.height();
        case LOGPIXELSX:
        case LOGPIXELSY: return facts.dotsPerInch;
        case NUMCOLORS: return facts.colours;
        case PHYSICALWIDTH: return facts.sheet.width();
        case PHYSICALHEIGHT: return facts.sheet.height();
        case PHYSICALOFFSETX: return facts.printable.x();
        case PHYSICALOFFSETY: return facts.printable.y();
    }
    return 0;
}

int MulDiv(int value, int multiplier, int divisor) {
    if (divisor == 0) return 0;
    const std::int64_t product = std::int64_t{value} * multiplier;
    const std::int64_t by = std::abs(std::int64_t{divisor});
    // Rounds the magnitude and adds the sign last, so halves go away from zero: -7 * 1 / 2 gives
    // (7 + 1) / 2 = 4, then -4.
    const std::int64_t size =
        std::min<std::int64_t>((std::abs(product) + by / 2) / by, std::numeric_limits<int>::max());
    return static_cast<int>((product < 0) != (divisor < 0) ? -size : size);
}

int SaveDC(HDC dc) {
    Context& context = contextOf(dc);
    // Copies the State part alone. The copy shares ownership of the selected objects, so they
    // outlive a DeleteObject made before the restore.
    context.saved.push_back(static_cast<const State&>(context));
    return static_cast<int>(context.saved.size());
}

bool RestoreDC(HDC dc, int level) {
    Context& context = contextOf(dc);
    const int depth = static_cast<int>(context.saved.size());
    // With three states saved, level -1 and level 3 both mean index 2; level 0 becomes -1 and is
    // refused.
    const int index = level < 0 ? depth + level : level - 1;
    if (index < 0 || index >= depth) return false;
    static_cast<State&>(context) = context.saved[index];
    // Drops the restored state and those saved after it; the copy above must come first.
    context.saved.resize(index);
    return true;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    return std::exchange(contextOf(dc).textColour, colour);
}

COLORREF GetTextColor(HDC dc) {
    return contextOf(dc).textColour;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    return std::exchange(contextOf(dc).backColour, colour);
}

COLORREF GetBkColor(HDC dc) {
    return contextOf(dc).backColour;
}

BackgroundMode SetBkMode(HDC dc, BackgroundMode mode) {
    return std::exchange(contextOf(dc).backMode, mode);
}

MappingMode SetMapMode(HDC dc, MappingMode mode) {
    Context& context = contextOf(dc);
    if (mode == MM_TEXT) context.windowExtent = context.viewportExtent = {1, 1};
    return std::exchange(context.mapping, mode);
}

SIZE SetWindowExt(HDC dc, int cx, int cy) {
    return setExtent(contextOf(dc).windowExtent, cx, cy);
}

SIZE SetViewportExt(HDC dc, int cx, int cy) {
    return setExtent(contextOf(dc).viewportExtent, cx, cy);
}

POINT SetWindowOrg(HDC dc, int x, int y) {
    return std::exchange(contextOf(dc).windowOrigin, {x, y});
}

POINT SetViewportOrg(HDC dc, int x, int y) {
    return std::exchange(contextOf(dc).viewportOrigin, {x, y});
}

POINT GetViewportOrg(HDC dc) {
    return contextOf(dc).viewportOrigin;
}

void IntersectClipRect(HDC dc, const RECT& area) {
    Context& context = contextOf(dc);
    // Kept in device units, so later mapping changes don't move it. Intersecting can only shrink
    // the clip.
    context.clip = currentClip(context) & context.toDevice(area);
}

RECT GetClipBox(HDC dc) {
    const Context& context = contextOf(dc);
    const RECT box = fromQRect(context.visible().boundingRect());
    // An axis may be turned round, so the corners are sorted after conversion: at a vertical scale
    // of -1, 0 to 100 becomes 0 to -100.
    const POINT a = context.toLogical({box.left, box.top});
    const POINT b = context.toLogical({box.right, box.bottom});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool RectVisible(HDC dc, const RECT& area) {
    const Context& context = contextOf(dc);
    return context.visible().intersects(context.toDevice(area));
}

}  // namespace platform
