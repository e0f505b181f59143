/*
 * Paints the two kinds of button face from a description of their state, without changing that
 * state. drawPictureButton sets up font and colours, paints the background, chooses the picture
 * and leaves the arrangement to the function for the layout. drawOptionButton paints a mark with a
 * caption beside it. Both work on a saved device context, so that their settings do not leak out
 * to the caller.
 */
#include "dentry/widgets/button_face.h"

#include <algorithm>

#include "dentry/services.h"
#include "dentry/widgets/table_look.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"

using namespace platform;

namespace dentry {
namespace {

constexpr int kMargin = 4;
constexpr int kGap = 5;  // between a picture and its caption
constexpr SIZE kCorner{6, 6};
constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP;

// The bitmap still belongs to the button's pictures and may be null when there is none.
struct Artwork {
    HBITMAP bitmap;
    Shade shade = Shade::Normal;
};

// A picture made for the disabled state is shown as it is; without one, the usual picture is drawn
// in the disabled shade. A pressed button that has no down picture keeps the up picture.
Artwork chooseArtwork(const ButtonFace& face, const ButtonPictures& pictures) {
    if (!face.enabled && pictures.disabled) return {pictures.disabled};
    return {face.pressed && pictures.down ? pictures.down : pictures.up,
            face.enabled ? Shade::Normal : Shade::Disabled};
}

// The picture's own size, made smaller if need be to fit the room.
SIZE fitted(HBITMAP bitmap, SIZE room) {
    SIZE size = bitmapSize(bitmap);
    // The second step works on the result of the first, so the proportions hold. A 64 by 32
    // picture in a room of 20 by 16 becomes 32 by 16 and then 20 by 10. A smaller picture is not
    // enlarged.
    if (size.cy > room.cy) size = {MulDiv(size.cx, room.cy, size.cy), room.cy};
    if (size.cx > room.cx) size = {room.cx, MulDiv(size.cy, room.cx, size.cx)};
    return size;
}

RECT centred(SIZE size, const RECT& within) {
    // A width of 20 between 10 and 50 starts at 10 + (40 - 20) / 2 = 20. Something larger than the
    // room sticks out on both sides.
    return RECT{0, 0, size.cx, size.cy}.moved(within.left + (within.width() - size.cx) / 2,
                                              within.top + (within.height() - size.cy) / 2);
}

void drawPlate(HDC dc, const RECT& area, COLORREF fill, COLORREF edge, bool rounded) {
    const Owned brush(CreateSolidBrush(fill));
    const Owned pen(CreatePen(PS_SOLID, 1, edge));
    // Declared after the brush and the pen, so that these selections end before the objects they
    // use are deleted.
    const Selected filling(dc, brush);
    const Selected outlining(dc, pen);
    RoundRect(dc, area, rounded ? kCorner : SIZE{});
}

void drawBackground(HDC dc, const ButtonFace& face, bool flat, bool rounded) {
    const COLORREF accent = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF plain = blend(GetSysColor(COLOR_BTNFACE), kWhite, face.enabled ? 65 : 25);
    const bool lit = face.enabled && face.underMouse;
    // A flat button at rest paints no background, and what lies beneath it shows through.
    if (flat && !face.pressed && !lit && !face.focused) return;

    // Pressed goes before under the mouse when both hold.
    const COLORREF fill = blend(plain, accent, face.pressed ? 22 : lit ? 9 : 0);
    COLORREF edge = flat ? blend(plain, accent, 35) : blend(GetSysColor(COLOR_BTNSHADOW), kBlack, 8);
    // Focus and pressing replace either of the edge colours chosen above.
    if (face.focused || face.pressed) edge = blend(plain, accent, 75);
    drawPlate(dc, face.area, fill, edge, rounded || flat);
}

void drawTall(HDC dc, const ButtonFace& face, const Artwork& artwork, bool sunken) {
    const RECT inside = face.area.inflated(-kMargin, -kMargin / 2);
    // Measured with the font already selected in dc. An empty caption takes no height, which
    // leaves the whole room to the picture.
    const int captionHeight = face.caption.empty() ? 0 : measureText(dc, face.caption, 0, kCaptionFormat).cy;
    const SIZE size = fitted(artwork.bitmap, {inside.width(), inside.height() - captionHeight});
    // The gap shrinks to whatever is left over, so picture, gap and caption stay within the
    // inside. With 46 of height, a caption of 13 and a picture of 24, it is min(2, 9) = 2, and the
    // block of 39 is centred.
    const int gap = std::min(kGap / 2, inside.height() - captionHeight - size.cy);
    const RECT both = centred({inside.width(), size.cy + gap + captionHeight}, inside);
    const RECT picture = centred(size, {both.left, both.top, both.right, both.top + size.cy});

    // The plate has to be painted before the picture, which lies on top of it.
    if (sunken && artwork.bitmap) {
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        drawPlate(dc, picture.inflated(kMargin, 1), blend(shadow, kWhite, 70), shadow, true);
    }
    drawBitmap(dc, picture, artwork.bitmap, artwork.shade);
    DrawText(dc, face.caption, {both.left, both.bottom - captionHeight, both.right, both.bottom},
             kCaptionFormat | DT_CENTER);
}

void drawWide(HDC dc, const ButtonFace& face, const Artwork& artwork) {
    const RECT inside = face.area.inflated(-kMargin, -kMargin);
    const int captionWidth = measureText(dc, face.caption, 0, kCaptionFormat).cx;
    const SIZE size = fitted(artwork.bitmap, {inside.width(), inside.height()});
    // The gap counts only when there is something on both sides of it.
    const int gap = artwork.bitmap && captionWidth > 0 ? kGap : 0;
    // Caption and picture are centred as one block, the caption at its left end and the picture at
    // its right. A caption of 40 and a picture of 16 make a block of 61.
    const RECT both = centred({captionWidth + gap + size.cx, inside.height()}, inside);

    DrawText(dc, face.caption, both.moved(0, 1), kCaptionFormat);
    drawBitmap(dc, centred(size, {both.right - size.cx, both.top, both.right, both.bottom}), artwork.bitmap,
               artwork.shade);
}

void drawSmall(HDC dc, const ButtonFace& face, const Artwork& artwork) {
    const RECT inside = face.area.inflated(-kMargin, -kMargin);
    if (artwork.bitmap) {
        drawBitmap(dc, centred(fitted(artwork.bitmap, {inside.width(), inside.height()}), inside), artwork.bitmap,
                   artwork.shade);
    } else {
        // Without a picture the caption may use the full area, margins included.
        DrawText(dc, face.caption, face.area, kCaptionFormat | DT_CENTER);
    }
}

}  // namespace

void drawPictureButton(HDC dc, const ButtonFace& face, const ButtonPictures& pictures, ButtonLayout layout,
                       bool rounded, bool sunken) {
    const SavedDC saved(dc);
    // The font must be selected before the layout functions run, since they measure the caption
    // with it.
    SelectObject(dc, layout == ButtonLayout::Small  ? HBUTTONFONT
                     : layout == ButtonLayout::Wide ? HFIELDFONT
                                                    : HCHILDFONT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(face.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));

    // Only a tall button with an up picture is flat; the others show their plate at rest as well.
    drawBackground(dc, face, layout == ButtonLayout::Tall && pictures.up, rounded);
    const Artwork artwork = chooseArtwork(face, pictures);
    switch (layout) {
        case ButtonLayout::Tall: return drawTall(dc, face, artwork, sunken);
        case ButtonLayout::Wide: return drawWide(dc, face, artwork);
        case ButtonLayout::Small: return drawSmall(dc, face, artwork);
    }
}

void drawOptionButton(HDC dc, const ButtonFace& face, const ButtonPictures& pictures, COLORREF text,
                      COLORREF background) {
    const SavedDC saved(dc);
    FillRect(dc, face.area, background);

    // An option's first picture is the one for "chosen".
    const HBITMAP mark = face.pressed ? pictures.up : pictures.down;
    const SIZE size = fitted(mark, {face.area.width(), face.area.height()});
    RECT caption = face.area;
    caption.left += size.cx + kGap;
    // The mark's box is measured from 0, 0, so the face's area has to start there.
    drawBitmap(dc, centred(size, {0, 0, size.cx, face.area.bottom}), mark);

    SelectObject(dc, HCHILDFONT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    DrawText(dc, face.caption, caption, kCaptionFormat);
}

}  // namespace dentry
