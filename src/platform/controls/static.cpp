/*
 * Draws a control that only shows something, and answers the few messages it needs itself, leaving
 * the rest to DefWindowProc. On WM_PAINT the low bits of the style choose between a shape, an icon
 * and text. The icon is kept as a window property, written on STM_SETICON and read back at each
 * paint.
 */
#include "platform/controls/static.h"

#include "platform/controls/stock.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/dialog.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

namespace platform::core {

namespace {

constexpr std::string_view kIconProperty = "icon";
constexpr int kBorderedTextInset = 4;

void paintText(const Window& w, QPainter& painter, QRect area) {
    const DWORD type = w.style & SS_TYPEMASK;
    // With a font 16 high the limit is 30: a label 29 high is one centred line, one 30 high starts
    // at the top and may wrap.
    const bool oneLine = area.height() < 2 * painter.fontMetrics().height() - 2;
    int flags = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    flags |= Qt::TextExpandTabs | (oneLine ? Qt::AlignVCenter : Qt::AlignTop);
    if (!oneLine && type <= SS_RIGHT) flags |= Qt::TextWordWrap;
    if (!w.has(SS_NOPREFIX)) flags |= Qt::TextShowMnemonic;
    if (w.has(WS_BORDER)) area.adjust(kBorderedTextInset, 0, -kBorderedTextInset, 0);
    // A "\r\n" in the text must break the line once, so only the '\n' is kept.
    painter.drawText(area, flags, toQString(w.text).remove('\r'));
}

void paint(Window& w) {
    const DWORD type = w.style & SS_TYPEMASK;
    const bool isShape = type >= SS_BLACKRECT && type <= SS_WHITEFRAME;
    ControlPainter painter(w, isShape ? ControlColours{} : askColours(w.handle, CTLCOLOR_STATIC));
    const QRect area = toQRect(GetClientRect(w.handle));

    if (isShape) {
        constexpr SystemColour kShades[] = {COLOR_WINDOWFRAME, COLOR_BTNSHADOW, COLOR_WINDOW};
        // Frames follow rectangles in the same order of shades: SS_GRAYFRAME gives (8 - 4) % 3 =
        // 1, as SS_GRAYRECT does.
        const QColor shade = toQColor(GetSysColor(kShades[(type - SS_BLACKRECT) % std::size(kShades)]));
        // Clipping away the inside leaves a border one pixel wide for the fill.
        if (type >= SS_BLACKFRAME) painter.setClipRegion(QRegion(area) - area.adjusted(1, 1, -1, -1));
        painter.fillRect(area, shade);
    } else if (type == SS_ICON) {
        qtIcon(HICON::from(GetProp(w.handle, kIconProperty))).paint(&painter, area);
    } else {
        paintText(w, painter, area);
    }
}

}  // namespace

LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_PAINT: paint(*find(window)); return 0;
        case STM_SETICON: SetProp(window, kIconProperty, static_cast<LPARAM>(wParam)); [[fallthrough]];
        case WM_SETTEXT: InvalidateRect(window); break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace platform::core
