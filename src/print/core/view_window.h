// What a print view and a file view have in common: a top-level window, its colours and its remembered place.
#pragma once

#include <memory>
#include <string>

#include "platform/draw/objects.h"
#include "platform/window/scroll.h"
#include "platform/window/window.h"
#include "print/format/result.h"

namespace print {

using namespace platform;

// Made with std::make_shared. A shown view is owned by its window, and by each operation that is running on it, so
// it is deleted once, after the last of them: closing the window in the middle of one is safe.
class TPrnWindow : public std::enable_shared_from_this<TPrnWindow> {
public:
    TPrnWindow(const TPrnWindow&) = delete;
    TPrnWindow& operator=(const TPrnWindow&) = delete;
    virtual ~TPrnWindow();

    // No handle before the view is shown, and after it is closed.
    HWND frameWindow() const { return frame_; }
    // The frame, or else the window at the top of the caller's family.
    HWND dialogOwner() const;
    const std::string& appName() const { return appName_; }

    bool IsColourOn() const { return colourOn_; }
    COLORREF colour() const { return colour_; }
    HBRUSH GetBackgroundBrush() const { return backgroundBrush_; }

    // Sees each key pressed while the view's window is the active one and none of its menus is open.
    virtual void onKey(UINT key) = 0;
    bool menuOpen() const { return menuOpen_; }

    // Of the frame of either kind of view, and of the page window inside a print view.
    static LRESULT __PRNVIEWWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT __PRNVIEWCHILDWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    TPrnWindow(HWND owner, std::string_view application);

    // Creates the frame, still hidden, and gives the view to it.
    bool createFrame(std::string_view className, DWORD style, HMENU menu);
    void RestorePlacement();
    void SavePlacement() const;
    void showFrame();

    // The default is the handling that both kinds share.
    virtual LRESULT onFrameMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // For the window inside the frame, if the view has one.
    virtual LRESULT onChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam);

    // Shows the status's message over the view, and gives its result.
    Result report(const Status& status) const;

private:
    void makeBrush();

    HWND owner_;
    std::string appName_;
    HWND frame_;
    int showCommand_ = SW_SHOWMAXIMIZED;
    bool menuOpen_ = false;
    bool colourOn_ = true;
    COLORREF colour_ = 0;
    Owned<HBRUSH> backgroundBrush_;
};

// How small the user may make a view that has no toolbar.
POINT leastViewSize();

// One direction of a window that scrolls. Its bar shows only when there is something to scroll.
struct ScrollAxis {
    int position = 0;
    int limit = 0;
    int page = 0;

    void fit(HWND window, ScrollBarKind bar, int total, int visible);
    // Carries out a scroll bar's request; true when the position changed.
    bool scroll(HWND window, ScrollBarKind bar, UINT code, int thumb, int line);
};

// Turns an arrow or paging key into the window's scroll message; false for other keys.
bool scrollByKey(HWND window, UINT key);

}  // namespace print
