// A report's fonts and margins: their defaults, their dialogs, and keeping them for each printer.

#include <algorithm>

#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "print/core/services.h"
#include "print/report/font_choices.h"
#include "print/report/report_view.h"
#include "print/view/page_layout_dialog.h"

using namespace platform;

namespace print {
namespace {

constexpr std::string_view kLayoutKey = "PageLayout";
// Positions in the stored list, which must match the order in which SaveReportSettings() writes
// it. The last name is the count, 7.
enum LayoutNumber { kLeft, kRight, kTop, kBottom, kInCm, kUnitsAcross, kUnitsDown, kLayoutNumbers };

}  // namespace

// Every class starts from the one font the user chose for the printer, exactly as chosen: a heading made bold or a
// total underlined on top of it would make the first printout differ from that choice.
FontSetting TPrnReport::GetDefaultReportFont() const {
    return defaultReportFont(dc(), appName(), GetDriverName());
}

// Sets what LoadReportSettings() then writes over. A font or layout with no stored entry keeps
// these defaults, so this has to run before loading for another printer or report, or the former
// one's values would remain.
void TPrnReport::resetSettings() {
    for (const FontChoice& choice : kFontChoices) style_.fonts[static_cast<int>(choice.font)] = GetDefaultReportFont();
    margins_ = unprintableMargins();
}

void TPrnReport::LoadReportSettings() {
    for (const FontChoice& choice : kFontChoices) {
        const std::string stored = readSetting(choice.name);
        if (!stored.empty()) ParseFontSetting(dc(), stored, style_.fonts[static_cast<int>(choice.font)]);
    }
    loadMargins();
}

void TPrnReport::loadMargins() {
    const std::vector<int> stored = parseNumbers(readSetting(kLayoutKey));
    // The four margins and the unit flag are needed, so fewer than five numbers leave the margins
    // as they are.
    if (stored.size() <= kInCm) return;
    const auto scaled = [&](LayoutNumber margin, LayoutNumber storedUnits, DeviceCapability units) {
        // A list without the two resolutions is accepted, and its margins are taken as they stand.
        // With them, 150 stored at 300 units per inch becomes 300 on a printer of 600.
        const bool scalable = stored.size() >= kLayoutNumbers && stored[storedUnits] > 0;
        const int value =
            scalable ? MulDiv(stored[margin], GetDeviceCaps(dc(), units), stored[storedUnits]) : stored[margin];
        // Rules out negative margins, and bounds damaged values before they enter the page
        // arithmetic.
        return std::clamp(value, 0, GetPhysicalPageWidth() + GetPhysicalPageHeight());
    };
    margins_ = {scaled(kLeft, kUnitsAcross, LOGPIXELSX), scaled(kRight, kUnitsAcross, LOGPIXELSX),
                scaled(kTop, kUnitsDown, LOGPIXELSY), scaled(kBottom, kUnitsDown, LOGPIXELSY)};
    layoutInCm_ = stored[kInCm] == 1;
    // Tested after the assignment because leavesRoom() looks at the margins in force. Margins too
    // wide for this printer's paper are all given up together.
    if (!leavesRoom()) margins_ = unprintableMargins();
}

void TPrnReport::SaveReportSettings() const {
    for (const FontChoice& choice : kFontChoices)
        writeSetting(choice.name, FormatFontSetting(dc(), style_.font(choice.font)));
    // The resolution goes last, for loadMargins() to scale by.
    writeSetting(kLayoutKey, formatNumbers({margins_.left, margins_.right, margins_.top, margins_.bottom, layoutInCm_,
                                            GetDeviceCaps(dc(), LOGPIXELSX), GetDeviceCaps(dc(), LOGPIXELSY)}));
}

bool TPrnReport::leavesRoom() const {
    return GetPageWidth() > 0 && GetPageHeight() > 0;
}

void TPrnReport::ChooseReportFont(FontClass font) {
    FontSetting& setting = style_.fonts[static_cast<int>(font)];
    CHOOSEFONT request{
        .owner = dialogOwner(),
        .title = format("Choose %s Font", std::ranges::find(kFontChoices, font, &FontChoice::font)->name),
        .font = setting.font,
        .points = pointsOf(dc(), setting.font),
        .colour = setting.colour};
    if (!ChooseFont(request)) return;
    setting = {request.font, request.colour};
    // The dialog answers in points, so the height is worked out again in the printer's units.
    setting.font.lfHeight = heightForPoints(dc(), request.points);
    repaginate();
}

void TPrnReport::choosePageLayout() {
    const Margins least = unprintableMargins();
    // Builds the field for one margin. Its lower bound is the strip the printer cannot reach on
    // that side, its upper bound the printable width or height, and `most` also tells whether the
    // field is measured across or down.
    const auto margin = [this](int id, const char* label, const char* name, int& value, int limit,
                               DeviceCapability most) {
        const LayoutField::Kind kind = most == VERTRES ? LayoutField::Kind::Height : LayoutField::Kind::Length;
        return LayoutField{id, label, &value, limit, kind, {{name, limit, GetDeviceCaps(dc(), most)}}};
    };
    const PageLayoutForm form{
        .groups = {{"Margins",
                    {margin(103, "&Left:", "Left Margin", margins_.left, least.left, HORZRES),
                     margin(105, "&Right:", "Right Margin", margins_.right, least.right, HORZRES),
                     margin(107, "&Top:", "Top Margin", margins_.top, least.top, VERTRES),
                     margin(109, "&Bottom:", "Bottom Margin", margins_.bottom, least.bottom, VERTRES)}}},
        .unitsPerInch = {GetDeviceCaps(dc(), LOGPIXELSX), GetDeviceCaps(dc(), LOGPIXELSY)},
        .inCm = &layoutInCm_,
        .objection = [this] { return leavesRoom() ? "" : "The margins leave no room to print"; }};
    // The fields point straight at margins_, so an accepted dialog has already changed them, and
    // only the layout has to be redone.
    if (EnoughResources() && askPageLayout(dialogOwner(), form)) repaginate();
}

}  // namespace print
