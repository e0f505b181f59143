// What fills the application window: the toolbar, and under it the MDI client with its wallpaper.

#include <algorithm>

#include "dentry/core/internals.h"
#include "dentry/services.h"
#include "dentry/widgets/bitmap_button.h"
#include "platform/base/settings.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/objects.h"
#include "platform/window/input.h"
#include "platform/window/mdi.h"
#include "platform/window/message_box.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {

namespace {

bool isShown(HWND window) {
    return GetWindowStyle(window) & WS_VISIBLE;
}

RECT wallpaperPlace(WallpaperPlacement placement, SIZE picture, const RECT& client) {
    using enum WallpaperPlacement;
    // By halves of the spare room.
    const auto at = [&](int across, int down) {
        return RECT{0, 0, picture.cx, picture.cy}.moved((client.width() - picture.cx) * across / 2,
                                                        (client.height() - picture.cy) * down / 2);
    };
    switch (placement) {
        case TopLeft: return at(0, 0);
        case Top: return at(1, 0);
        case TopRight: return at(2, 0);
        case Centre: return at(1, 1);
        case BottomLeft: return at(0, 2);
        case Bottom: return at(1, 2);
        case BottomRight: return at(2, 2);
        default: return client;
    }
}

// The ground is white with the program's own colours on, else the desktop's workspace colour. A tiled wallpaper
// covers it all, so it gets no plain fill first.
void paintBackground(const DEntryState& state, HDC dc) {
    const RECT client = GetClientRect(state.mdiClient);
    const SIZE size = state.wallpaper ? bitmapSize(state.wallpaper) : SIZE{};
    const bool tiled = size.cx > 0 && size.cy > 0 && state.options.wallpaperPlacement == WallpaperPlacement::Tiled;
    if (!tiled) {
        const Owned white(CreateSolidBrush(kWhite));
        const Selected brush(dc, state.display.colourScheme ? HBRUSH(white) : GetSysColorBrush(COLOR_APPWORKSPACE));
        PatBlt(dc, client);
    }
    if (size.cx <= 0 || size.cy <= 0) return;
    if (state.options.wallpaperPlacement != WallpaperPlacement::Tiled) {
        return drawBitmap(dc, wallpaperPlace(state.options.wallpaperPlacement, size, client), state.wallpaper);
    }
    for (int x = 0; x < client.right; x += size.cx) {
        for (int y = 0; y < client.bottom; y += size.cy)
            drawBitmap(dc, {x, y, x + size.cx, y + size.cy}, state.wallpaper);
    }
}

}  // namespace

void fitMdiClient(const DEntryState& state) {
    if (state.hosted() || IsIconic(state.options.frame)) return;
    RECT area = GetClientRect(state.options.frame);
    if (state.toolbar && isShown(state.toolbar)) {
        MoveWindow(state.toolbar, 0, 0, area.width(), state.toolbarHeight);
        area.top = std::min(state.toolbarHeight, area.bottom);
    }
    MoveWindow(state.mdiClient, area);
}

LRESULT MDICLIENTHOOKPROC(HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    const DEntryState* state = stateOf(client);
    if (!state) return DefWindowProc(client, message, wParam, lParam);
    if (message == WM_ERASEBKGND) {
        paintBackground(*state, HDC::from(wParam));
        return 1;
    }
    if (message == WM_SIZE && state->wallpaper) InvalidateRect(client);
    return CallWindowProc(state->mdiClientProcedure, client, message, wParam, lParam);
}

bool DEINITTOOLBAR(TOOLBARMAP map, int height, HWND frame) {
    DEntryState* state = stateOf(frame);
    if (!state) return false;
    state->toolbarMap = map;
    state->toolbarHeight = height + 1;
    state->toolbar = CreateWindow({.lpszClass = kGrayBoxClass,
                                   .style = WS_CHILD | WS_VISIBLE | WS_BORDER,
                                   .cx = GetClientRect(frame).width(),
                                   .cy = state->toolbarHeight,
                                   .hwndParent = frame});
    int left = 0;
    for (ToolbarButton& button : map) {
        button.window = CreateWindow({.lpszClass = kBitmapButtonClass,
                                      .lpszName = button.text,
                                      .style = WS_CHILD | WS_VISIBLE | kButtonAlwaysPictures,
                                      .x = left,
                                      .cx = button.width,
                                      .cy = height,
                                      .hwndParent = frame,
                                      .id = button.command});
        if (!button.window) return false;
        left += button.width;
    }
    fitMdiClient(*state);
    return true;
}

void DEDESTROYTOOLBAR(TOOLBARMAP map, HWND frame) {
    for (const ToolbarButton& button : map) DestroyWindow(button.window);
    if (DEntryState* state = stateOf(frame)) {
        DestroyWindow(std::exchange(state->toolbar, {}));
        fitMdiClient(*state);
    }
}

TOOLBARMAP DEGETTOOLBAR(HWND frame) {
    const DEntryState* state = stateOf(frame);
    return state ? state->toolbarMap : TOOLBARMAP{};
}

void DESHOWBAR(bool shown, HWND frame) {
    const DEntryState* state = stateOf(frame);
    if (!state) return;
    const int command = shown ? SW_SHOWNA : SW_HIDE;
    ShowWindow(state->toolbar, command);
    for (const ToolbarButton& button : state->toolbarMap) ShowWindow(button.window, command);
    fitMdiClient(*state);
    INVALIDATEALLWINDOWS(frame);
    WritePrivateProfileString(state->options.applicationName, "Toolbar", shown ? "1" : "0", state->options.iniFile);
    if (!state->wallpaper || state->options.wallpaperPlacement == WallpaperPlacement::Tiled) {
        PostMessage(state->mdiClient, WM_MDIICONARRANGE);
    }
}

void DESHOWTOOLBAR(HWND frame) {
    DESHOWBAR(true, frame);
}

void DEHIDETOOLBAR(HWND frame) {
    DESHOWBAR(false, frame);
}

void DERESIZEMDIWINDOW(HWND frame) {
    if (const DEntryState* state = stateOf(frame)) fitMdiClient(*state);
}

void LOADLOGO(std::string_view file, WallpaperPlacement placement, bool shown, HWND frame) {
    DEntryState* state = stateOf(frame);
    if (!state) return;
    state->options.wallpaperPlacement = placement;
    DeleteObject(std::exchange(state->wallpaper, {}));
    if (!shown || file.empty()) return;
    state->wallpaper = LoadBitmapFile(file);
    if (!state->wallpaper) MessageBox(GetFocus(), "Wallpaper not found", "Warning", MB_ICONSTOP);
}

void INVALIDATEALLWINDOWS(HWND frame) {
    const DEntryState* state = stateOf(frame);
    if (!state) return;
    InvalidateRect(state->mdiClient);
    for (const auto& slot : state->openDialogs()) InvalidateRect(slot->window);
    InvalidateRect(state->options.frame);
}

LRESULT DEPALETTEMESSAGE(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    const DEntryState* state = stateOf(frame);
    if (!state) return 0;
    if (message == WM_QUERYNEWPALETTE) message = kRealisePalette;
    SendMessage(state->mdiClient, message, wParam, lParam);

    LRESULT result = message != kRealisePalette;
    for (const auto& slot : state->openDialogs()) {
        for (const HWND control : childWindows(slot->window)) {
            if (isOfClass(control, kPictureFileClass)) result = SendMessage(control, message, wParam, lParam);
        }
    }
    return result;
}

}  // namespace dentry
