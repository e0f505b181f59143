#include "print/core/library.h"

#include "platform/base/modules.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/fonts.h"
#include "platform/window/input.h"
#include "print/core/bitmap_button.h"
#include "print/core/services.h"
#include "print/print.h"

using namespace platform;

namespace print {
namespace {

void InstallHooksAndClasses() {
    installHooks();
    registerBitmapButton();
    for (const std::string_view name : {kPrintViewClass, kPageClass, kFileViewClass}) {
        RegisterClass(
            {.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
             .lpfnWndProc = name == kPageClass ? TPrnWindow::__PRNVIEWCHILDWNDPROC : TPrnWindow::__PRNVIEWWNDPROC,
             .hIcon = library().icon,
             .hCursor = LoadCursor(IDC_ARROW),
             .hbrBackground = GetSysColorBrush(name == kFileViewClass ? COLOR_WINDOW : COLOR_APPWORKSPACE),
             .lpszClassName = std::string(name)});
    }
}

// Every font scales to any size, so there is no list of sizes to search for the one nearest the height wanted: the
// font is made at that height directly.
bool GetSmallFont() {
    constexpr int kHeight = 6;  // the screen's smallest legible size, whatever that is
    Owned<HFONT>& font = library().smallFont;
    if (!font) font.reset(CreateFontIndirect({.lfHeight = kHeight, .lfFaceName = "Helv"}));
    return static_cast<bool>(font);
}

}  // namespace

Library& library() {
    // Never destroyed: a view may outlive the end of the program's main function.
    static Library& state = *new Library;
    return state;
}

bool startLibrary() {
    Library& state = library();
    if (!state.module) {
        state.module = publishModule("NRV9PR01");
        state.icon = LoadIcon(state.module, "views");
        InstallHooksAndClasses();
    }
    return EnoughResources() && GetSmallFont();
}

void PRINTCLOSE() {
    std::vector<HWND> frames;
    for (const TPrnWindow* view : library().views) frames.push_back(view->frameWindow());
    for (const HWND frame : frames) DestroyWindow(frame);
    if (library().views.empty()) library().smallFont.reset();
}

HWND LASTPRINTWINDOW() {
    HWND& last = library().lastShown;
    if (!IsWindow(last)) last = {};
    return last;
}

}  // namespace print
