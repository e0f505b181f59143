// A styled dialog: the colours of its controls, its grey ground, the frames around its fields, and the raised rim
// of a dialog with a modal frame.
#include "controls/box3d.h"
#include "look3d/look3d.h"
#include "look3d/styled.h"
#include "platform/controls/combo_box.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/window/dialog.h"

using namespace platform;

namespace look3d {

namespace {

HBRUSH groundFor(HWND control, int type) {
    const HBRUSH white = GetStockObject(WHITE_BRUSH);
    const HBRUSH grey = library().objects.lightGreyBrush;
    const bool isDropDown = (GetWindowStyle(control) & CBS_TYPEMASK) == CBS_DROPDOWN;
    switch (type) {
        case CTLCOLOR_EDIT: return white;
        case CTLCOLOR_LISTBOX: return isOfClass(control, "ComboBox") && isDropDown ? grey : white;
        case CTLCOLOR_STATIC: return GetWindowStyle(control) & kWhiteStatic ? white : grey;
        default: return grey;
    }
}

// A dialog that colours its own controls keeps its colours: the look colours only what the dialog leaves alone.
LRESULT colourControl(const Styled& styled, WPARAM wParam, LPARAM lParam) {
    if (const LRESULT own = passOn(styled, WM_CTLCOLOR, wParam, lParam)) return own;
    const HDC dc = HDC::from(wParam);
    const HWND control = HWND::from(lParam);
    const int type = HIWORD(lParam);
    if (type != CTLCOLOR_EDIT) SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, IsWindowEnabled(control) ? kBlack : kDisabledText);
    return toParam(groundFor(control, type));
}

bool isFramed(const Styled& styled, HWND dialog) {
    const bool isField = styled.kind == Kind::Edit || styled.kind == Kind::ComboBox || styled.kind == Kind::ListBox;
    const bool unframed = styled.kind == Kind::Edit && GetWindowStyle(styled.window) & kUnframedEdit;
    return isField && !unframed && IsChild(dialog, styled.window) && IsWindowVisible(styled.window);
}

void frameFields(HDC dc, HWND dialog) {
    for (const Styled& styled : library().windows) {
        if (isFramed(styled, dialog)) drawSunkenFrame(dc, styled.frameTarget);
    }
}

// The desktop draws the frame and caption of a window on the screen, so the rim lies just inside the client area.
void drawRim(HDC dc, HWND dialog) {
    const RECT client = GetClientRect(dialog);
    const Objects& objects = library().objects;
    const RECT rim{0, 0, client.right - 1, client.bottom - 1};
    // It fails only where its pen cannot be chosen, and then nothing can be drawn; the next paint draws it again.
    (void)controls::DRAW3DBOXINDIRECT(dc, rim, 1, controls::BoxStyle::Raised, objects.white, objects.grey);
}

LRESULT erase(const Styled& styled, WPARAM wParam, LPARAM lParam) {
    const HDC dc = HDC::from(wParam);
    LRESULT answer = 1;
    if (GetWindowStyle(styled.window) & DS_MODALFRAME) {
        FillRect(dc, GetClientRect(styled.window), library().objects.lightGreyBrush);
        drawRim(dc, styled.window);
    } else {
        answer = passOn(styled, WM_ERASEBKGND, wParam, lParam);
    }
    frameFields(dc, styled.window);
    return answer;
}

}  // namespace

LRESULT dialogProc(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLOR: return colourControl(styled, wParam, lParam);
        case WM_ERASEBKGND: return erase(styled, wParam, lParam);
        case WM_INITDIALOG: {
            const LRESULT answer = passOn(styled, message, wParam, lParam);
            listControls(styled.window);
            return answer;
        }
        default: return passOn(styled, message, wParam, lParam);
    }
}

}  // namespace look3d
