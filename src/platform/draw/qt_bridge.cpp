/*
 * Converts text between the program's single-byte characters and Qt's UTF-16; the way back goes by
 * whole code points, so a surrogate pair counts once.
 */
#include "platform/draw/qt_bridge.h"

#include "platform/base/text.h"

namespace platform {

QString toQString(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char letter : text) result += QChar(static_cast<char16_t>(toUnicode(letter)));
    return result;
}

std::string fromQString(const QString& text) {
    std::string result;
    for (const char32_t code : text.toUcs4()) result += fromUnicode(code);
    return result;
}

}  // namespace platform
