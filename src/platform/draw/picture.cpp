/*
 * Decodes bytes into a pixel image or a vector renderer, and hands out pixels from whichever the
 * picture holds. For artwork, image_ is only a cache of the last rendering, until pixels() makes
 * it the sole content and drops the renderer.
 */
#include "platform/draw/picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform::drawing {
namespace {

bool isArtwork(std::string_view bytes) {
    return bytes.starts_with('<') && bytes.find("<svg") != bytes.npos;
}

}  // namespace

std::shared_ptr<Picture> Picture::blank(QSize size, double pixelRatio) {
    auto picture = std::make_shared<Picture>();
    picture->size_ = size.expandedTo({1, 1});
    picture->image_ = QImage(picture->size_ * pixelRatio, QImage::Format_RGB32);
    if (picture->image_.isNull()) return nullptr;
    picture->image_.setDevicePixelRatio(pixelRatio);
    picture->image_.fill(Qt::black);
    return picture;
}

std::shared_ptr<Picture> Picture::fromBytes(std::string_view bytes) {
    auto picture = std::make_shared<Picture>();
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Leading white space is skipped for this test alone. With nothing else in the bytes the
    // search gives npos, which the min turns into an empty view.
    if (isArtwork(bytes.substr(std::min(bytes.find_first_not_of(" \t\r\n"), bytes.size())))) {
        picture->artwork_ = std::make_shared<QSvgRenderer>(data);
        picture->size_ = picture->artwork_->defaultSize();
    } else {
        QImage image;
        // If no format loads, the image stays null, its size is empty and the caller gets null.
        for (const char* format : {"BMP", "PNG", "DIB"}) {
            if (image.loadFromData(data, format)) break;
        }
        picture->image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        picture->size_ = image.size();
    }
    return picture->size_.isEmpty() ? nullptr : picture;
}

const QImage& Picture::imageFor(QSize pixels) {
    constexpr QSize kLargest{8192, 8192};
    pixels = pixels.expandedTo({1, 1}).boundedTo(kLargest);
    if (artwork_ && image_.size() != pixels) {
        image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        QPainter painter(&image_);
        artwork_->render(&painter);
    }
    return image_;
}

QImage& Picture::pixels() {
    if (artwork_) {
        // Rendering comes before the reset because it needs the renderer.
        imageFor(size_ * screenPixelRatio());
        image_.setDevicePixelRatio(screenPixelRatio());
        artwork_.reset();
    }
    return image_;
}

}  // namespace platform::drawing
