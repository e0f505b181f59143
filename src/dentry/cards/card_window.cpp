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
#include "platform/window/input.h"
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

// A dialog's card stands in a frame of its own: a strip along its top to drag it by, with a close box at its left.
constexpr int kStripHeight = 12;
constexpr RECT kCloseBox{1, 1, 13, 12};
constexpr int kCloseBarInset = 3;
constexpr int kCloseBarHeight = 3;
constexpr COLORREF kCloseBoxGrey = RGB(192, 192, 192);
constexpr int kFramed = 1 + kStripHeight + 1;  // the border and the strip with its line beneath, above the body

constexpr int kCardPoints = 8;
constexpr int kPointsPerInch = 72;

// Every card is set in one type.
HFONT cardFont() {
    static const Owned<HFONT> font(CreateFontIndirect(
        {.lfHeight = -(GetDeviceCaps({}, LOGPIXELSY) * kCardPoints / kPointsPerInch), .lfFaceName = "Arial"}));
    return font;
}

// In the card's own window.
struct Face {
    RECT body;
    std::optional<POINT> tip;  // a control's or a toolbar button's card points at it
    bool ofDialog = false;
    bool closing = false;  // the close box is held down with the mouse over it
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

void writeText(HDC dc, const Face& face, std::string_view text) {
    RECT box = face.body.inflated(-kPadding.cx, -kPadding.cy);
    box.right = box.left + kTextWidth;
    const Selected font(dc, cardFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawText(dc, text, box, kTextFormat | DT_NOCLIP);
}

void paintCard(HDC dc, const Face& face, std::string_view text) {
    const Owned outline(CreatePen(PS_SOLID, 1, kOutline));
    const Owned paper(CreateSolidBrush(kPaper));
    const Selected pen(dc, outline);
    const Selected brush(dc, paper);
    RoundRect(dc, face.body, kCorner);
    if (face.tip) paintPointer(dc, face.body, *face.tip);

    writeText(dc, face, text);
}

// A bar across the middle of a grey box, raised by a black edge and a white line, as on a window's menu box. Held
// down, the box shows in the opposite colours.
void paintCloseBox(HDC dc, bool pressed) {
    const auto ink = [pressed](COLORREF colour) { return pressed ? colour ^ kWhite : colour; };
    const RECT box = kCloseBox;
    FillRect(dc, box, ink(kCloseBoxGrey));
    FillRect(dc, {box.right, box.top, box.right + 1, box.bottom}, GetSysColor(COLOR_WINDOWFRAME));
    const int top = box.top + (box.height() - kCloseBarHeight) / 2;
    const RECT bar{box.left + kCloseBarInset, top, box.right - kCloseBarInset, top + kCloseBarHeight};
    FillRect(dc, bar, ink(RGB(128, 128, 128)));
    FillRect(dc, bar.moved(-1, -1), ink(kBlack));
    FillRect(dc, {bar.left, bar.top, bar.right - 2, bar.top + 1}, ink(kWhite));
}

// The strip takes the caption's colour while the card is the active window, which, shown without activation and
// taking none at a click, it never is: the dialog beside it keeps the keyboard.
void paintFrame(HWND card, HDC dc, const Face& face) {
    const RECT whole = GetClientRect(card);
    FrameRect(dc, whole, kBlack);
    const RECT strip{kCloseBox.right + 1, 1, whole.right - 1, 1 + kStripHeight};
    FillRect(dc, strip, GetSysColor(GetActiveWindow() == card ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    FillRect(dc, {1, kFramed - 1, whole.right - 1, kFramed}, kBlack);
    paintCloseBox(dc, face.closing);
}

void paintDialogCard(HWND card, HDC dc, const Face& face, std::string_view text) {
    FillRect(dc, GetClientRect(card), kPaper);
    paintFrame(card, dc, face);
    writeText(dc, face, text);
}

void paint(HWND window, HDC dc) {
    const auto face = GetWindowData<Face>(window);
    if (!face) return;
    if (face->ofDialog) return paintDialogCard(window, dc, *face, GetWindowText(window));
    paintCard(dc, *face, GetWindowText(window));
}

bool onCloseBox(LPARAM lParam) {
    return kCloseBox.contains(pointFromParam(lParam));
}

// The strip drags the card; the close box closes it when the button is let go over it.
LRESULT hitTest(HWND card, LPARAM lParam) {
    const POINT at = ScreenToClient(card, pointFromParam(lParam));
    if (kCloseBox.contains(at)) return HTCLIENT;
    return at.y >= 0 && at.y < kFramed - 1 ? HTCAPTION : HTCLIENT;
}

void trackCloseBox(HWND card, UINT message, LPARAM lParam) {
    const auto face = GetWindowData<Face>(card);
    if (!face || !face->ofDialog) return;
    const bool over = onCloseBox(lParam);
    if (message == WM_LBUTTONDOWN && over) SetCapture(card);
    if (GetCapture() != card) return;
    if (message == WM_LBUTTONUP) ReleaseCapture();
    const bool pressed = message != WM_LBUTTONUP && over;
    if (std::exchange(face->closing, pressed) != pressed) paint(card, ClientDC(card));
    if (message == WM_LBUTTONUP && over) PostMessage(card, WM_CLOSE);
}

HWND createPopup(std::string_view text, DWORD style, const RECT& place, HWND owner) {
    return CreateWindow(
        {kCardClass, text, WS_POPUP | style, place.left, place.top, place.width(), place.height(), owner});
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
        case WM_NCHITTEST: return hitTest(card, lParam);
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP: trackCloseBox(card, message, lParam); return 0;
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
    const SIZE size{words.cx + 2 * kPadding.cx, words.cy + 2 * kPadding.cy + (ofDialog ? kFramed : 0)};
    return PlaceQCard(target, size, roomAround(subject), ofDialog ? CardAlignment::Flush : CardAlignment::OffCorner,
                      inSight);
}

HWND showCardWindow(CardKind kind, std::string_view text, HWND subject, const RECT& target, const InSight& inSight) {
    const bool ofDialog = kind == CardKind::Dialog;
    const auto place = placeCard(kind, text, subject, target, inSight);
    if (!place) return {};

    const POINT tip = place->tip;
    const RECT whole = ofDialog ? place->body : enclosing(place->body, {tip.x, tip.y, tip.x + 1, tip.y + 1});
    // Other cards let the mouse through to what they cover.
    const HWND card = createPopup(text, ofDialog ? 0 : WS_DISABLED, whole, subject);
    Face face{place->body.moved(-whole.left, -whole.top)};
    if (ofDialog) {
        face.ofDialog = true;
        face.body.top += kFramed;
    } else {
        face.tip = POINT{tip.x - whole.left, tip.y - whole.top};
    }
    SetWindowData(card, std::make_shared<Face>(face));

    paint(card, ClientDC(card));
    cutWindowToPicture(card);
    ShowWindow(card, SW_SHOWNA);
    return card;
}

}  // namespace dentry
