#include "print/core/bitmap_button.h"

#include "common/windows.h"
#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/owner_draw.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "print/core/library.h"

using namespace platform;

namespace print {
namespace {

constexpr int kInset = 4;
constexpr int kPictureTop = 9;  // in a button with its caption below the picture
constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_NOCLIP;

// The control wraps a push button, which it draws, and speaks for it to its own parent.
struct BitmapButton {
    HWND button;
    std::string caption;
    DWORD layout = 0;
    Owned<HBITMAP> normal;
    Owned<HBITMAP> pressed;
    Owned<HBITMAP> disabled;
};

bool create(HWND wrapper, const CREATESTRUCT& description) {
    std::vector<std::string_view> parts = split(description.lpszName, ',');
    parts.resize(4);
    const auto self = std::make_shared<BitmapButton>();
    self->caption = parts[0];
    self->layout = description.style & (kSideLayout | kPictureOnly);
    if (!common::IsLowResolutionScreen() || (description.style & kKeepOnSmallScreen)) {
        self->normal.reset(LoadBitmap(library().module, parts[1]));
        self->pressed.reset(LoadBitmap(library().module, parts[2]));
        self->disabled.reset(LoadBitmap(library().module, parts[3]));
    } else if (!(self->layout & kPictureOnly)) {
        self->layout |= kSideLayout;  // a caption alone stands in the middle
    }
    SetWindowData(wrapper, self);
    self->button = CreateWindow({.lpszClass = "Button",
                                 .lpszName = self->caption,
                                 .style = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_OWNERDRAW,
                                 .cx = description.cx,
                                 .cy = description.cy,
                                 .hwndParent = wrapper,
                                 .id = description.id});
    return static_cast<bool>(self->button);
}

struct Colours {
    COLORREF face;
    COLORREF shadow;
};

// A small screen shows its grey darker.
Colours colours() {
    if (common::IsLowResolutionScreen()) return {RGB(128, 128, 128), RGB(65, 65, 65)};
    return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW)};
}

void fillLine(HDC dc, POINT from, SIZE length, COLORREF colour) {
    FillRect(dc, {from.x, from.y, from.x + length.cx, from.y + length.cy}, colour);
}

// A black edge; inside it a second one, black while the button has the focus; then a bevel two pixels deep, raised,
// or sunk at the top and left while the button is held down.
void drawFrame(HDC dc, const RECT& whole, const Colours& colours, UINT state) {
    const bool pressed = state & ODS_SELECTED;
    FrameRect(dc, whole, kBlack);
    FrameRect(dc, whole.inflated(-1, -1), state & ODS_FOCUS ? kBlack : colours.face);
    for (int depth = 0; depth < 2; ++depth) {
        const RECT edge = whole.inflated(-2 - depth, -2 - depth);
        const COLORREF lit = pressed ? (depth == 0 ? kBlack : colours.shadow) : kWhite;
        fillLine(dc, {edge.left, edge.top}, {edge.width(), 1}, lit);
        fillLine(dc, {edge.left, edge.top}, {1, edge.height()}, lit);
        if (pressed) continue;
        fillLine(dc, {edge.left, edge.bottom - 1}, {edge.width(), 1}, colours.shadow);
        fillLine(dc, {edge.right - 1, edge.top}, {1, edge.height()}, colours.shadow);
    }
}

// The letter after the "&" is underlined. A greyed caption is written in grey on the face.
void drawCaption(HDC dc, std::string_view caption, POINT at, const Colours& colours, bool greyed) {
    const SIZE size = measureText(dc, caption, 0, kCaptionFormat);
    SetBkMode(dc, greyed ? TRANSPARENT : OPAQUE);
    SetBkColor(dc, colours.face);
    SetTextColor(dc, GetSysColor(greyed ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawText(dc, caption, {at.x, at.y, at.x + size.cx, at.y + size.cy}, kCaptionFormat);
}

RECT placed(SIZE size, int left, int top) {
    return RECT{0, 0, size.cx, size.cy}.moved(left, top);
}

void draw(const BitmapButton& self, const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const SavedDC saved(dc);
    const Colours colours = print::colours();
    const RECT whole = item.rcItem;
    const bool pushed = item.itemState & ODS_SELECTED;
    const bool greyed = item.itemState & ODS_DISABLED;
    const HBITMAP picture = greyed && self.disabled  ? self.disabled
                            : pushed && self.pressed ? self.pressed
                                                     : self.normal;
    SelectObject(dc, library().smallFont);
    FillRect(dc, whole, colours.face);

    const int shift = pushed ? 1 : 0;
    const SIZE size = bitmapSize(picture);
    const SIZE words = measureText(dc, self.caption, 0, kCaptionFormat);
    const bool side = self.layout & kSideLayout;
    RECT pictureAt, captionAt;
    if (self.layout & kPictureOnly) {
        pictureAt = placed(size, (whole.width() - size.cx) / 2, (whole.height() - size.cy) / 2);
        captionAt = placed(words, (whole.width() - words.cx) / 2, (whole.height() - words.cy) / 2);
    } else if (side) {
        pictureAt = placed(size, whole.width() - kInset - size.cx, (whole.height() - size.cy) / 2);
        captionAt = placed(words, std::max(kInset, (whole.width() - words.cx) / 2), (whole.height() - words.cy) / 2);
    } else {
        pictureAt = placed(size, (whole.width() - size.cx) / 2, kPictureTop);
        captionAt = placed(words, (whole.width() - words.cx) / 2, whole.height() - kInset - words.cy);
    }
    // The artwork's ground is transparent, so it shows the face colour with no flood fill. Without a picture of its
    // own for the disabled state, the normal one is greyed.
    drawBitmap(dc, pictureAt.moved(shift, shift), picture, greyed && !self.disabled ? Shade::Disabled : Shade::Normal);
    if (!picture || !(self.layout & kPictureOnly)) {
        drawCaption(dc, self.caption, {captionAt.left + shift, captionAt.top + shift}, colours, greyed);
    }
    if (side && item.itemState & ODS_FOCUS) {
        const RECT around = captionAt.moved(shift, shift);
        fillLine(dc, {around.right, around.top}, {1, around.height() + 1}, kBlack);
        fillLine(dc, {around.left, around.bottom}, {around.width(), 1}, kBlack);
    }
    drawFrame(dc, whole, colours, item.itemState);
}

// A caption's letter held down as the focus arrives, by the dialog's keyboard, gives the command at once and leaves
// the focus where it was.
void takeFocus(const BitmapButton& self, HWND wrapper, HWND previous) {
    const std::size_t mark = self.caption.find('&');
    const bool letterHeld = mark + 1 < self.caption.size() && isKeyDown(upperCase(self.caption[mark + 1]));
    if (!letterHeld) return (void)SetFocus(self.button);
    SendMessage(GetParent(wrapper), WM_COMMAND, GetDlgCtrlID(self.button), commandParam(self.button, BN_CLICKED));
    if (GetFocus() == wrapper) SetFocus(previous);
}

LRESULT BITMAPBUTTONWNDPROC(HWND wrapper, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return create(wrapper, *fromParam<CREATESTRUCT>(lParam)) ? 0 : -1;
    const auto self = GetWindowData<BitmapButton>(wrapper);
    if (!self) return DefWindowProc(wrapper, message, wParam, lParam);
    if (message >= BM_GETCHECK && message <= BM_CLICK) return SendMessage(self->button, message, wParam, lParam);
    switch (message) {
        case WM_SIZE: MoveWindow(self->button, GetClientRect(wrapper)); return 0;
        case WM_SETFOCUS: takeFocus(*self, wrapper, HWND::from(wParam)); return 0;
        case WM_ENABLE: EnableWindow(self->button, wParam); return 0;
        case WM_GETDLGCODE: return DLGC_BUTTON;
        case WM_COMMAND: return SendMessage(GetParent(wrapper), message, wParam, lParam);
        case WM_DRAWITEM: draw(*self, *fromParam<DRAWITEMSTRUCT>(lParam)); return true;
        default: return DefWindowProc(wrapper, message, wParam, lParam);
    }
}

}  // namespace

void registerBitmapButton() {
    RegisterClass({.style = CS_HREDRAW | CS_VREDRAW,
                   .lpfnWndProc = BITMAPBUTTONWNDPROC,
                   .hCursor = LoadCursor(IDC_ARROW),
                   .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                   .lpszClassName = std::string(kBitmapButtonClass)});
}

}  // namespace print
