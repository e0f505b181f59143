#include "print/core/setting_texts.h"

#include <algorithm>
#include <limits>

#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"

using namespace platform;

namespace print {
namespace {

constexpr int kPointsPerInch = 72;

std::string firstFixedPitchFace(HDC printer) {
    for (const LOGFONT& font : EnumFonts(printer)) {
        if ((font.lfPitchAndFamily & kPitchMask) == FIXED_PITCH) return font.lfFaceName;
    }
    return {};
}

int numberIn(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(leadingInteger(text), Limits::min(), Limits::max()));
}

}  // namespace

bool NextNameField(std::string_view& text, std::string& name) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) return false;
    name = text.substr(0, comma);
    text.remove_prefix(comma + 1);
    return true;
}

bool NextIntField(std::string_view& text, int& value) {
    std::string digits;
    if (!NextNameField(text, digits)) return false;
    value = numberIn(digits);
    return true;
}

std::vector<int> parseNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (int value = 0; NextIntField(text, value);) numbers.push_back(value);
    if (!text.empty()) numbers.push_back(numberIn(text));
    return numbers;
}

std::string formatNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

COLORREF ParseRGB(std::string_view text) {
    int red = 0, green = 0;
    const bool hasBlue = NextIntField(text, red) && NextIntField(text, green);
    return RGB(red, green, hasBlue ? numberIn(text) : 0);
}

int pointsOf(HDC dc, const LOGFONT& font) {
    return MulDiv(-font.lfHeight, kPointsPerInch, GetDeviceCaps(dc, LOGPIXELSY));
}

int heightForPoints(HDC dc, int points) {
    return -MulDiv(GetDeviceCaps(dc, LOGPIXELSY), points, kPointsPerInch);
}

void ParseFontSetting(HDC dc, std::string_view text, FontSetting& setting) {
    setting.font = {.lfWeight = FW_DONTCARE};
    int red, green, blue, points;
    if (!NextIntField(text, red) || !NextIntField(text, green) || !NextIntField(text, blue)) return;
    setting.colour = RGB(red, green, blue);
    LOGFONT& font = setting.font;
    if (!NextIntField(text, points)) return;
    font.lfHeight = points;
    int italic, underline, strikeOut, pitchAndFamily;
    if (!NextIntField(text, font.lfWeight) || !NextIntField(text, italic)) return;
    font.lfItalic = italic != 0;
    if (!NextIntField(text, underline)) return;
    font.lfUnderline = underline != 0;
    if (!NextIntField(text, strikeOut)) return;
    font.lfStrikeOut = strikeOut != 0;
    if (!NextIntField(text, pitchAndFamily)) return;
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    font.lfFaceName = std::string(text);
    font.lfHeight = heightForPoints(dc, points);
}

std::string FormatFontSetting(HDC dc, const FontSetting& setting) {
    const auto& [font, colour] = setting;
    return formatNumbers({GetRValue(colour), GetGValue(colour), GetBValue(colour), pointsOf(dc, font), font.lfWeight,
                          font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfPitchAndFamily}) +
           ',' + font.lfFaceName;
}

// The text begins with the size of the names as one block, and where each lies in it. Only the names are trusted.
std::optional<DEVNAMES> parsePrinterSetting(std::string_view text) {
    int size, driverAt, deviceAt, portAt, isDefault;
    for (int* field : {&size, &driverAt, &deviceAt, &portAt, &isDefault}) {
        if (!NextIntField(text, *field)) return std::nullopt;
    }
    DEVNAMES printer{.isDefault = isDefault != 0};
    if (!NextNameField(text, printer.driver) || !NextNameField(text, printer.device)) return std::nullopt;
    printer.port = text;
    return printer;
}

std::string formatPrinterSetting(const DEVNAMES& printer) {
    constexpr int kDeviceAt = 8;
    const auto after = [](int at, const std::string& name) { return at + static_cast<int>(name.size()) + 1; };
    const int driverAt = after(kDeviceAt, printer.device);
    const int portAt = after(driverAt, printer.driver);
    return formatNumbers({after(portAt, printer.port), driverAt, kDeviceAt, portAt, printer.isDefault}) + ',' +
           printer.driver + ',' + printer.device + ',' + printer.port;
}

std::string defaultFontKey(std::string_view printer) {
    return std::string(printer) + "DefaultFont";
}

FontSetting defaultReportFont(HDC dc, std::string_view application, std::string_view printer) {
    constexpr int kPoints = 7;  // small enough for 132 characters across upright A4
    FontSetting setting{{}, GetSysColor(COLOR_BTNTEXT)};
    const std::string stored = GetPrivateProfileString(application, defaultFontKey(printer), "");
    if (!stored.empty()) {
        ParseFontSetting(dc, stored, setting);
        return setting;
    }
    const bool trueType = GetProfileInt("TrueType", "TTEnable", 1) == 1;
    setting.font = {.lfHeight = heightForPoints(dc, kPoints),
                    .lfWeight = FW_NORMAL,
                    .lfFaceName = trueType ? "Courier New" : firstFixedPitchFace(dc)};
    return setting;
}

}  // namespace print
