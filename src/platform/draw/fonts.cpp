/*
 * Turns font descriptions into Qt fonts and measures text with them. CreateFontIndirect only
 * stores the description; the first call for the Qt font, its metrics or a width goes through
 * realised(), which chooses a family, builds and measures the font, and shares the result with
 * other fonts of like description. Character widths are then filled in one at a time as text needs
 * them. EnumFonts works the other way, making descriptions from family names.
 */
#include "platform/draw/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QtMath>
#include <algorithm>
#include <map>
#include <tuple>

#include "platform/draw/context.h"

namespace platform {

using namespace drawing;

namespace {

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";

constexpr int kDefaultSize = 13;
constexpr int kSmallestScreenSize = 11;  // about 8 points
constexpr int kLargestSize = 4000;

struct Substitute {
    const char* face;
    const char* family;
    bool forTheScreen = false;  // kept large enough to read
};

// Helv and Arial share a family but not a lower limit: at a height of -8, Helv is drawn at 11 and
// Arial at 8.
constexpr Substitute kSubstitutes[] = {
    {"Helv", kSans, true},       {"MS Sans Serif", kSans, true},
    {"System", kSans, true},     {"Arial", kSans},
    {"Helvetica", kSans},        {"Small Fonts", kSans},
    {"Times New Roman", kSerif}, {"Tms Rmn", kSerif},
    {"MS Serif", kSerif},        {"Times", kSerif},
    {"Roman", kSerif},           {"Courier New", kMono},
    {"Courier", kMono},          {"Fixedsys", kMono},
    {"Terminal", kMono},
};

// Compares whole names without regard to case; null when the face has no substitute.
const Substitute* substituteFor(const std::string& face) {
    for (const Substitute& entry : kSubstitutes) {
        if (qstricmp(entry.face, face.c_str()) == 0) return &entry;
    }
    return nullptr;
}

// The size of the type, in logical units.
int sizeFor(const LOGFONT& description) {
    constexpr double kLineToType = 1.15;
    // Clamping comes before the sign is turned, as the lowest int has no positive counterpart.
    const int height = std::clamp(description.lfHeight, -kLargestSize, kLargestSize);
    // A positive height is a whole line, so it is divided down to the type: 23 / 1.15 gives 20,
    // while -20 gives 20 directly.
    const int size = height == 0 ? kDefaultSize : height < 0 ? -height : qRound(height / kLineToType);
    const Substitute* substitute = substituteFor(description.lfFaceName);
    return std::max(size, substitute && substitute->forTheScreen ? kSmallestScreenSize : 1);
}

QFont makeFont(const LOGFONT& description) {
    QFont font(familyFor(description));
    font.setPixelSize(sizeFor(description));
    // The threshold is 550, so a weight of 500 is drawn normal and 600 bold.
    font.setBold(description.lfWeight > (FW_NORMAL + FW_BOLD) / 2);
    font.setItalic(description.lfItalic);
    font.setUnderline(description.lfUnderline);
    font.setStrikeOut(description.lfStrikeOut);
    // Font::width adds up characters measured singly, which holds only while neighbours don't
    // alter each other's advance; hence no kerning here and no shaping below.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));

    // Columns are counted in whole units a character, so a fixed pitch must be a whole number too.
    const QFontMetricsF metrics(font);
    const double pitch = metrics.horizontalAdvance('0');
    // Equal advances for '0' and 'i' are taken to mean a fixed pitch. A pitch of 7.8 gets 0.2 of
    // spacing and becomes 8; below 1, rounding could bring it to 0 and pile the letters up.
    if (pitch == metrics.horizontalAdvance('i') && pitch >= 1) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, std::round(pitch) - pitch);
    }
    return font;
}

TEXTMETRIC measure(const QFont& font) {
    const QFontMetricsF metrics(font);
    TEXTMETRIC result;
    result.tmAscent = qRound(metrics.ascent());
    result.tmDescent = qRound(metrics.descent());
    // Summed from the rounded parts so the three always agree: 11.6 and 2.7 become 12 and 3,
    // making 15, and a 13 unit font then has an internal leading of 2.
    result.tmHeight = result.tmAscent + result.tmDescent;
    result.tmInternalLeading = result.tmHeight - font.pixelSize();
    result.tmExternalLeading = std::max(qRound(metrics.leading()), 0);
    result.tmAveCharWidth = std::max(qCeil(metrics.horizontalAdvance(QStringLiteral("0"))), 1);
    result.tmMaxCharWidth = std::max(qCeil(metrics.horizontalAdvance(QStringLiteral("W"))), result.tmAveCharWidth);
    return result;
}

// The pitch comes from the family really drawn, while the entry keeps the name asked for.
LOGFONT listed(const QString& family, std::string face, int height) {
    const bool fixed = QFontDatabase::isFixedPitch(family);
    const int kind = fixed ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | (family == kSerif ? FF_ROMAN : FF_SWISS);
    return {.lfHeight = height, .lfPitchAndFamily = static_cast<BYTE>(kind), .lfFaceName = std::move(face)};
}

}  // namespace

// A substitute wins even if the named face is installed. In the last resort pitch is tested before
// family, so FIXED_PITCH with FF_ROMAN gives the monospaced face.
QString drawing::familyFor(const LOGFONT& description) {
    if (const Substitute* substitute = substituteFor(description.lfFaceName)) return substitute->family;
    const QString face = toQString(description.lfFaceName);
    if (!face.isEmpty() && QFontDatabase::hasFamily(face)) return face;
    const int family = description.lfPitchAndFamily & kFamilyMask;
    if ((description.lfPitchAndFamily & kPitchMask) == FIXED_PITCH || family == FF_MODERN) return kMono;
    return family == FF_ROMAN ? kSerif : kSans;
}

Font::Realised& Font::realised() {
    if (realised_) return *realised_;

    // Painting code makes the same few fonts over and over.
    constexpr std::size_t kRemembered = 256;
    using Key = std::tuple<std::string, int, int, bool, bool, bool, BYTE>;
    // Never destroyed, so it is still there for a font first used while the program ends.
    static auto& known = *new std::map<Key, std::shared_ptr<Realised>>;
    // Must precede the lookup, since clearing would leave `entry` dangling. Fonts already realised
    // hold their own share and are unaffected.
    if (known.size() > kRemembered) known.clear();

    const LOGFONT& d = description_;
    // The key has every field that makeFont and familyFor read; one they start to read must be
    // added here, or differing fonts would share a result. Escapement and character set are not
    // read, so they are left out.
    auto& entry =
        known[{d.lfFaceName, d.lfHeight, d.lfWeight, d.lfItalic, d.lfUnderline, d.lfStrikeOut, d.lfPitchAndFamily}];
    if (!entry) {
        const QFont font = makeFont(d);
        entry = std::make_shared<Realised>(Realised{font, measure(font)});
        // Negative marks a width not yet measured, because 0 can be a real one.
        entry->advances.fill(-1);
    }
    realised_ = entry;
    return *realised_;
}

double Font::width(std::string_view text) {
    Realised& font = realised();
    double total = 0;
    for (const char& letter : text) {
        // Without the cast, a signed char above 127 would give a negative index.
        float& advance = font.advances[static_cast<BYTE>(letter)];
        if (advance < 0)
            advance = static_cast<float>(QFontMetricsF(font.font).horizontalAdvance(printable({&letter, 1})));
        total += advance;
    }
    return total;
}

// Replaces one for one, so the length is kept and a tab counts as a single blank.
QString drawing::printable(std::string_view text) {
    QString result = toQString(text);
    for (QChar& letter : result) {
        if (letter.category() == QChar::Other_Control) letter = u' ';
    }
    return result;
}

HFONT CreateFontIndirect(const LOGFONT& description) {
    return Fonts::instance().add(std::make_shared<Font>(description));
}

LOGFONT GetObject(HFONT font) {
    const auto found = Fonts::instance().find(font);
    return found ? found->description() : LOGFONT{};
}

QFont qtFont(HFONT font) {
    const auto found = Fonts::instance().find(font);
    // The stock font is permanent, so this calls itself at most once.
    return found ? found->qt() : qtFont(GetStockObject(SYSTEM_FONT));
}

TEXTMETRIC GetTextMetrics(HDC dc) {
    return contextOf(dc).font.object->metrics();
}

std::vector<LOGFONT> EnumFonts(HDC dc, std::string_view face) {
    constexpr int kUsualPoints[] = {8, 9, 10, 12, 14, 18, 24};
    constexpr int kListedPoints = 10;
    const auto lineHeight = [dc](int points) {
        constexpr int kLinePercent = 115, kPointsPerInch = 72;
        // Ten points at 96 to the inch: 1150 * 96 / 7200 rounds to a line of 15, which sizeFor
        // turns into type of 13.
        return MulDiv(points * kLinePercent, GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch * 100);
    };

    std::vector<LOGFONT> fonts;
    if (!face.empty()) {
        const QString family = familyFor({.lfFaceName = std::string(face)});
        for (const int points : kUsualPoints) fonts.push_back(listed(family, std::string(face), lineHeight(points)));
        return fonts;
    }
    QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    // Removed before being put in front, so it is listed exactly once.
    families.removeAll(kSans);
    families.prepend(kSans);
    for (const QString& family : families) {
        fonts.push_back(listed(family, fromQString(family), lineHeight(kListedPoints)));
    }
    return fonts;
}

}  // namespace platform
