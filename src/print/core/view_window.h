// What a print view and a file view have in common: a top-level window, its colours and its remembered place.
#pragma once

#include <memory>
#include <string>

#include "platform/draw/objects.h"
#include "platform/window/scroll.h"
#include "platform/window/window.h"
#include "print/format/result.h"

namespace print {

// Made with std::make_shared. A shown view is owned by its window, and by each operation that is running on it, so
// it is deleted once, after the last of them: closing the window in the middle of one is safe.
class TPrnWindow : public std::enable_shared_from_this<TPrnWindow> {
public:
    TPrnWindow(const TPrnWindow&) = delete;
    TPrnWindow& operator=(const TPrnWindow&) = delete;
    virtual ~TPrnWindow();

    // No handle before the view is shown, and after it is closed.
    platform::HWND frameWindow() const { return frame_; }
    // The frame, or else the window at the top of the caller's family.
    platform::HWND dialogOwner() const;
    const std::string& appName() const { return appName_; }

    bool IsColourOn() const { return colourOn_; }
    platform::COLORREF colour() const { return colour_; }
    platform::HBRUSH GetBackgroundBrush() const { return backgroundBrush_; }

    // Sees each key pressed while the view's window is the active one and none of its menus is open.
    virtual void onKey(platform::UINT key) = 0;
    bool menuOpen() const { return menuOpen_; }

    // Of the frame of either kind of view, and of the page window inside a print view.
    static platform::LRESULT __PRNVIEWWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                                              platform::LPARAM lParam);
    static platform::LRESULT __PRNVIEWCHILDWNDPROC(platform::HWND window, platform::UINT message,
                                                   platform::WPARAM wParam, platform::LPARAM lParam);

protected:
    TPrnWindow(platform::HWND owner, std::string_view application);

    // Creates the frame, still hidden, and gives the view to it.
    bool createFrame(std::string_view className, platform::DWORD style, platform::HMENU menu);
    void RestorePlacement();
    void SavePlacement() const;
    void showFrame();

    // The default is the handling that both kinds share.
    virtual platform::LRESULT onFrameMessage(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);

    // For the window inside the frame, if the view has one.
    virtual platform::LRESULT onChildMessage(platform::HWND child, platform::UINT message, platform::WPARAM wParam,
                                             platform::LPARAM lParam);

    // Shows the status's message over the view, and gives its result.
    Result report(const Status& status) const;

private:
    void makeBrush();

    platform::HWND owner_;
    std::string appName_;
    platform::HWND frame_;
    int showCommand_ = platform::SW_SHOWMAXIMIZED;
    bool menuOpen_ = false;
    bool colourOn_ = true;
    platform::COLORREF colour_ = 0;
    platform::Owned<platform::HBRUSH> backgroundBrush_;
};

// How small the user may make a view that has no toolbar.
platform::POINT leastViewSize();

// One direction of a window that scrolls. Its bar shows only when there is something to scroll.
struct ScrollAxis {
    int position = 0;
    int limit = 0;
    int page = 0;

    void fit(platform::HWND window, platform::ScrollBarKind bar, int total, int visible);
    // Carries out a scroll bar's request; true when the position changed.
    bool scroll(platform::HWND window, platform::ScrollBarKind bar, platform::UINT code, int thumb, int line);
};

// Turns an arrow or paging key into the window's scroll message; false for other keys.
bool scrollByKey(platform::HWND window, platform::UINT key);

}  // namespace print
