#include "layout/doc/typefaces.h"

#include <algorithm>

#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/draw/text_out.h"

using namespace platform;

namespace layout {
namespace {

constexpr int kPointsPerInch = 72;

LOGFONT describe(const writefile::CharFormat& format, HDC printer) {
    const int height = format.halfPoints / 2 * GetDeviceCaps(printer, LOGPIXELSY) / kPointsPerInch;
    return {.lfHeight = format.raised == 0 ? -height : -height / 2,
            .lfWeight = format.bold ? FW_BOLD : FW_NORMAL,
            .lfItalic = format.italic,
            .lfUnderline = format.underline,
            .lfPitchAndFamily = format.font.family,
            .lfFaceName = format.font.face};
}

}  // namespace

bool Typefaces::make(const writefile::Document& document, HDC printer) {
    const SavedDC saved(printer);
    SetMapMode(printer, MM_TEXT);
    std::deque<Typeface> made;
    for (const writefile::Run& run : document.runs) {
        if (std::ranges::find(made, run.format, &Typeface::format) != made.end()) continue;
        Owned font(CreateFontIndirect(describe(run.format, printer)));
        if (!SelectObject(printer, font.get())) return false;
        const TEXTMETRIC metrics = GetTextMetrics(printer);
        made.push_back({run.format, std::move(font), metrics.tmHeight + metrics.tmExternalLeading, metrics.tmDescent,
                        GetTextExtent(printer, "0").cx});
    }
    all_ = std::move(made);
    return true;
}

const Typeface& Typefaces::of(const writefile::CharFormat& format) const {
    return *std::ranges::find(all_, format, &Typeface::format);
}

}  // namespace layout
