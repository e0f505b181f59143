// What the parts of the 3-D look share: the windows it has taken over, its drawing objects and its flags.
#pragma once

#include <optional>
#include <vector>

#include "platform/draw/objects.h"
#include "platform/window/hooks.h"
#include "platform/window/window.h"

namespace look3d {

using namespace platform;

// What a styled window is, and so how it is drawn.
enum class Kind { Dialog, Edit, ComboBox, ListBox, Frame, GroupBox, RadioButton, CheckBox };

struct Styled {
    HWND window;
    HWND frameTarget;  // the window around which its sunken frame is drawn
    Kind kind = Kind::Dialog;
    WNDPROC previous = nullptr;
};

// The pens, brush and picture that every styled window draws with; they exist while a program is registered.
struct Objects {
    Owned<HPEN> white;
    Owned<HPEN> grey;
    Owned<HBRUSH> lightGreyBrush;
    Owned<HBITMAP> boxes;
};

struct Library {
    int registrations = 0;
    HHOOK creationHook;
    Objects objects;
    std::vector<Styled> windows;  // in the order they were taken over
    // The check box or radio button on which the mouse button or the space bar is held, and how.
    HWND held;
    bool mouseCaptured = false;
    bool spaceHeld = false;
    bool pressedInside = false;  // so that its box shows pressed
    bool groupUpdate = false;    // the radio buttons of a group are being unchecked
};

Library& library();

// The colours of the look. The grey is the program's own face colour, which the 3-D setting also gives the colour
// scheme, so that styled and unstyled parts of a window meet without a seam.
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kDisabledText = RGB(128, 128, 128);
COLORREF lightGrey();

Styled* styledOf(HWND window);
LRESULT passOn(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam);
// Passes the message on, then paints the control afresh: for changes such as being enabled.
LRESULT passOnAndRepaint(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam);
HFONT fontOf(HWND control);

// Finds the controls of a dialog that take the look, at its WM_INITDIALOG.
void listControls(HWND dialog);
// Forgets a window, and gives it back its own procedure; for a dialog, its controls too.
void release(HWND window);

// A one-pixel frame, grey above and left, white below and right, drawn just outside the target on `dc`, which lies
// on the target's parent.
void drawSunkenFrame(HDC dc, HWND target);

// The procedures of each kind; each answers messages it leaves alone with the previous procedure.
LRESULT dialogProc(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT fieldProc(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT frameProc(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT groupBoxProc(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT tickBoxProc(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace look3d
