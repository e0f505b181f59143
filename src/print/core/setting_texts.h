// The comma-separated texts in which colours, fonts, printers and lengths are kept in the settings file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/draw/fonts.h"
#include "platform/printer/printers.h"

namespace print {

// A field counts only when a comma follows it: it is then taken off the text, which at the end is the last field.
bool NextIntField(std::string_view& text, int& value);
bool NextNameField(std::string_view& text, std::string& name);

// All the numbers of a text, the last one too; none for an empty text.
std::vector<int> parseNumbers(std::string_view text);
std::string formatNumbers(const std::vector<int>& numbers);

// A part that is missing counts as 0.
platform::COLORREF ParseRGB(std::string_view text);

struct FontSetting {
    platform::LOGFONT font;
    platform::COLORREF colour = 0;

    bool operator==(const FontSetting&) const = default;
};

// The size is kept in points, and is turned into the context's units and back. The font is cleared and takes the
// fields in order as far as the text has them; the colour changes only once its three parts were all there. The size
// becomes the context's units only when the whole text was read.
void ParseFontSetting(platform::HDC dc, std::string_view text, FontSetting& setting);
std::string FormatFontSetting(platform::HDC dc, const FontSetting& setting);

int pointsOf(platform::HDC dc, const platform::LOGFONT& font);
int heightForPoints(platform::HDC dc, int points);

// The key "DefaultPrinter".
std::optional<platform::DEVNAMES> parsePrinterSetting(std::string_view text);
std::string formatPrinterSetting(const platform::DEVNAMES& printer);

// The font that a report on this printer has until it is given its own, and the key under which that can be set.
FontSetting defaultReportFont(platform::HDC dc, std::string_view application, std::string_view printer);
std::string defaultFontKey(std::string_view printer);

}  // namespace print
