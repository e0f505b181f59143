// Describing, making, listing and measuring fonts.
//
// "Helv", "Arial", "Times New Roman", "Courier" and their like are drawn with the Liberation faces; other names
// are looked for among the installed fonts, and then chosen by pitch and family.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform {

enum FontWeight : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };

// A pitch and a family are added together in lfPitchAndFamily.
constexpr BYTE DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0, FF_ROMAN = 0x10, FF_SWISS = 0x20, FF_MODERN = 0x30, FF_SCRIPT = 0x40,
               FF_DECORATIVE = 0x50;
constexpr BYTE kPitchMask = 0x03, kFamilyMask = 0xF0;

struct LOGFONT {
    int lfHeight = 0;      // logical units: negative for the size of the type, positive for the whole line, 0 default
    int lfEscapement = 0;  // tenths of a degree, anticlockwise
    int lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    BYTE lfCharSet = 0;
    BYTE lfPitchAndFamily = 0;
    std::string lfFaceName;

    bool operator==(const LOGFONT&) const = default;
};

// In logical units. tmHeight - tmInternalLeading is exactly the size asked for by a negative lfHeight.
struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;  // never less than the width of a digit
    int tmMaxCharWidth = 0;
};

HFONT CreateFontIndirect(const LOGFONT& description);
LOGFONT GetObject(HFONT font);

// The metrics of the selected font.
TEXTMETRIC GetTextMetrics(HDC dc);

// With a face name, that face in each usual size on the device; without, one entry for each face, the sans-serif
// standard first. Every font is scalable, and heights are positive.
std::vector<LOGFONT> EnumFonts(HDC dc, std::string_view face = {});

}  // namespace platform
