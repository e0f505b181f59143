// Draws a page of a report, the same way for the screen and the printer.
#pragma once

#include <map>

#include "platform/draw/objects.h"
#include "print/core/setting_texts.h"
#include "print/format/paginator.h"

namespace print {

// The logos that a report names, each read once.
class Logos {
public:
    // No handle for a file that is missing, is no bitmap, or has more than 16 colours.
    platform::HBITMAP LoadLogo(std::string_view path);
    // In printer units: a pixel of the logo is as large as one of the screen.
    platform::SIZE sizeOn(platform::HDC printer, std::string_view path);

private:
    std::map<std::string, platform::Owned<platform::HBITMAP>, std::less<>> loaded_;
};

struct PlacedColumn {
    int x = 0;  // printer units from the left margin
    std::uint16_t flags = kTextColumn;
};

// How a report looks on its printer.
struct ReportStyle {
    std::array<FontSetting, kFontClassCount> fonts;
    std::vector<PlacedColumn> columns;
    int printableWidth = 0;
    int totalRuleWidth = 1;
    Logos logos;

    const FontSetting& font(FontClass which) const { return fonts[static_cast<int>(which)]; }
};

// `target` is in printer units, with (0, 0) inside the margins and a transparent background.
void drawReportPage(platform::HDC target, platform::HDC printer, const Page& page, const PageMetrics& metrics,
                    ReportStyle& style);

}  // namespace print
