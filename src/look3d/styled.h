// What the parts of the 3-D look share: the windows it has taken over, its drawing objects and its flags.
#pragma once

#include <optional>
#include <vector>

#include "platform/draw/objects.h"
#include "platform/window/hooks.h"
#include "platform/window/window.h"

namespace look3d {

// What a styled window is, and so how it is drawn.
enum class Kind { Dialog, Edit, ComboBox, ListBox, Frame, GroupBox, RadioButton, CheckBox };

struct Styled {
    platform::HWND window;
    platform::HWND frameTarget;  // the window around which its sunken frame is drawn
    Kind kind = Kind::Dialog;
    platform::WNDPROC previous = nullptr;
};

// The pens, brush and picture that every styled window draws with; they exist while a program is registered.
struct Objects {
    platform::Owned<platform::HPEN> white;
    platform::Owned<platform::HPEN> grey;
    platform::Owned<platform::HBRUSH> lightGreyBrush;
    platform::Owned<platform::HBITMAP> boxes;
};

struct Library {
    int registrations = 0;
    platform::HHOOK creationHook;
    Objects objects;
    std::vector<Styled> windows;  // in the order they were taken over
    // The check box or radio button on which the mouse button or the space bar is held, and how.
    platform::HWND held;
    bool mouseCaptured = false;
    bool spaceHeld = false;
    bool pressedInside = false;  // so that its box shows pressed
    bool groupUpdate = false;    // the radio buttons of a group are being unchecked
};

Library& library();

// The colours of the look. The 3-D setting gives the colour scheme the same light grey, and the look paints the labels
// with its own brush, so that styled and unstyled parts of a window meet without a seam.
constexpr platform::COLORREF kShadow = platform::RGB(128, 128, 128);
constexpr platform::COLORREF kDisabledText = platform::RGB(128, 128, 128);
platform::COLORREF lightGrey();

Styled* styledOf(platform::HWND window);
platform::LRESULT passOn(const Styled& styled, platform::UINT message, platform::WPARAM wParam,
                         platform::LPARAM lParam);
// Passes the message on, then paints the control afresh: for changes such as being enabled.
platform::LRESULT passOnAndRepaint(const Styled& styled, platform::UINT message, platform::WPARAM wParam,
                                   platform::LPARAM lParam);
platform::HFONT fontOf(platform::HWND control);

// Finds the controls of a dialog that take the look, at its WM_INITDIALOG.
void listControls(platform::HWND dialog);
// Forgets a window, and gives it back its own procedure; for a dialog, its controls too.
void release(platform::HWND window);

// A one-pixel frame, grey above and left, white below and right, drawn just outside the target on `dc`, which lies
// on the target's parent.
void drawSunkenFrame(platform::HDC dc, platform::HWND target);

// The procedures of each kind; each answers messages it leaves alone with the previous procedure.
platform::LRESULT dialogProc(const Styled& styled, platform::UINT message, platform::WPARAM wParam,
                             platform::LPARAM lParam);
platform::LRESULT fieldProc(const Styled& styled, platform::UINT message, platform::WPARAM wParam,
                            platform::LPARAM lParam);
platform::LRESULT frameProc(const Styled& styled, platform::UINT message, platform::WPARAM wParam,
                            platform::LPARAM lParam);
platform::LRESULT groupBoxProc(const Styled& styled, platform::UINT message, platform::WPARAM wParam,
                               platform::LPARAM lParam);
platform::LRESULT tickBoxProc(const Styled& styled, platform::UINT message, platform::WPARAM wParam,
                              platform::LPARAM lParam);

}  // namespace look3d
