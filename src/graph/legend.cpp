/*
 * Keeps the rows of text and fill that explain a graph, and draws them in a window of their own or
 * into another DC, such as the clipboard's. Messages change the stored state through command, and
 * Relayout then gives the window a matching size and place. The item count and the number of
 * visible rows together decide whether there is a scroll bar, and a change of either fits the bar
 * anew and returns to the first row.
 */
#include "graph/legend.h"

#include <algorithm>
#include <utility>

#include "graph/arrangement.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/scroll.h"
#include "platform/window/window.h"

using namespace platform;

namespace graph {
namespace {

constexpr int kGap = 5;
constexpr int kSwatch = 10;
// 5 + 10 + 5 = 20 pixels from the left edge.
constexpr int kTextLeft = kGap + kSwatch + kGap;
constexpr int kScrollBarWidth = 18;
constexpr int kScrollBarId = 100;

void drawSwatch(HDC dc, int top, Fill fill) {
    const RECT swatch{kGap, top, kGap + kSwatch, top + kSwatch};
    // Drawn before the swatch, which covers all of this frame but its right and bottom edges;
    // those remain as a shadow.
    FrameRect(dc, swatch.moved(1, 1), kDarkGrey);
    const Owned brush(createBrush(fill));
    // Declared after the brush, so that it is deselected before the brush is deleted.
    const Selected inside(dc, brush);
    const Selected outline(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, swatch);
}

}  // namespace

CLegend::CLegend(const LegendDescription& description, HFONT font)
    : host_(description.host),
      text_{font},
      position_(description.position),
      flags_(description.flags),
      itemCount_(std::max(description.itemCount, 0)),
      visibleRows_(description.visibleRows) {
    // Runs in the body because it reads itemCount_, which must be set by then.
    setRows(description.itemTexts);
}

bool CLegend::create(HWND view, HINSTANCE instance) {
    view_ = view;
    window_ = CreateWindow({.lpszClass = kLegendClass,
                            .style = WS_CHILD | WS_CLIPCHILDREN | WS_BORDER,
                            .hwndParent = host_ ? host_ : view,
                            .hInstance = instance});
    if (window_) fitScrollBar();
    // Fails too when the rows need a scroll bar and it could not be made.
    return window_ && scrolls() == static_cast<bool>(scrollBar_);
}

// Builds the rows afresh, so colours and hatches set by earlier messages are lost and each row
// gets the default colour of its place.
void CLegend::setRows(const char* texts) {
    rows_.clear();
    for (std::string& text : copiedTexts(texts, itemCount_))
        rows_.push_back({std::move(text), {defaultColour(static_cast<int>(rows_.size()))}});
}

Fill CLegend::fillOf(int index) const {
    // A series or slice without a row still gets a solid fill from the palette.
    return index < std::ssize(rows_) ? rows_[index].fill : Fill{defaultColour(index)};
}

// Also goes back to the first row.
void CLegend::fitScrollBar() {
    firstRow_ = 0;
    if (!scrolls()) {
        // The member is emptied as the bar goes, so later tests of scrollBar_ see that there is
        // none.
        DestroyWindow(std::exchange(scrollBar_, {}));
        return;
    }
    if (!scrollBar_) {
        scrollBar_ = CreateWindow({.lpszClass = "SCROLLBAR",
                                   .style = WS_CHILD | WS_VISIBLE | SBS_VERT,
                                   .hwndParent = window_,
                                   .id = kScrollBarId});
    }
    // The last position still fills the legend: with 12 items and 5 visible rows it is 7, which
    // shows items 7 to 11.
    SetScrollRange(scrollBar_, SB_CTL, 0, itemCount_ - visibleRows_);
    SetScrollPage(scrollBar_, SB_CTL, visibleRows_);
    SetScrollPos(scrollBar_, SB_CTL, 0);
}

int CLegend::rowHeight(HDC dc) const {
    return std::max(text_.lineHeight(dc), kSwatch);
}

SIZE CLegend::size(Medium medium) const {
    // Sizes are also needed outside painting, so the text is measured with a DC obtained here.
    const ClientDC dc;
    int widest = 0;
    for (const Row& row : rows_) widest = std::max(widest, text_.measure(dc, row.text).cx);

    const bool scrolled = medium == Medium::Screen && scrolls();
    // There is a gap above each row and one below the last: 3 rows of height 16 take 3 * 21 + 5 =
    // 68 pixels, plus the borders. The clipboard has room for all items and none for a scroll bar.
    return {2 * GetSystemMetrics(SM_CXBORDER) + kTextLeft + widest + kGap + (scrolled ? kScrollBarWidth : 0),
            2 * GetSystemMetrics(SM_CYBORDER) + (rowHeight(dc) + kGap) * (scrolled ? visibleRows_ : itemCount_) + kGap};
}

void CLegend::Relayout() {
    const SIZE whole = size(Medium::Screen);
    MoveWindow(window_, host_ ? RECT{0, 0, whole.cx, whole.cy} : placeLegend(position_, whole, GetClientRect(view_)));
    // Read only after the move, since the bar is fitted to the new client area.
    const RECT client = GetClientRect(window_);
    MoveWindow(scrollBar_, {client.right - kScrollBarWidth, 0, client.right, client.bottom});
    InvalidateRect(window_);
}

void CLegend::draw(HDC dc, const RECT& area, Medium medium) const {
    const SavedDC saved(dc);
    FillRect(dc, area, medium == Medium::Clipboard ? kWhite : background_);
    // From here on, coordinates count from the corner of the area. The fill above has to come
    // first, as area is still in the old ones.
    SetViewportOrg(dc, area.left, area.top);
    SetBkMode(dc, TRANSPARENT);

    const int height = rowHeight(dc);
    int top = kGap;
    // Runs to the last row even when the legend scrolls; rows below the window's edge are clipped.
    for (int index = medium == Medium::Screen ? firstRow_ : 0; index < std::ssize(rows_);
         ++index, top += height + kGap) {
        drawSwatch(dc, top + (height - kSwatch) / 2, rows_[index].fill);
        text_.drawAround(dc, {kTextLeft, top + height / 2}, TA_LEFT, rows_[index].text);
    }
}

LRESULT CLegend::command(UINT message, WPARAM wParam, LPARAM lParam) {
    // Takes the changes meant for a row that does not exist, so the cases below need no check of
    // their own.
    Row absent;
    Row& row = wParam < rows_.size() ? rows_[wParam] : absent;
    switch (message) {
        case kLegendFont: text_.font = HFONT::from(lParam); break;
        case kLegendPosition: position_ = static_cast<LegendPosition>(LOWORD(lParam)); break;
        case kLegendBackground: background_ = static_cast<COLORREF>(lParam); break;
        case kLegendFlags: flags_ = static_cast<DWORD>(lParam); break;
        // Leaves rows_ as it is until new texts arrive, which are then read by this count.
        case kLegendItemCount: itemCount_ = std::max(LOWORD(lParam), 0); break;
        case kLegendItemTexts: setRows(fromParam<const char>(lParam)); break;
        case kLegendVisibleRows: visibleRows_ = LOWORD(lParam); break;
        case kLegendGetScrollBar: return toParam(scrollBar_);
        case kLegendRowText: row.text = copiedText(fromParam<const char>(lParam)); break;
        case kLegendRowColour: row.fill.colour = static_cast<COLORREF>(lParam); break;
        case kLegendRowHatch: row.fill.hatch = LOWORD(lParam); break;
    }
    if (message == kLegendItemCount || message == kLegendVisibleRows) fitScrollBar();
    InvalidateRect(window_);
    return 0;
}

void CLegend::Scroll(WPARAM request, int thumb) {
    // Without scrolling, the upper bound below could be under 0, which std::clamp does not allow.
    if (!scrolls()) return;
    firstRow_ = std::clamp(positionAfter(request, thumb, firstRow_, 1, visibleRows_), 0, itemCount_ - visibleRows_);
    SetScrollPos(scrollBar_, SB_CTL, firstRow_);
    InvalidateRect(window_);
}

bool CLegend::HitTest(POINT point) const {
    // The strip under the scroll bar is not part of any row.
    return (flags_ & kLegendSelectable) && !(scrollBar_ && point.x > GetClientRect(window_).right - kScrollBarWidth);
}

// Below the last row, the index is the number of items.
void CLegend::OnDoubleClick(POINT point) const {
    if (!(flags_ & kLegendSelectable)) return;
    // The gap below a row counts as part of it: with rows of height 16, y = 50 gives 50 / 21 = 2,
    // and if row 3 is the first shown, the result is 5.
    const int row = firstRow_ + point.y / (rowHeight(ClientDC()) + kGap);
    notifyHolder(window_, kLegendDoubleClicked, std::min(row, itemCount_));
}

}  // namespace graph
