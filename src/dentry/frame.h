// Starting and ending the framework, and what it keeps in the application window: the toolbar, the MDI client with
// its wallpaper, and the frames of the MDI dialogs.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dentry/messages.h"

namespace platform {
struct MINMAXINFO;
}

namespace dentry {

// A module of dialogs, found as <program folder><first four letters of the application name><name>.DLL.
struct LibraryEntry {
    platform::HINSTANCE* module =
        nullptr;  // the client's own variable, which holds nothing until the module is first needed
    std::string_view name;
};
using DENTRYLIBRARYMAP = std::span<const LibraryEntry>;

enum class WallpaperPlacement { TopLeft, Top, TopRight, Centre, BottomLeft, Bottom, BottomRight, Stretched, Tiled };

struct StartOptions {
    platform::HWND frame;
    platform::HINSTANCE previousInstance;  // given when another copy of the client has registered the classes
    platform::HINSTANCE client;            // publishes the entry points of callbacks.h, and may hold dialogs itself
    DENTRYLIBRARYMAP libraries;            // must last until DEEND
    bool colourScheme = true;
    platform::COLORREF background = platform::RGB(239, 239, 239);
    platform::HICON icon;
    std::string applicationName;  // also names its section of the settings
    std::string iniFile;
    std::string wallpaper;
    WallpaperPlacement wallpaperPlacement = WallpaperPlacement::Centre;
    bool wallpaperShown = false;
    int windowMenuIndex = 0;
    int firstChildId = 0;  // of the Window menu's entries for the open dialogs
    std::string programFolder;
    std::string dataFolder;
    platform::HWND hostClient;  // given when a host program's window takes the place of the MDI client
    std::string hintCardFile;
    std::string notANumber;      // the warning when a money field's text is not a number; without it, only a beep
    std::string negativeAmount;  // the same for a number below nought where none may be; without it, notANumber
};

// Answers with the MDI client, or none on failure.
platform::HWND DEINIT(const StartOptions& options);
// False when the framework was not started for this window.
bool DEEND(platform::HWND frame);

struct ToolbarButton {
    int command = 0;
    std::string text;  // "Caption,picture"
    int width = 0;
    platform::HWND window;  // filled in by DEINITTOOLBAR
};
using TOOLBARMAP = std::span<ToolbarButton>;

// The map must last as long as the toolbar.
bool DEINITTOOLBAR(TOOLBARMAP map, int height, platform::HWND frame);
void DEDESTROYTOOLBAR(TOOLBARMAP map, platform::HWND frame);
TOOLBARMAP DEGETTOOLBAR(platform::HWND frame);
// Shows or hides the toolbar, and remembers the choice.
void DESHOWBAR(bool shown, platform::HWND frame);
void DESHOWTOOLBAR(platform::HWND frame);
void DEHIDETOOLBAR(platform::HWND frame);

// The three kinds of hint card, which are off until they are switched on.
void DESHOWDIALOGQCARDS(bool on, platform::HWND frame);
void DESHOWCONTROLQCARDS(bool on, platform::HWND frame);
void DESHOWTOOLBARQCARDS(bool on, platform::HWND frame);
void HIDETHETOOLBARQCARD(platform::HWND frame);

// Replaces the wallpaper; the caller repaints.
void LOADLOGO(std::string_view file, WallpaperPlacement placement, bool shown, platform::HWND frame);
void INVALIDATEALLWINDOWS(platform::HWND frame);

// For the frame's procedure: on WM_SIZE, WM_MOVE, WM_GETMINMAXINFO and the palette messages.
void DERESIZEMDIWINDOW(platform::HWND frame);
void FIXACTIVECOMBOBOXMOVEBUG(platform::HWND frame);
void MAINWINDOWMINMAX(platform::MINMAXINFO& info, platform::HWND frame);
platform::LRESULT DEPALETTEMESSAGE(platform::HWND frame, platform::UINT message, platform::WPARAM wParam,
                                   platform::LPARAM lParam);

// The procedure with which the client registers kMdiFrameClass.
platform::LRESULT MDICHILDWNDPROC(platform::HWND mdiFrame, platform::UINT message, platform::WPARAM wParam,
                                  platform::LPARAM lParam);

// Closes every MDI dialog, dropping unsaved edits.
void DECLOSEALLCHILDREN(platform::HWND frame);
void DEMINIMISEALL(platform::HWND frame);
bool ANYOPENMDIWINDOWS(platform::HWND frame);
// Closes each MDI dialog with unsaved edits as its close box does, so that it asks. False, with the rest left open,
// when one stays.
bool DECLOSEMODIFIEDCHILDREN(platform::HWND frame);
// The dialog inside an MDI frame, and its number or -1. The last also answers while the dialog is being made.
platform::HWND GETMDIDLGHANDLE(platform::HWND mdiFrame);
int GETMDIDLGENTRY(platform::HWND mdiFrame);
int GETMDIDLGENTRYCREATE(platform::HWND mdiFrame);

}  // namespace dentry
