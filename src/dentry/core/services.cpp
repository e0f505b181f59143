/*
 * Gives the framework and its applications small shared services: messages and resource checks,
 * text and number conversion, walks up the window tree, and colours. Functions that take an
 * application window look its state up with stateOf, and the colour and display queries fall back
 * on empty defaults when there is none. The colour scheme flag and the colour table in that state
 * are shared: SETKESTCOLORS changes the flag, SETUPMAINWINDOWBACKGROUND turns it into the window's
 * background, and ChooseCtlColor picks colours from the table for each control.
 */
#include "dentry/services.h"

#include <algorithm>
#include <limits>

#include "dentry/core/state.h"
#include "dentry/fields.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/draw/objects.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {

namespace {

constexpr DWORD kLeastFreeBytes = 10000;
constexpr int kLeastFreePercent = 10;

// Stops early with null when the chain of parents runs out. GetParent also gives the owner of a
// popup, so a walk can leave a dialog for the window that owns it.
HWND ancestor(HWND window, int levels) {
    for (; window && levels > 0; --levels) window = GetParent(window);
    return window;
}

DisplayFlags displayOf(HWND application) {
    const DEntryState* state = stateOf(application);
    return state ? state->display : DisplayFlags{};
}

const ColourTable& coloursOf(HWND application) {
    // Static, because a reference to it is returned.
    static constexpr ColourTable kNone;
    const DEntryState* state = stateOf(application);
    return state ? state->colours : kNone;
}

}  // namespace

// Reports a programming error, with a beep and a terser text in debug mode.
void JUX() {
    if (ISKESTDEBUG()) {
        MessageBeep(MB_ICONSTOP);
        MessageBox(GetActiveWindow(), "JUX", "DEBUG", MB_ICONSTOP);
    } else {
        MessageBox(GetActiveWindow(), "Internal Coding Error", "Warning", MB_ICONSTOP);
    }
}

bool ISKESTDEBUG() {
    // Needs both a debugging system and the setting; either one alone is not enough.
    return GetSystemMetrics(SM_DEBUG) != 0 && GetProfileInt("ZOL", "debug", 0) != 0;
}

void DEntryErrorBox(std::string_view text) {
    MessageBox(GETFATHER(GetFocus()), text, "DENTRY", MB_ICONSTOP);
}

int DENTRYMESSAGEBOX(HWND owner, std::string_view text, std::string_view caption, UINT style, HWND application) {
    DEntryState* found = IsWindow(owner) && IsWindow(application) ? stateOf(application) : nullptr;
    if (!found) return IDCANCEL;
    // The message box runs its own message loop, in which the application may close. This share
    // keeps the state alive until Raised has lowered its flag again.
    const std::shared_ptr<DEntryState> state = found->shared_from_this();
    const Raised up(state->messageBoxUp);
    return MessageBox(owner, text, caption, style);
}

// Tells the user itself, so a caller need only give up on false. Memory is checked first, and only
// one message appears.
bool DECHECKRESOURCES(HWND owner) {
    if (GetFreeSpace() < kLeastFreeBytes) {
        MessageBox(owner, "Insufficient memory to create window", "Warning", MB_ICONSTOP);
        return false;
    }
    if (GetFreeSystemResources() < kLeastFreePercent) {
        MessageBox(GetActiveWindow(),
                   "Insufficient resources to create Window\n"
                   "Shut down other windows or applications to free resources",
                   "Warning", MB_ICONSTOP);
        return false;
    }
    return true;
}

// Writes exactly count bytes and returns the position after them. "abc" with a count of 5 gives
// the three letters and two zero bytes; with 3 there is no closing zero. The source ends at its
// first zero byte, and a negative count writes nothing.
char* LSTRNCPY(char* destination, std::string_view source, int count) {
    std::string bytes(source.substr(0, source.find('\0')));
    bytes.resize(std::max(count, 0));
    return std::copy(bytes.begin(), bytes.end(), destination);
}

std::string SPC(int count) {
    return STRINGCHAR(count, ' ');
}

double LATOF(std::string_view text) {
    return leadingNumber(text);
}

// Clamped while still wide, so 3000000000 becomes 2147483647 instead of wrapping to a negative
// number.
std::int32_t LATOL(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<long long>(leadingInteger(text), Limits::min(), Limits::max()));
}

int LATOI(std::string_view text) {
    return LATOL(text);
}

// Zero when text begins with prefix, whatever the case: "DENTRYBOX" matches "dentry". A text
// shorter than the prefix, such as "den", compares as less.
int LSTRNICMP(std::string_view text, std::string_view prefix) {
    return lowerCase(text.substr(0, prefix.size())).compare(lowerCase(prefix));
}

// "255,128,0" gives all three parts. With two parts only the first counts, as red, and with fewer
// the colour is black.
COLORREF GETRGBCOLOR(std::string_view text) {
    const std::vector<std::string_view> parts = split(text, ',');
    if (parts.size() < 2) return 0;
    if (parts.size() == 2) return RGB(LATOI(parts[0]), 0, 0);
    return RGB(LATOI(parts[0]), LATOI(parts[1]), LATOI(parts[2]));
}

std::string LISTFORMAT(double value, int width) {
    return formatField(&value, {FieldKind::Amount, width + 1}, false);
}

HWND GETFATHER(HWND window) {
    return ancestor(window, 1);
}

HWND GETGRANDFATHER(HWND window) {
    return ancestor(window, 2);
}

HWND GETGREATGRANDFATHER(HWND window) {
    return ancestor(window, 2);
}

HWND GETGREATGREATGRANDFATHER(HWND window) {
    return ancestor(window, 3);
}

HWND GETAPPLICATIONWINDOW(HWND window) {
    while (const HWND parent = GETFATHER(window)) window = parent;
    return window;
}

// Prefers the popup last active over the given window, and falls back on the active window when
// there is none.
HWND GETTHEACTIVEWINDOW(HWND window) {
    const HWND popup = window ? GetLastActivePopup(window) : HWND{};
    return popup ? popup : GetActiveWindow();
}

// Every font is scalable, so there is no nearest size to look for.
HFONT CreateNamedFont(std::string_view face, int height, bool bold, bool italic, bool underline) {
    return CreateFontIndirect({.lfHeight = height,
                               .lfWeight = bold ? FW_BOLD : FW_NORMAL,
                               .lfItalic = italic,
                               .lfUnderline = underline,
                               .lfFaceName = std::string(face)});
}

bool ISITMONO(HWND application) {
    return displayOf(application).monochrome;
}

bool ISITEGA(HWND application) {
    return displayOf(application).lowResolution;
}

bool KESTCOLORSON(HWND application) {
    return displayOf(application).colourScheme;
}

void SETKESTCOLORS(bool on, HWND application) {
    DEntryState* state = stateOf(application);
    if (!state) return;
    // The flag is set first because the background set-up reads it. Grids are told separately, and
    // the repaint comes last, when all the colours are in place.
    state->display.colourScheme = on;
    SETUPMAINWINDOWBACKGROUND(state->options.frame);
    for (const auto& slot : state->openDialogs()) {
        for (const ControlEntry& row : slot->controls) {
            if (row.kind() == FieldKind::Grid) SendDlgItemMessage(slot->window, row.id, WM_SYSCOLORCHANGE);
        }
    }
    INVALIDATEALLWINDOWS(application);
}

void SETUPMAINWINDOWBACKGROUND(HWND application) {
    DEntryState* state = stateOf(application);
    if (!state) return;
    ColourTable& table = state->colours;
    // The new brush is in the table before the old one is deleted. The window class may still name
    // the old one, so the next statement must follow at once.
    DeleteObject(std::exchange(table.backgroundBrush, CreateSolidBrush(table.background)));
    SetClassBackground(state->options.frame,
                       state->display.colourScheme ? table.backgroundBrush : GetSysColorBrush(COLOR_WINDOW));
}

COLORREF GETGLOBALCOLOR(int index, HWND application) {
    // An index outside the table takes the nearest end: -3 gives the first colour.
    return coloursOf(application).colours[std::clamp(index, 0, kColourCount - 1)];
}

HBRUSH GETGLOBALBRUSH(int index, HWND application) {
    return coloursOf(application).brushes[std::clamp(index, 0, kColourCount - 1)];
}

HBRUSH GETMAINBRUSH(HWND application) {
    return coloursOf(application).backgroundBrush;
}

// Edits, list boxes and every type not named here get the paper colour.
ControlColours coloursFor(int controlType) {
    switch (controlType) {
        case CTLCOLOR_BTN:
        case CTLCOLOR_DLG:
        case CTLCOLOR_STATIC: return {kColourText, kColourBackground};
        case CTLCOLOR_SCROLLBAR: return {kColourBackground, kColourBackground};
        default: return {kColourText, kColourPaper};
    }
}

// A display-only field paints black on white like a field that can be typed into: a figure that is shown is read as
// easily as one that is typed.
int ChooseCtlColor(const DEntryState& state, HWND dialog, HDC dc, int type, HWND control) {
    const bool displayOnly = GETDENTRYINFO(dialog, GetDlgCtrlID(control), FieldInfo::DisplayOnly) == 1;
    // A button keeps its normal colours even when its entry is display-only.
    const bool field = type == CTLCOLOR_EDIT || type == CTLCOLOR_LISTBOX || type == CTLCOLOR_STATIC;
    const ControlColours colours = displayOnly && field ? ControlColours{kColourText, kColourPaper} : coloursFor(type);
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, state.colours.colours[colours.background]);
    SetTextColor(dc, state.colours.colours[colours.text]);
    // An index, not a brush: the caller can use it to find the brush that matches the background
    // just set.
    return colours.background;
}

}  // namespace dentry
