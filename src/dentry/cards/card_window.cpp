#include "dentry/cards/card_window.h"

#include <algorithm>

#include "dentry/cards/cards.h"
#include "dentry/cards/placement.h"
#include "dentry/services.h"
#include "dentry/widgets/pictures.h"
#include "platform/controls/button.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"

using namespace platform;

namespace dentry {
namespace {

// A pale cream rather than a strong yellow, so that a card reads as a note beside the work and not as a warning.
constexpr COLORREF kPaper = RGB(255, 252, 232);
constexpr COLORREF kOutline = RGB(196, 190, 160);
constexpr SIZE kCorner{8, 8};
constexpr SIZE kPadding{10, 7};
constexpr int kTextWidth = 230;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;
constexpr int kCloseBox = 18;
constexpr int kCloseBoxMargin = 5;
constexpr int kCrossMargin = 5;

constexpr int kCardPoints = 8;
constexpr int kPointsPerInch = 72;

// Every card is set in one type.
HFONT cardFont() {
    static const Owned<HFONT> font(CreateFontIndirect(
        {.lfHeight = -(GetDeviceCaps({}, LOGPIXELSY) * kCardPoints / kPointsPerInch), .lfFaceName = "Arial"}));
    return font;
}

// In the card's own window. A window of the class that has none is a close box.
struct Face {
    RECT body;
    std::optional<POINT> tip;
};

RECT enclosing(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void paintPointer(HDC dc, const RECT& body, POINT tip) {
    const POINT foot{std::clamp(tip.x, body.left, body.right - 1), std::clamp(tip.y, body.top, body.bottom - 1)};
    const SIZE half = foot.x == tip.x ? SIZE{kCardPointerLength, 0} : SIZE{0, kCardPointerLength};
    const POINT corners[] = {{foot.x - half.cx, foot.y - half.cy}, tip, {foot.x + half.cx, foot.y + half.cy}};
    {
        const Owned paperPen(CreatePen(PS_SOLID, 1, kPaper));
        const Selected pen(dc, paperPen);
        Polygon(dc, corners);
    }
    Polyline(dc, corners);
}

void paintCard(HDC dc, const Face& face, std::string_view text) {
    const Owned outline(CreatePen(PS_SOLID, 1, kOutline));
    const Owned paper(CreateSolidBrush(kPaper));
    const Selected pen(dc, outline);
    const Selected brush(dc, paper);
    RoundRect(dc, face.body, kCorner);
    if (face.tip) paintPointer(dc, face.body, *face.tip);

    RECT box = face.body.inflated(-kPadding.cx, -kPadding.cy);
    box.right = box.left + kTextWidth;
    const Selected font(dc, cardFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawText(dc, text, box, kTextFormat | DT_NOCLIP);
}

void paintCloseBox(HDC dc, const RECT& box) {
    FillRect(dc, box, kPaper);
    const Owned grey(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_GRAYTEXT)));
    const Selected pen(dc, grey);
    const RECT cross = box.inflated(-kCrossMargin, -kCrossMargin);
    drawLine(dc, {cross.left, cross.top}, {cross.right, cross.bottom});
    drawLine(dc, {cross.left, cross.bottom - 1}, {cross.right, cross.top - 1});
}

void paint(HWND window, HDC dc) {
    if (const auto face = GetWindowData<Face>(window)) return paintCard(dc, *face, GetWindowText(window));
    paintCloseBox(dc, GetClientRect(window));
}

HWND createPopup(std::string_view text, DWORD style, const RECT& place, HWND owner) {
    return CreateWindow(
        {kCardClass, text, WS_POPUP | style, place.left, place.top, place.width(), place.height(), owner});
}

// The card itself lets the mouse through, so its close box is a window of its own. The dialog's card has no caption
// strip to drag it by: like every card, it goes at a click and lets the click through to what it covered, so it is
// never in the way.
void addCloseBox(HWND card, const RECT& body) {
    const RECT box{body.right - kCloseBox, body.top, body.right, body.top + kCloseBox};
    ShowWindow(createPopup({}, 0, box.moved(-kCloseBoxMargin, kCloseBoxMargin), card), SW_SHOWNA);
}

SIZE measureHint(std::string_view text) {
    const ClientDC dc;
    const Selected font(dc, cardFont());
    return measureText(dc, text, kTextWidth, kTextFormat);
}

// Cards stay over our own windows, and on the screen however far the windows have been moved off it.
RECT roomAround(HWND subject) {
    RECT room = GetWindowRect(subject);
    for (HWND outer = subject; outer; outer = GetParent(outer)) room = enclosing(room, GetWindowRect(outer));
    return {std::max(room.left, 0), std::max(room.top, 0), std::min(room.right, GetSystemMetrics(SM_CXSCREEN)),
            std::min(room.bottom, GetSystemMetrics(SM_CYSCREEN))};
}

}  // namespace

LRESULT __QCARDWNDPROC(HWND card, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(card, PaintScope(card).dc()); return 0;
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_LBUTTONUP: return SendMessage(GetParent(card), WM_CLOSE);
        case WM_CLOSE: dialogCardClosed(card); return 0;
        default: return DefWindowProc(card, message, wParam, lParam);
    }
}

// A box that frames others is covered but for the band along its top, where its caption stands.
RECT captionBand(HWND box) {
    const ClientDC dc;
    const HFONT own = HFONT::from(SendMessage(box, WM_GETFONT));
    const Selected font(dc, own ? own : GetDialogFont());
    RECT band = GetWindowRect(box);
    band.bottom = band.top + GetTextMetrics(dc).tmHeight;
    return band;
}

InSight controlsInSight(HWND dialog, HWND explained) {
    InSight inSight;
    for (const HWND control : childWindows(dialog)) {
        const bool frames = isOfClass(control, "Button") && (GetWindowStyle(control) & BS_TYPEMASK) == BS_GROUPBOX;
        if (control == explained || !IsWindowVisible(control)) continue;
        if (frames) {
            if (!GetWindowText(control).empty()) inSight.controls.push_back(captionBand(control));
            continue;
        }
        const bool picture = isOfClass(control, kSketchPadClass) || isOfClass(control, kPictureClass);
        (picture ? inSight.pictures : inSight.controls).push_back(GetWindowRect(control));
    }
    return inSight;
}

std::optional<CardPlace> placeCard(CardKind kind, std::string_view text, HWND subject, const RECT& target,
                                   const InSight& inSight) {
    const bool ofDialog = kind == CardKind::Dialog;
    const SIZE words = measureHint(text);
    const SIZE size{words.cx + 2 * kPadding.cx + (ofDialog ? kCloseBox : 0), words.cy + 2 * kPadding.cy};
    return PlaceQCard(target, size, roomAround(subject), ofDialog ? CardAlignment::Flush : CardAlignment::OffCorner,
                      inSight);
}

HWND showCardWindow(CardKind kind, std::string_view text, HWND subject, const RECT& target, const InSight& inSight) {
    const bool ofDialog = kind == CardKind::Dialog;
    const auto place = placeCard(kind, text, subject, target, inSight);
    if (!place) return {};

    const POINT tip = place->tip;
    const RECT whole = ofDialog ? place->body : enclosing(place->body, {tip.x, tip.y, tip.x + 1, tip.y + 1});
    const HWND card = createPopup(text, WS_DISABLED, whole, subject);
    Face face{place->body.moved(-whole.left, -whole.top)};
    if (!ofDialog) face.tip = POINT{tip.x - whole.left, tip.y - whole.top};
    SetWindowData(card, std::make_shared<Face>(face));

    paint(card, ClientDC(card));
    cutWindowToPicture(card);
    ShowWindow(card, SW_SHOWNA);
    if (ofDialog) addCloseBox(card, place->body);
    return card;
}

}  // namespace dentry
