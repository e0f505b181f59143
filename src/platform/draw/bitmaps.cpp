/*
 * Turns file bytes and module resources into pictures held behind handles, and paints those
 * pictures into device contexts. Loading ends in the Bitmaps or Icons table; drawing looks the
 * picture up again, asks it for an image in the target's real pixels and passes that to `copy`,
 * which paints through a Canvas. Three measures meet here: logical units, device units, and
 * pixels, which are device units times the pixel ratio.
 */
#include "platform/draw/bitmaps.h"

#include <QPixmap>
#include <QtEndian>

#include "platform/base/modules.h"
#include "platform/draw/context.h"

namespace platform {

using namespace drawing;

namespace {

// Works on a copy in a format whose colours are not premultiplied, so grey and alpha can be set
// separately. Opaque red (255, 0, 0) becomes grey 87 with alpha 102.
QImage greyed(const QImage& image) {
    constexpr double kFaintness = 0.4;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int grey = qGray(row[x]);
            row[x] = qRgba(grey, grey, grey, qRound(qAlpha(row[x]) * kFaintness));
        }
    }
    return result;
}

// `from` is in the image's own pixels.
void copy(Context& context, const QRect& area, const QImage& image, const QRectF& from) {
    const QSizeF pixels = QSizeF(area.size()) * context.pixelRatio();
    const Canvas canvas(context, area);
    if (!canvas) return;
    // A difference of up to one pixel is taken for rounding and drawn without smoothing, which
    // would blur an image already made for this size.
    const bool resized = std::abs(pixels.width() - from.width()) > 1 || std::abs(pixels.height() - from.height()) > 1;
    canvas->setRenderHint(QPainter::SmoothPixmapTransform, resized);
    canvas->setRenderHint(QPainter::LosslessImageRendering);
    canvas->drawImage(QRectF(area), image, from);
}

void drawPicture(HDC dc, const RECT& area, const std::shared_ptr<Picture>& picture, Shade shade) {
    if (!picture) return;
    Context& context = contextOf(dc);
    const QRect device = context.toDevice(area);
    // An area of 32 by 32 device units at a ratio of 2 asks for 64 by 64 pixels. Drawing from the
    // whole image.rect() fills the area even if another size comes back.
    const QImage image = picture->imageFor(device.size() * context.pixelRatio());
    copy(context, device, shade == Shade::Disabled ? greyed(image) : image, image.rect());
}

std::string_view resourceBytes(HINSTANCE module, std::string_view type, std::string_view name) {
    return FindResource(module, name, type).value_or("");
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC like, int width, int height) {
    // A fresh memory context holds only a placeholder, which says nothing of the screen's density.
    const Context& context = contextOf(like);
    // With a bitmap selected the screen's ratio is used; otherwise the context's own, which is
    // that of its image if it has one.
    const double ratio = context.bitmap.object ? screenPixelRatio() : context.pixelRatio();
    return Bitmaps::instance().add(Picture::blank({width, height}, ratio));
}

HBITMAP createBitmapFromBytes(std::string_view bytes) {
    return Bitmaps::instance().add(Picture::fromBytes(bytes));
}

HICON createIconFromBytes(std::string_view bytes) {
    return Icons::instance().add(Picture::fromBytes(bytes));
}

HBITMAP LoadBitmap(HINSTANCE module, std::string_view name) {
    return createBitmapFromBytes(resourceBytes(module, "BITMAP", name));
}

HICON LoadIcon(HINSTANCE module, std::string_view name) {
    return createIconFromBytes(resourceBytes(module, "ICON", name));
}

HBITMAP LoadBitmap(SystemBitmap which) {
    // The upward triangle has its base from (4, 10) to (12, 10) and its tip at (8, 5.5); the other
    // has its base at y = 6 and its tip at 10.5.
    const std::string arrow = which == OBM_UPARROW ? "M4 10h8L8 5.500z" : "M4 6h8L8 10.500z";
    return createBitmapFromBytes(
        "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
        "<rect x='.5' y='.5' width='15' height='15' fill='#efefef' stroke='#ababab'/><path fill='#444' d='" +
        arrow + "'/></svg>");
}

SIZE bitmapSize(HBITMAP bitmap) {
    const auto picture = Bitmaps::instance().find(bitmap);
    return picture ? SIZE{picture->size().width(), picture->size().height()} : SIZE{};
}

std::optional<int> bitmapFileColours(std::string_view bytes) {
    // Offsets in the file. An old, short header has its bit count earlier, and no count of the colours used.
    constexpr std::size_t kHeaderSizeAt = 14, kShortBitCountAt = 24, kBitCountAt = 28, kColoursUsedAt = 46;
    constexpr quint32 kShortHeaderSize = 12;
    constexpr int kFullColourBits = 24;
    // 26 bytes reach the end of a short header's bit count; the longer header needs 50, checked
    // once its kind is known.
    if (!bytes.starts_with("BM") || bytes.size() < kShortBitCountAt + sizeof(quint16)) return std::nullopt;
    const bool isShort = qFromLittleEndian<quint32>(&bytes[kHeaderSizeAt]) == kShortHeaderSize;
    if (!isShort && bytes.size() < kColoursUsedAt + sizeof(qint32)) return std::nullopt;

    const int used = isShort ? 0 : qFromLittleEndian<qint32>(&bytes[kColoursUsedAt]);
    const int bits = qFromLittleEndian<quint16>(&bytes[isShort ? kShortBitCountAt : kBitCountAt]);
    // A positive count of colours wins over the bit depth. Otherwise 8 bits give 256, and 32 bits
    // are capped at 24, giving 16777216, which also keeps the shift within an int.
    return used > 0 ? used : 1 << std::min(bits, kFullColourBits);
}

void drawBitmap(HDC dc, const RECT& area, HBITMAP bitmap, Shade shade) {
    drawPicture(dc, area, Bitmaps::instance().find(bitmap), shade);
}

bool BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY) {
    const std::shared_ptr<Picture> picture = contextOf(source).bitmap.object;
    // These checks also keep the divisions below from dividing by zero.
    if (!picture || width <= 0 || height <= 0 || picture->size().isEmpty()) return false;
    Context& context = contextOf(dc);
    const QRect device = context.toDevice(RECT{x, y, x + width, y + height});
    // Artwork is drawn whole at the density of the target, and the part is cut from that.
    const double pixelsPerUnit = device.width() * context.pixelRatio() / width;
    const QImage& image = picture->imageFor((QSizeF(picture->size()) * pixelsPerUnit).toSize());
    // Measured from the image that came back, not from the size asked for. A picture 64 units
    // wide, drawn at 2 pixels per unit, comes as 128 pixels; the scale is 2 and a part starting at
    // x = 32 is cut from pixel 64.
    const double scale = static_cast<double>(image.width()) / picture->size().width();
    copy(context, device, image, QRectF(sourceX * scale, sourceY * scale, width * scale, height * scale));
    return true;
}

QImage qtImage(HBITMAP bitmap) {
    const auto picture = Bitmaps::instance().find(bitmap);
    if (!picture) return {};
    QImage image = picture->imageFor(picture->size() * screenPixelRatio());
    // The ratio makes Qt show the image at the picture's size in units: 150 pixels for 100 units
    // gives 1.5.
    image.setDevicePixelRatio(static_cast<double>(image.width()) / picture->size().width());
    return image;
}

QIcon qtIcon(HICON icon) {
    QIcon result;
    if (const auto picture = Icons::instance().find(icon)) {
        // Artwork is rendered at several sizes so that Qt can choose a near one instead of scaling
        // a single pixmap. An unknown handle leaves the icon empty.
        for (const int size : {16, 24, 32, 48, 64, 128}) {
            result.addPixmap(QPixmap::fromImage(picture->imageFor({size, size})));
        }
    }
    return result;
}

}  // namespace platform
