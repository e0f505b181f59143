// A font as Qt draws it. Private to the platform layer.
#pragma once

#include <QFont>
#include <array>
#include <memory>
#include <string_view>

#include "platform/draw/fonts.h"

namespace platform::drawing {

// Widths are the typeface's own, unkerned, so they add up and scale: text measures alike on every device.
class Font {
public:
    explicit Font(LOGFONT description) : description_(std::move(description)) {}

    const LOGFONT& description() const { return description_; }
    const QFont& qt() { return realised().font; }
    const TEXTMETRIC& metrics() { return realised().metrics; }
    double width(std::string_view text);

private:
    struct Realised {
        QFont font;
        TEXTMETRIC metrics;
        std::array<float, 256> advances;  // negative until first needed
    };

    // Put off until first use, since a font may be described before there is a display.
    Realised& realised();

    LOGFONT description_;
    std::shared_ptr<Realised> realised_;
};

// The installed family that stands for the description.
QString familyFor(const LOGFONT& description);

// The text with its control characters as blanks.
QString printable(std::string_view text);

}  // namespace platform::drawing
