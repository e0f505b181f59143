/*
 * Makes pens and brushes, hands out the stock objects, and selects and deletes what contexts draw
 * with. Objects live in one table per kind and are named by handles. Selecting stores both the
 * handle and a share of the object in the context's State, so deleting frees the handle while the
 * context keeps the object. Stock objects are entered as permanent, which makes the table leave
 * them in place when asked to remove them.
 */
#include "platform/draw/objects.h"

#include <array>

#include "platform/draw/context.h"

namespace platform {

using namespace drawing;

namespace {

constexpr COLORREF kInk = RGB(28, 32, 38);

// In the order of SystemColour: a light, neutral scheme with one accent.
constexpr std::array kScheme{
    RGB(230, 230, 230),  // scroll bar
    RGB(205, 210, 217),  // background
    RGB(52, 101, 164),   // active caption
    RGB(218, 222, 228),  // inactive caption
    RGB(240, 241, 243),  // menu
    kWhite,              // window
    RGB(160, 164, 170),  // window frame
    kInk,                // menu text
    kInk,                // window text
    kWhite,              // caption text
    RGB(205, 210, 217),  // workspace
    RGB(52, 101, 164),   // highlight
    kWhite,              // highlighted text
    RGB(240, 241, 243),  // button face
    RGB(184, 189, 196),  // button shadow
    RGB(140, 140, 140),  // disabled text
    kInk,                // button text
    kWhite,              // button highlight
};
// Colours are looked up by enumerator, so a new SystemColour needs its entry at the same position.
static_assert(kScheme.size() == COLOR_BTNHIGHLIGHT + 1);

// The handle type picks the table and the object type is deduced, as in permanent<HPEN>(Pen{}).
template <class H, class T>
H permanent(T object) {
    return Table<H, T>::instance().addPermanent(std::make_shared<T>(std::move(object)));
}

// The height is negated to ask for the size of the type instead of the line: 13 is stored as -13.
HFONT stockFont(const char* face, int height) {
    return permanent<HFONT>(Font({.lfHeight = -height, .lfFaceName = face}));
}

// One body for all kinds, with the member pointer naming the slot. It uses find instead of
// contextOf so that a stale context is reported by an empty handle.
template <class H, class T>
H select(HDC dc, Selection<H, T> State::*slot, H handle) {
    const auto context = Contexts::instance().find(dc);
    auto object = Table<H, T>::instance().find(handle);
    if (!context || !object) return {};
    // Handle and object are replaced together. The old object loses this share, and goes if its
    // handle was already deleted and nothing else holds it.
    return std::exchange((*context).*slot, {handle, std::move(object)}).handle;
}

}  // namespace

COLORREF GetSysColor(SystemColour which) {
    return kScheme.at(which);
}

HBRUSH GetSysColorBrush(SystemColour which) {
    static std::array<HBRUSH, kScheme.size()> brushes;
    // Made on first request and reused after that; at() checks the index before the plain
    // subscripts use it.
    if (!brushes.at(which)) brushes[which] = permanent<HBRUSH>(Brush{GetSysColor(which)});
    return brushes[which];
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    return Pens::instance().add(std::make_shared<Pen>(Pen{style, width, colour}));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return Brushes::instance().add(std::make_shared<Brush>(Brush{colour}));
}

// HS_HORIZONTAL is 0, so a hatch must be recognised by the optional having a value, not by that
// value.
HBRUSH CreateHatchBrush(int style, COLORREF colour) {
    return Brushes::instance().add(std::make_shared<Brush>(Brush{colour, style}));
}

HBRUSH GetStockObject(StockBrush which) {
    // In the order of StockBrush, which is the index. The first call makes them all.
    static const std::array brushes{
        permanent<HBRUSH>(Brush{kWhite}),    permanent<HBRUSH>(Brush{kLightGrey}),
        permanent<HBRUSH>(Brush{kDarkGrey}), permanent<HBRUSH>(Brush{RGB(64, 64, 64)}),
        permanent<HBRUSH>(Brush{kBlack}),    permanent<HBRUSH>(Brush{.hollow = true}),
    };
    return brushes.at(which);
}

HPEN GetStockObject(StockPen which) {
    static const std::array pens{permanent<HPEN>(Pen{.colour = kWhite}), permanent<HPEN>(Pen{.colour = kBlack}),
                                 permanent<HPEN>(Pen{.style = PS_NULL})};
    return pens.at(which);
}

HFONT GetStockObject(StockFont which) {
    static const std::array fonts{stockFont("System", 13), stockFont("Fixedsys", 13), stockFont("Helv", 12)};
    return fonts.at(which);
}

HPEN SelectObject(HDC dc, HPEN pen) {
    return select(dc, &State::pen, pen);
}

HBRUSH SelectObject(HDC dc, HBRUSH brush) {
    return select(dc, &State::brush, brush);
}

HFONT SelectObject(HDC dc, HFONT font) {
    return select(dc, &State::font, font);
}

HBITMAP SelectObject(HDC memoryDc, HBITMAP bitmap) {
    // A context without a bitmap refuses one; CreateCompatibleDC selects a placeholder so that its
    // contexts pass this test.
    return contextOf(memoryDc).bitmap.object ? select(memoryDc, &State::bitmap, bitmap) : HBITMAP{};
}

bool DeleteObject(HPEN pen) {
    // False if the handle names nothing; true for a stock pen, though it stays.
    return Pens::instance().remove(pen);
}

bool DeleteObject(HBRUSH brush) {
    return Brushes::instance().remove(brush);
}

bool DeleteObject(HFONT font) {
    return Fonts::instance().remove(font);
}

bool DeleteObject(HBITMAP bitmap) {
    return Bitmaps::instance().remove(bitmap);
}

bool DeleteObject(HICON icon) {
    return Icons::instance().remove(icon);
}

// Lets Owned hold a context as it holds a pen, since it frees through DeleteObject.
bool DeleteObject(HDC dc) {
    return DeleteDC(dc);
}

}  // namespace platform
