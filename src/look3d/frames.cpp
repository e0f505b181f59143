// The sunken frames around fields, lists and combo boxes, the statics drawn as sunken frames, and etched group boxes.
#include "controls/box3d.h"
#include "look3d/look3d.h"
#include "look3d/styled.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

using namespace platform;

namespace look3d {

namespace {

constexpr int kCaptionIndent = 7;
constexpr int kCaptionPadding = 2;  // grey on either side of a group box's caption, so that no line touches it

using controls::BoxStyle;

void drawBox(HDC dc, const RECT& box, BoxStyle style) {
    const Objects& objects = library().objects;
    // It fails only where its pen cannot be chosen, and then nothing can be drawn; the next paint draws it again.
    (void)controls::DRAW3DBOXINDIRECT(dc, box, 1, style, objects.white, objects.grey);
}

// The ring of pixels just outside a field, in its parent's client area.
RECT ringAround(HWND target) {
    const RECT place = rectInParent(target);
    return {place.left - 1, place.top - 1, place.right, place.bottom};
}

bool isUnframedEdit(const Styled& styled) {
    return styled.kind == Kind::Edit && GetWindowStyle(styled.window) & kUnframedEdit;
}

// Every window here behaves as if it clipped its siblings, so the frame always stays within the client area.
void paintFrame(HWND window) {
    const PaintScope paint(window);
    const RECT client = GetClientRect(window);
    drawBox(paint.dc(), {0, 0, client.right - 1, client.bottom - 1}, BoxStyle::Sunken);
}

void paintGroupBox(HWND window) {
    const PaintScope paint(window);
    const HDC dc = paint.dc();
    const Selected font(dc, fontOf(window));
    const std::string caption = GetWindowText(window);
    const SIZE text = caption.empty() ? SIZE{} : measureText(dc, caption, 0, DT_SINGLELINE);
    const RECT client = GetClientRect(window);
    drawBox(dc, {0, text.cy / 2, client.right - 1, client.bottom - 1}, BoxStyle::Etched);
    if (caption.empty()) return;

    const RECT place{kCaptionIndent, 0, kCaptionIndent + text.cx, text.cy};
    FillRect(dc, place.inflated(kCaptionPadding, 0), library().objects.lightGreyBrush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, IsWindowEnabled(window) ? kBlack : kDisabledText);
    DrawText(dc, caption, place, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOCLIP);
}

}  // namespace

void drawSunkenFrame(HDC dc, HWND target) {
    drawBox(dc, ringAround(target), BoxStyle::Sunken);
}

LRESULT fieldProc(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            if (!isUnframedEdit(styled)) {
                const ClientDC dc(GetParent(styled.frameTarget));
                drawSunkenFrame(dc, styled.frameTarget);
            }
            break;
        case WM_ENABLE: return passOnAndRepaint(styled, message, wParam, lParam);
        case WM_SHOWWINDOW:
            // A field's picture covers only the field, so the parent draws its frame again, or draws it away.
            InvalidateRect(GetParent(styled.frameTarget), ringAround(styled.frameTarget).inflated(1, 1));
            break;
    }
    return passOn(styled, message, wParam, lParam);
}

LRESULT frameProc(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return passOn(styled, message, wParam, lParam);
    paintFrame(styled.window);
    return 1;
}

LRESULT groupBoxProc(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return passOn(styled, message, wParam, lParam);
    paintGroupBox(styled.window);
    return 1;
}

}  // namespace look3d
