/*
 * Runs the picture controls and reads bitmap files. Two kinds of control keep a bitmap with their
 * window: one loads it at creation from a module, by the window's text, the other from the data
 * folder, again whenever its text is set. Both place it by the same style rules, and tell the
 * parent of double clicks and when they have painted. The grey box and the scroll picture keep no
 * state.
 */
#include "dentry/widgets/pictures.h"

#include "dentry/core/state.h"
#include "dentry/widgets/bitmap_file.h"
#include "dentry/widgets/procedures.h"
#include "dentry/widgets/table_look.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/shapes.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {
namespace {

constexpr int kShadowWidth = 10;

struct Picture {
    Owned<HBITMAP> bitmap;
};

HBITMAP bitmapOf(HWND window) {
    const auto picture = GetWindowData<Picture>(window);
    return picture ? picture->bitmap.get() : HBITMAP{};
}

// Takes over the bitmap. The Picture is replaced as a whole, so an empty handle clears the
// control.
void setBitmap(HWND window, HBITMAP bitmap) {
    SetWindowData(window, std::make_shared<Picture>(Picture{Owned(bitmap)}));
    InvalidateRect(window);
}

RECT placeOfBitmap(HWND window) {
    const RECT client = GetClientRect(window);
    const DWORD style = GetWindowStyle(window);
    if (style & kPictureStretch) return client;
    const SIZE size = bitmapSize(bitmapOf(window));
    const RECT place{0, 0, size.cx, size.cy};
    if (!(style & kPictureCentre)) return place;
    // A 40 by 20 bitmap in a 100 by 80 client area moves by 30 and 30. A larger one gets a
    // negative offset and is cropped on both sides.
    return place.moved((client.width() - size.cx) / 2, (client.height() - size.cy) / 2);
}

// 0, 1 and 2 for the left, middle and right buttons.
std::optional<int> doubleClickedButton(UINT message) {
    switch (message) {
        case WM_LBUTTONDBLCLK: return 0;
        case WM_MBUTTONDBLCLK: return 1;
        case WM_RBUTTONDBLCLK: return 2;
    }
    return {};
}

// Sent, not posted, so the parent can react before the window procedure returns. Callers have
// ended their PaintScope by then.
void announcePainted(HWND window) {
    SendMessage(GetParent(window), WM_COMMAND, GetDlgCtrlID(window));
}

void loadCompanyPicture(HWND window, std::string_view name) {
    const DEntryState* const state = stateOf(window);
    const std::string file = pathFromText(name) + ".bmp";
    // An empty name, or one that is not a bare file name, clears the picture instead of looking
    // outside the BITMAP folder.
    const bool inFolder = state && !name.empty() && isBareFileName(file);
    setBitmap(window,
              inFolder ? LoadBitmapFile(joinPath(joinPath(state->options.dataFolder, "BITMAP"), file)) : HBITMAP{});
}

void paintPictureFile(HWND window) {
    // Made even without a bitmap: this WM_PAINT never reaches DefWindowProc, so the area would
    // otherwise stay invalid and the message keep coming.
    const PaintScope scope(window);
    if (!bitmapOf(window)) return;
    const RECT place = placeOfBitmap(window);
    const RECT frame = place.inflated(1, 1);
    const COLORREF edge = GetSysColor(COLOR_BTNSHADOW);
    // Drawn before the picture, which then covers all but a strip at the right and bottom. A 40 by
    // 20 picture at 0, 0 has its frame from -1, -1 to 41, 21 and its shadow from 9, 9 to 51, 31.
    if (GetWindowStyle(window) & kPictureShadow) FillRect(scope.dc(), frame.moved(kShadowWidth, kShadowWidth), edge);
    drawBitmap(scope.dc(), place, bitmapOf(window));
    FrameRect(scope.dc(), frame, blend(edge, kBlack, 50));
}

void paintScrollPicture(HWND window) {
    const PaintScope scope(window);
    const RECT client = GetClientRect(window);
    const Owned up(LoadBitmap(OBM_UPARROW));
    const Owned down(LoadBitmap(OBM_DNARROW));
    FillRect(scope.dc(), client, GetSysColor(COLOR_SCROLLBAR));
    drawBitmap(scope.dc(), {0, 0, client.right, bitmapSize(up).cy}, up);
    drawBitmap(scope.dc(), {0, client.bottom - bitmapSize(down).cy, client.right, client.bottom}, down);
}

}  // namespace

int GETBITMAPWIDTH(HWND picture) {
    return bitmapSize(bitmapOf(picture)).cx;
}

int GETBITMAPHEIGHT(HWND picture) {
    return bitmapSize(bitmapOf(picture)).cy;
}

// The caller owns the result, which is empty when the file cannot be read or its bytes fail the
// check.
HBITMAP LoadBitmapFile(std::string_view path) {
    const WaitCursor wait;
    const auto bytes = readFile(path);
    return bytes && isSoundBitmapFile(*bytes) ? createBitmapFromBytes(*bytes) : HBITMAP{};
}

LRESULT PICTUREWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto button = doubleClickedButton(message)) {
        // Posted, so the parent handles it after this procedure has returned. The low word carries
        // the held keys, the high word kPictureDoubleClick plus 0, 1 or 2 for the button.
        PostMessage(GetParent(window), WM_COMMAND, GetDlgCtrlID(window),
                    MAKELPARAM(LOWORD(wParam), kPictureDoubleClick + *button));
        return 0;
    }
    switch (message) {
        case WM_CREATE:
            if (const DEntryState* const state = stateOf(window)) {
                setBitmap(window, LoadBitmap(state->bitmapModule, GetWindowText(window)));
            }
            return 0;
        case WM_PAINT:
            // With no bitmap, DefWindowProc takes the message and validates the area, and the
            // parent is not told.
            if (!bitmapOf(window)) break;
            drawBitmap(PaintScope(window).dc(), placeOfBitmap(window), bitmapOf(window));
            announcePainted(window);
            return 0;
        case WM_NCHITTEST:
            if (GetWindowStyle(window) & kPictureClickThrough) return HTTRANSPARENT;
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

LRESULT PICTUREFILEWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto button = doubleClickedButton(message)) {
        SendMessage(GetParent(window), kPictureFileDoubleClick + *button, GetDlgCtrlID(window), lParam);
        return 0;
    }
    switch (message) {
        case WM_CREATE: loadCompanyPicture(window, GetWindowText(window)); return 0;
        // Goes on to DefWindowProc, which stores the text, so that GetWindowText gives the new
        // name.
        case WM_SETTEXT: loadCompanyPicture(window, fromParam<const char>(lParam)); break;
        case WM_PAINT:
            paintPictureFile(window);
            announcePainted(window);
            return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// DefWindowProc fills the box with the class's background brush. HTTRANSPARENT leaves the mouse to
// the windows beneath.
LRESULT GRAYBOXWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_NCHITTEST ? HTTRANSPARENT : DefWindowProc(window, message, wParam, lParam);
}

LRESULT SCROLLWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST: return HTTRANSPARENT;
        // Reports the background as erased, since painting fills the whole client area and erasing
        // it first would only flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: paintScrollPicture(window); return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace dentry
