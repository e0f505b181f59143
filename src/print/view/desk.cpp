// The page on its desk: the print view's geometry, zoom, scrolling and painting.

#include <algorithm>

#include "common/windows.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "print/view/print_view.h"

using namespace platform;

namespace print {
namespace {

constexpr int kDeskMargin = 20;   // pixels
constexpr int kPageBorder = 1;    // pixels
constexpr int kShadowUnits = 20;  // printer units
constexpr int kScrollStep = 10;   // pixels
constexpr double kMostZoom = 4;
// Also the point at which pageFitsScreen gives in, which ends the halving in restoreZoom.
constexpr double kLeastZoom = 1.0 / 64;

// Judged by the weakest of the three parts: (255, 255, 225) counts as a colour, while (240, 240,
// 240) is too pale and the desk takes the system's colour instead.
bool setsOffWhite(COLORREF colour) {
    constexpr int kPalest = 225;
    return std::min({GetRValue(colour), GetGValue(colour), GetBValue(colour)}) <= kPalest;
}

// Three quarters of each part, rounded down: 200 becomes 150, and 112 when applied twice, as for
// the page's frame.
COLORREF darker(COLORREF colour) {
    const auto dim = [](int part) { return part * 3 / 4; };
    return RGB(dim(GetRValue(colour)), dim(GetGValue(colour)), dim(GetBValue(colour)));
}

}  // namespace

// Cuts off fractions, so converting to the screen and back with ScreenToPage may lose a little.
int TPrnView::PageToScreen(int units) const {
    return static_cast<int>(units * zoom_);
}

int TPrnView::ScreenToPage(int pixels) const {
    return static_cast<int>(pixels / zoom_);
}

SIZE TPrnView::drawnPageSize() const {
    return {PageToScreen(GetPhysicalPageWidth()) + 2 * kPageBorder,
            PageToScreen(GetPhysicalPageHeight()) + 2 * kPageBorder};
}

int TPrnView::shadowWidth() const {
    return PageToScreen(kShadowUnits);
}

SIZE TPrnView::deskSize() const {
    const int around = shadowWidth() + 2 * kDeskMargin;
    return {drawnPageSize().cx + around, drawnPageSize().cy + around};
}

// Inside the border. A page narrower than the window stands in the middle of it.
POINT TPrnView::pageCorner() const {
    // In a window 1000 wide, a desk of 800 leaves 200, and the page moves right by 100. A wider
    // desk leaves nothing, and the scroll position alone shifts the page.
    const int spare = std::max(GetClientRect(pageWindow_).width() - deskSize().cx, 0);
    return {kDeskMargin + kPageBorder + spare / 2 - across_.position, kDeskMargin + kPageBorder - down_.position};
}

int TPrnView::toolbarHeight() const {
    return toolbarHidden_ ? 0 : GetWindowRect(toolbarWindow_).height();
}

RECT TPrnView::GetClientArea() const {
    RECT area = GetClientRect(frameWindow());
    // In a window lower than its toolbar the area becomes empty instead of turning upside down.
    area.top = std::min(toolbarHeight(), area.bottom);
    return area;
}

bool TPrnView::pageFitsScreen() const {
    // Only the height counts. At the least zoom the answer is yes whatever the size, so that
    // zooming out comes to an end.
    return deskSize().cy < GetSystemMetrics(SM_CYFULLSCREEN) - toolbarHeight() || zoom_ <= kLeastZoom;
}

void TPrnView::restoreZoom() {
    zoom_ = leadingNumber(GetPrivateProfileString(appName(), "PZoom", ""));
    // Written as a negated range so that a value that is not a number fails it too. The zoom then
    // starts at 1 and is halved until the page fits.
    if (!(zoom_ >= kLeastZoom && zoom_ <= kMostZoom)) {
        zoom_ = 1;
        while (!pageFitsScreen()) zoom_ /= 2;
    }
    // The zoom stays the same here; the call is for the commands, the layout and the scroll bars
    // that setZoom brings up to date.
    setZoom(zoom_);
}

void TPrnView::setZoom(double zoom) {
    // Must run while zoom_ still holds the old value. Going from 1 to 2, a position of 120 becomes
    // 240, which keeps the same part of the page at the window's edge.
    for (ScrollAxis* axis : {&across_, &down_}) axis->position = static_cast<int>(axis->position * zoom / zoom_);
    zoom_ = zoom;
    enableCommand(cmd::ZoomIn, zoom_ < kMostZoom);
    // Asks pageFitsScreen, which reads zoom_, so the new zoom has to be set first.
    enableCommand(cmd::ZoomOut, !pageFitsScreen());
    RecalcLayout();
    OnSize();
}

bool TPrnView::ZoomIn() {
    if (zoom_ >= kMostZoom) return false;
    // A restored zoom need not be a power of two: 3 would double to 6 and is held at 4.
    setZoom(std::min(zoom_ * 2, kMostZoom));
    return true;
}

bool TPrnView::ZoomOut() {
    if (pageFitsScreen()) return false;
    setZoom(zoom_ / 2);
    return true;
}

void TPrnView::OnSize() {
    // Sizes may arrive before the page window has been created.
    if (!pageWindow_) return;
    MoveWindow(pageWindow_, GetClientArea(), false);
    // Twice, since each bar that appears takes room from the other direction.
    for (int pass = 0; pass < 2; ++pass) {
        down_.fit(pageWindow_, SB_VERT, deskSize().cy, GetClientRect(pageWindow_).height());
        across_.fit(pageWindow_, SB_HORZ, deskSize().cx, GetClientRect(pageWindow_).width());
    }
    InvalidateRect(pageWindow_);
}

void TPrnView::resetScrolling() {
    across_.position = down_.position = 0;
    OnSize();
}

void TPrnView::OnHScroll(UINT code, int thumb) {
    if (across_.scroll(pageWindow_, SB_HORZ, code, thumb, kScrollStep)) InvalidateRect(pageWindow_);
}

void TPrnView::OnVScroll(UINT code, int thumb) {
    if (down_.scroll(pageWindow_, SB_VERT, code, thumb, kScrollStep)) InvalidateRect(pageWindow_);
}

void TPrnView::OnGetMinMaxInfo(MINMAXINFO& limits) const {
    limits.ptMinTrackSize = {leastViewSize().x, leastViewSize().y + toolbarHeight()};
}

void TPrnView::repaintPage() const {
    // Erases and paints before returning, rather than when the message queue next runs dry.
    RedrawWindow(pageWindow_, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

HBRUSH TPrnView::GetPageBrush() const {
    return GetStockObject(WHITE_BRUSH);
}

void TPrnView::PaintDesk(HDC screen) const {
    const COLORREF desk = IsColourOn() && setsOffWhite(colour()) ? colour() : GetSysColor(COLOR_APPWORKSPACE);
    const SIZE size = drawnPageSize();
    const RECT page = RECT{0, 0, size.cx, size.cy}.moved(pageCorner().x - kPageBorder, pageCorner().y - kPageBorder);
    // Painted from back to front: desk, shadow, sheet, frame. The sheet covers all of the shadow
    // but the strip to the right and below.
    common::FillClientWithColour(pageWindow_, screen, desk);
    FillRect(screen, page.moved(shadowWidth(), shadowWidth()), darker(desk));
    FillRect(screen, page, GetPageBrush());
    FrameRect(screen, page, darker(darker(desk)));
}

void TPrnView::mapToPage(HDC screen) const {
    // Extents are whole numbers, so a large one keeps the zoom exact: at 1/64 the ratio is 1024 to
    // 65536. The mapping mode goes first, because extents are ignored in the fixed modes.
    constexpr int kExtent = 1 << 16;
    SetMapMode(screen, MM_ANISOTROPIC);
    SetWindowExt(screen, kExtent, kExtent);
    SetViewportExt(screen, PageToScreen(kExtent), PageToScreen(kExtent));
}

void TPrnView::PaintPage(HDC screen) {
    const SavedDC saved(screen);
    SelectObject(screen, GetStockObject(SYSTEM_FONT));
    SetBkMode(screen, TRANSPARENT);
    SetTextColor(screen, kBlack);
    mapToPage(screen);
    const POINT offset{GetPageOffsetX(), GetPageOffsetY()};
    // The origin is in pixels, hence the conversion; after this, DrawPage works in printer units
    // from the corner of the margins.
    SetViewportOrg(screen, pageCorner().x + PageToScreen(offset.x), pageCorner().y + PageToScreen(offset.y));
    // In logical units, so it relies on the mapping and origin above. The area ends at the sheet's
    // edge if the printable size would reach beyond it.
    IntersectClipRect(screen, {0, 0, std::min(GetPhysicalPageWidth() - offset.x, GetPageWidth()),
                               std::min(GetPhysicalPageHeight() - offset.y, GetPageHeight())});
    DrawPage(screen);
}

LRESULT TPrnView::onChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Returning true tells Windows that the background is done.
        case WM_ERASEBKGND: PaintDesk(HDC::from(wParam)); return true;
        // The temporary PaintScope lives until the end of this statement, so painting stays open
        // throughout PaintPage.
        case WM_PAINT: PaintPage(PaintScope(child).dc()); return 0;
        case WM_HSCROLL: OnHScroll(static_cast<UINT>(wParam), LOWORD(lParam)); return 0;
        case WM_VSCROLL: OnVScroll(static_cast<UINT>(wParam), LOWORD(lParam)); return 0;
        case WM_LBUTTONDBLCLK:
            // Reverses the mapping of PaintPage. At zoom 0.5, with the corner at 100 and an offset
            // of 300, a click at 350 is 500 units into the sheet and 200 into the printable area.
            OnDoubleClick({ScreenToPage(LOWORD(lParam) - pageCorner().x) - GetPageOffsetX(),
                           ScreenToPage(HIWORD(lParam) - pageCorner().y) - GetPageOffsetY()});
            return 0;
        default: return DefWindowProc(child, message, wParam, lParam);
    }
}

}  // namespace print
