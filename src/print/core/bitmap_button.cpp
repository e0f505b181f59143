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
constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP;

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

// Flat until the mouse is over it, as the buttons of the program's own toolbar are, rather than framed and bevelled:
// the print view's buttons then look like every other toolbar's.
void drawFace(const DRAWITEMSTRUCT& item) {
    constexpr COLORREF kHover = RGB(250, 251, 252), kPushed = RGB(218, 222, 228);
    constexpr SIZE kCorner{8, 8};
    FillRect(item.hDC, item.rcItem, GetSysColor(COLOR_BTNFACE));
    if ((item.itemState & ODS_DISABLED) || !(item.itemState & (ODS_SELECTED | ODS_HOTLIGHT | ODS_FOCUS))) return;
    const Owned pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    const Owned brush(CreateSolidBrush(item.itemState & ODS_SELECTED ? kPushed : kHover));
    SelectObject(item.hDC, pen);
    SelectObject(item.hDC, brush);
    RoundRect(item.hDC, item.rcItem.inflated(-1, -1), kCorner);
}

RECT centred(SIZE size, const RECT& within) {
    return RECT{0, 0, size.cx, size.cy}.moved(within.left + (within.width() - size.cx) / 2,
                                              within.top + (within.height() - size.cy) / 2);
}

void draw(const BitmapButton& self, const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const SavedDC saved(dc);
    drawFace(item);
    const bool pushed = item.itemState & ODS_SELECTED;
    const bool greyed = item.itemState & ODS_DISABLED;
    const HBITMAP picture = greyed && self.disabled  ? self.disabled
                            : pushed && self.pressed ? self.pressed
                                                     : self.normal;
    const SIZE size = bitmapSize(picture);
    SelectObject(dc, library().smallFont);

    RECT pictureRoom = item.rcItem.inflated(-kInset, -kInset).moved(pushed, pushed);
    RECT captionRoom = pictureRoom;
    if (picture && (self.layout & kSideLayout)) {
        captionRoom.right = pictureRoom.left = pictureRoom.right - size.cx;
    } else if (picture && !(self.layout & kPictureOnly)) {
        pictureRoom.bottom = captionRoom.top = captionRoom.bottom - GetTextMetrics(dc).tmHeight - kInset;
    }
    // The artwork's ground is transparent, so it shows the face colour with no flood fill.
    drawBitmap(dc, centred(size, pictureRoom), picture, greyed && !self.disabled ? Shade::Disabled : Shade::Normal);
    if (picture && self.layout == kPictureOnly) return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(greyed ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawText(dc, self.caption, captionRoom, kCaptionFormat);
}

LRESULT BITMAPBUTTONWNDPROC(HWND wrapper, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return create(wrapper, *fromParam<CREATESTRUCT>(lParam)) ? 0 : -1;
    const auto self = GetWindowData<BitmapButton>(wrapper);
    if (!self) return DefWindowProc(wrapper, message, wParam, lParam);
    if (message >= BM_GETCHECK && message <= BM_CLICK) return SendMessage(self->button, message, wParam, lParam);
    switch (message) {
        case WM_SIZE: MoveWindow(self->button, GetClientRect(wrapper)); return 0;
        // A caption's mnemonic needs nothing here: the dialog's keyboard clicks the button, which sends the command.
        case WM_SETFOCUS: SetFocus(self->button); return 0;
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
