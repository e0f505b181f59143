// The pixels or artwork behind a bitmap or an icon. Private to the platform layer.
#pragma once

#include <QImage>
#include <memory>
#include <string_view>

#include "platform/base/types.h"

class QSvgRenderer;

namespace platform::drawing {

class Picture {
public:
    static std::shared_ptr<Picture> blank(QSize size, double pixelRatio);
    static std::shared_ptr<Picture> fromBytes(std::string_view bytes);

    // In units of the screen.
    QSize size() const { return size_; }

    // The image to show when the whole picture covers that many pixels. Only artwork follows the request.
    const QImage& imageFor(QSize pixels);

    // The image to draw on. Artwork becomes plain pixels from here on.
    QImage& pixels();

private:
    QSize size_;
    QImage image_;
    std::shared_ptr<QSvgRenderer> artwork_;
};

// Pixels to a unit of the screen.
double screenPixelRatio();

}  // namespace platform::drawing
