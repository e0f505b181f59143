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
    HINSTANCE* module = nullptr;  // the client's own variable, which holds nothing until the module is first needed
    std::string_view name;
};
using DENTRYLIBRARYMAP = std::span<const LibraryEntry>;

enum class WallpaperPlacement { TopLeft, Top, TopRight, Centre, BottomLeft, Bottom, BottomRight, Stretched, Tiled };

struct StartOptions {
    HWND frame;
    HINSTANCE previousInstance;  // given when another copy of the client has registered the classes
    HINSTANCE client;            // publishes the entry points of callbacks.h, and may hold dialogs itself
    DENTRYLIBRARYMAP libraries;  // must last until DEEND
    bool colourScheme = true;
    COLORREF background = RGB(239, 239, 239);
    HICON icon;
    std::string applicationName;  // also names its section of the settings
    std::string iniFile;
    std::string wallpaper;
    WallpaperPlacement wallpaperPlacement = WallpaperPlacement::Centre;
    bool wallpaperShown = false;
    int windowMenuIndex = 0;
    int firstChildId = 0;  // of the Window menu's entries for the open dialogs
    std::string programFolder;
    std::string dataFolder;
    HWND hostClient;  // given when a host program's window takes the place of the MDI client
    std::string hintCardFile;
};

// Answers with the MDI client, or none on failure.
HWND DEINIT(const StartOptions& options);
// False when the framework was not started for this window.
bool DEEND(HWND frame);

struct ToolbarButton {
    int command = 0;
    std::string text;  // "Caption,picture"
    int width = 0;
    HWND window;  // filled in by DEINITTOOLBAR
};
using TOOLBARMAP = std::span<ToolbarButton>;

// The map must last as long as the toolbar.
bool DEINITTOOLBAR(TOOLBARMAP map, int height, HWND frame);
void DEDESTROYTOOLBAR(TOOLBARMAP map, HWND frame);
TOOLBARMAP DEGETTOOLBAR(HWND frame);
// Shows or hides the toolbar, and remembers the choice.
void DESHOWBAR(bool shown, HWND frame);
void DESHOWTOOLBAR(HWND frame);
void DEHIDETOOLBAR(HWND frame);

// The three kinds of hint card, which are off until they are switched on.
void DESHOWDIALOGQCARDS(bool on, HWND frame);
void DESHOWCONTROLQCARDS(bool on, HWND frame);
void DESHOWTOOLBARQCARDS(bool on, HWND frame);
void HIDETHETOOLBARQCARD(HWND frame);

// Replaces the wallpaper; the caller repaints.
void LOADLOGO(std::string_view file, WallpaperPlacement placement, bool shown, HWND frame);
void INVALIDATEALLWINDOWS(HWND frame);

// For the frame's procedure: on WM_SIZE, WM_MOVE, WM_GETMINMAXINFO and the palette messages.
void DERESIZEMDIWINDOW(HWND frame);
void FIXACTIVECOMBOBOXMOVEBUG(HWND frame);
void MAINWINDOWMINMAX(MINMAXINFO& info, HWND frame);
LRESULT DEPALETTEMESSAGE(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);

// The procedure with which the client registers kMdiFrameClass.
LRESULT MDICHILDWNDPROC(HWND mdiFrame, UINT message, WPARAM wParam, LPARAM lParam);

// Closes every MDI dialog, dropping unsaved edits.
void DECLOSEALLCHILDREN(HWND frame);
// Closes each MDI dialog with unsaved edits as its close box does, so that it asks. False, with the rest left open,
// when one stays.
bool DECLOSEMODIFIEDCHILDREN(HWND frame);
void DEMINIMISEALL(HWND frame);
bool ANYOPENMDIWINDOWS(HWND frame);
// The dialog inside an MDI frame, and its number or -1. The last also answers while the dialog is being made.
HWND GETMDIDLGHANDLE(HWND mdiFrame);
int GETMDIDLGENTRY(HWND mdiFrame);
int GETMDIDLGENTRYCREATE(HWND mdiFrame);

}  // namespace dentry
