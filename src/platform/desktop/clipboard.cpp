/*
 * Puts text or a picture on the desktop's clipboard through Qt.
 */
#include "platform/desktop/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/draw/qt_bridge.h"

namespace platform {

void setClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

bool setClipboardBitmap(HBITMAP bitmap) {
    const QImage image = qtImage(bitmap);
    // A null image is not passed on, so the clipboard keeps what it had.
    if (!image.isNull()) QGuiApplication::clipboard()->setImage(image);
    return !image.isNull();
}

}  // namespace platform
