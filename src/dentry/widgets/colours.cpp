/*
 * Builds the framework's table of colours with a solid brush for each, releases it, and lets the
 * user change the background. The table starts from fixed defaults, then the background and face
 * entries are overwritten, because they depend on the caller's background, the scheme and the
 * display. SETCOLOR stores the user's choice, renews the same two entries in place, and only then
 * switches the scheme.
 */
#include "dentry/widgets/colours.h"

#include "dentry/core/state.h"
#include "dentry/services.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/draw/colours.h"
#include "platform/draw/objects.h"

using namespace platform;

namespace dentry {
namespace {

constexpr std::array<COLORREF, kColourCount> kDefaultColours = {
    RGB(255, 0, 0), RGB(0, 255, 128), RGB(0, 0, 255),   RGB(0, 0, 0),       RGB(255, 255, 255), RGB(192, 192, 192),
    RGB(128, 0, 0), RGB(128, 64, 0),  RGB(0, 0, 128),   RGB(255, 128, 128), RGB(194, 255, 194), RGB(128, 128, 255),
    RGB(0, 128, 0), RGB(255, 128, 0), RGB(255, 0, 128), RGB(255, 255, 128), RGB(255, 255, 0),   RGB(194, 255, 194),
};

constexpr std::string_view kBackgroundKey = "RGB";

// Low resolution wins over the scheme. Otherwise the scheme gives the fixed RGB(192, 192, 192),
// and its absence the system's button colour.
COLORREF faceColour(bool schemeOn, bool lowResolution) {
    if (lowResolution) return kDarkGrey;
    return schemeOn ? kDefaultColours[kColourFace] : GetSysColor(COLOR_BTNFACE);
}

// Colour and brush change together. The old brush is deleted, so a handle copied from the table
// earlier is dead after this.
void setEntry(ColourTable& table, int index, COLORREF colour) {
    DeleteObject(table.brushes[index]);
    table.colours[index] = colour;
    table.brushes[index] = CreateSolidBrush(colour);
}

}  // namespace

ColourTable buildColourTable(COLORREF background, bool schemeOn, bool lowResolution) {
    ColourTable table{background, CreateSolidBrush(background)};
    for (int index = 0; index < kColourCount; ++index) setEntry(table, index, kDefaultColours[index]);
    setEntry(table, kColourBackground, background);
    setEntry(table, kColourFace, faceColour(schemeOn, lowResolution));
    return table;
}

void releaseColourTable(ColourTable& table) {
    // Each handle is emptied as it is deleted, so the table keeps no dead ones.
    for (HBRUSH& brush : table.brushes) DeleteObject(std::exchange(brush, {}));
    DeleteObject(std::exchange(table.backgroundBrush, {}));
}

bool SETCOLOR(HWND owner, bool ownColours) {
    DEntryState* const state = stateOf(owner);
    if (!state) return false;
    COLORREF chosen = state->colours.background;
    if (!ChooseColor(owner, chosen)) return false;

    // Stored as decimal parts, red first: RGB(0, 255, 128) becomes "0,255,128".
    WritePrivateProfileString(state->options.applicationName, kBackgroundKey,
                              format("%d,%d,%d", GetRValue(chosen), GetGValue(chosen), GetBValue(chosen)),
                              state->options.iniFile);
    state->colours.background = chosen;
    setEntry(state->colours, kColourBackground, chosen);
    setEntry(state->colours, kColourFace, faceColour(ownColours, state->display.lowResolution));
    SETKESTCOLORS(ownColours, owner);
    return true;
}

}  // namespace dentry
