// What a device context is made of. Private to the platform layer.
#pragma once

#include <QPainter>
#include <QRegion>
#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/font.h"
#include "platform/draw/handle_table.h"
#include "platform/draw/objects.h"
#include "platform/draw/picture.h"
#include "platform/draw/qt_bridge.h"

namespace platform::drawing {

struct Pen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = kBlack;
};

struct Brush {
    COLORREF colour = kWhite;
    std::optional<int> hatch;
    bool hollow = false;
};

struct DeviceFacts {
    int dotsPerInch = 0;
    QSize sheet;
    QRect printable;
    int colours = 0;
};

DeviceFacts screenFacts();

// Somewhere that is drawn on through one lasting painter: a printer's page.
class PageDevice {
public:
    virtual ~PageDevice() = default;
    // Null between pages.
    virtual QPainter* painter() = 0;
};

template <class H, class T>
struct Selection {
    H handle;
    std::shared_ptr<T> object;
};

// All that SaveDC remembers.
struct State {
    Selection<HPEN, Pen> pen;
    Selection<HBRUSH, Brush> brush;
    Selection<HFONT, Font> font;
    Selection<HBITMAP, Picture> bitmap;
    COLORREF textColour = kBlack;
    COLORREF backColour = kWhite;
    BackgroundMode backMode = OPAQUE;
    UINT textAlign = 0;
    POINT position;
    MappingMode mapping = MM_TEXT;
    SIZE windowExtent{1, 1};
    SIZE viewportExtent{1, 1};
    POINT windowOrigin;
    POINT viewportOrigin;
    std::optional<QRegion> clip;  // device units
};

struct Context : State {
    DeviceFacts facts;
    ImageTarget target;
    std::unique_ptr<PageDevice> page;
    std::vector<State> saved;

    // Device units to a logical unit; negative where the axis is turned round.
    QPointF scale() const;
    QPointF exactlyToDevice(QPointF logical) const;
    QPoint toDevice(POINT logical) const;
    QRect toDevice(const RECT& logical) const;
    POINT toLogical(QPoint device) const;

    // The image drawn on, if there is one.
    QImage* image() const;
    // Pixels to a device unit.
    double pixelRatio() const;
    // Where drawing shows, in device units.
    QRegion visible() const;
};

using Pens = Table<HPEN, Pen>;
using Brushes = Table<HBRUSH, Brush>;
using Fonts = Table<HFONT, Font>;
using Bitmaps = Table<HBITMAP, Picture>;
using Icons = Table<HICON, Picture>;
using Contexts = Table<HDC, Context>;

// A context with the stock objects selected, not yet given a handle.
std::shared_ptr<Context> newContext(const DeviceFacts& facts);

// A stale handle gives a context that draws nowhere, so callers need no test.
Context& contextOf(HDC dc);

// A clipped painter in device units, for one operation that stays within `bounds`. False when nothing would show.
class Canvas {
public:
    Canvas(Context& context, const QRect& bounds);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    explicit operator bool() const { return painter_ != nullptr; }
    QPainter* operator->() const { return painter_; }

private:
    Context& context_;
    QRect changed_;
    std::optional<QPainter> own_;
    QPainter* painter_ = nullptr;
};

}  // namespace platform::drawing
