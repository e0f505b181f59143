// What the rest of the platform layer needs of drawing in Qt's own terms. Nothing above the layer includes this.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/types.h"

namespace platform {

// Code page 1252 bytes. What the code page lacks becomes "?".
QString toQString(std::string_view text);
std::string fromQString(const QString& text);

inline QColor toQColor(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}
inline COLORREF fromQColor(const QColor& colour) {
    return RGB(colour.red(), colour.green(), colour.blue());
}
inline QRect toQRect(const RECT& r) {
    return {r.left, r.top, r.width(), r.height()};
}
inline RECT fromQRect(const QRect& r) {
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

// An image that somebody else owns, such as a window's backing image. All in units of the screen: the image's own
// devicePixelRatio is honoured.
struct ImageTarget {
    // Asked before every operation, so the image may be replaced or lost (null) while the context lives.
    std::function<QImage*()> image;
    // Told the area of the image that an operation may have changed. May be empty.
    std::function<void(const QRect&)> changed;
    // Where the context's (0, 0) lies in the image.
    QPoint origin;
    // Relative to `origin`; nothing is drawn outside it.
    std::optional<QRegion> visible;
};

// Ended by DeleteDC.
HDC createImageDC(ImageTarget target);

// For a stale handle: the system font, no brush, a null image, a null icon.
QFont qtFont(HFONT font);
QBrush qtBrush(HBRUSH brush);
QImage qtImage(HBITMAP bitmap);
QIcon qtIcon(HICON icon);

}  // namespace platform
