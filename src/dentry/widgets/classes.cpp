// The window classes of the framework's own controls.
#include "dentry/cards/card_window.h"
#include "dentry/grid/grid.h"
#include "dentry/list/list_view.h"
#include "dentry/widgets/bitmap_button.h"
#include "dentry/widgets/graph_control.h"
#include "dentry/widgets/hosting.h"
#include "dentry/widgets/pictures.h"
#include "dentry/widgets/procedures.h"
#include "platform/draw/colours.h"
#include "platform/window/input.h"
#include "platform/window/window.h"

using namespace platform;

namespace dentry {
namespace {

struct ControlClass {
    std::string_view name;
    WNDPROC procedure;
    // CS_DBLCLKS is needed by a control that answers double clicks; without it Windows sends a
    // plain second button-down message.
    UINT style = 0;
    // When empty, the class has no brush, so DefWindowProc erases nothing and the procedure has to
    // cover its own area.
    std::optional<SystemColour> background;
};

constexpr ControlClass kClasses[] = {
    {kGridClass, FEFWNDPROC},
    {kPictureClass, PICTUREWNDPROC, CS_DBLCLKS},
    {kPictureFileClass, PICTUREFILEWNDPROC, CS_DBLCLKS},
    {kSketchPadClass, SKETCHPADWNDPROC, CS_DBLCLKS, COLOR_WINDOW},
    {kGrayBoxClass, GRAYBOXWNDPROC, 0, COLOR_BTNFACE},
    {kScrollClass, SCROLLWNDPROC},
    {kListBoxClass, LISTBOXWNDPROC},
    {kListViewClass, LISTVIEWWNDPROC, CS_DBLCLKS},
    {kBitmapButtonClass, BITMAPBUTTONWNDPROC},
    {kCardClass, __QCARDWNDPROC, CS_TOOLTIP},
    {kGraphControlClass, GRAPHWNDPROC},
};

}  // namespace

// Names already registered are skipped, so a repeated call is allowed. After a failure, the
// classes registered before it stay until unregisterControlClasses.
bool registerControlClasses(HINSTANCE instance) {
    for (const ControlClass& control : kClasses) {
        // A class outlives the framework's end while it still has windows.
        if (GetClassInfo(control.name)) continue;
        // The redraw styles make a control repaint in full when its size changes. A centred or
        // stretched picture needs this, since its place is worked out from the client area.
        const bool registered = RegisterClass({
            .style = control.style | CS_HREDRAW | CS_VREDRAW,
            .lpfnWndProc = control.procedure,
            .hInstance = instance,
            .hCursor = LoadCursor(IDC_ARROW),
            .hbrBackground = control.background ? GetSysColorBrush(*control.background) : HBRUSH{},
            .lpszClassName = std::string(control.name),
        });
        if (!registered) return false;
    }
    return true;
}

// Results are ignored, so one class that cannot be removed does not stop the rest.
void unregisterControlClasses(HINSTANCE) {
    for (const ControlClass& control : kClasses) UnregisterClass(control.name);
}

}  // namespace dentry
