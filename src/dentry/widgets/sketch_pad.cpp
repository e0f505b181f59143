// The sketch pad, and the helpers with which a dialog lines controls up on it.
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "dentry/widgets/pictures.h"
#include "dentry/widgets/procedures.h"
#include "platform/draw/colours.h"
#include "platform/draw/shapes.h"
#include "platform/window/dialog.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {
namespace {

// Total boxes stand under their columns with their top border on the grid's bottom one, and a box under another
// shares its bottom border, so that the grid and its totals read as one table.
constexpr int kSharedBorder = 1;

}  // namespace

LRESULT SKETCHPADWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    if (message == WM_PAINT) {
        SendMessage(GetParent(window), kPaintSketchPad, GetDlgCtrlID(window), lParam);
        PostMessage(GetParent(window), WM_COMMAND, GetDlgCtrlID(window));
    }
    return DefWindowProc(window, message, wParam, lParam);
}

bool SKETCHWHITERECTANGLE(HWND dialog, int pad) {
    const HWND window = GetDlgItem(dialog, pad);
    const PaintScope scope(window);
    FillRect(scope.dc(), GetClientRect(window), KESTCOLORSON(dialog) ? kWhite : GetSysColor(COLOR_WINDOW));
    FrameRect(scope.dc(), GetClientRect(window), GetSysColor(COLOR_BTNSHADOW));
    return true;
}

int SKETCHEDITMOVE(HWND dialog, std::span<const ColumnFooter> footers, HWND grid) {
    const RECT place = rectInParent(grid);
    int index = 0;
    for (; FEFCALCEDITWIDTH(grid, index) > 0; ++index) {
        const RECT column = gridCellRect(grid, 0, index);
        for (const ColumnFooter& footer : footers) {
            if (footer.column != gridColumns(grid)[index].id) continue;
            const HWND control = GetDlgItem(dialog, footer.control);
            MoveWindow(control, place.left + column.left, place.bottom - kSharedBorder, column.width() + kSharedBorder,
                       rectInParent(control).height());
        }
    }
    return index;
}

bool SKETCHCTRLMOVE(HWND dialog, int upper, int lower) {
    const HWND moved = GetDlgItem(dialog, lower);
    const RECT place = rectInParent(GetDlgItem(dialog, upper));
    MoveWindow(moved, place.moved(0, place.height() - kSharedBorder));
    return IsWindow(moved);
}

}  // namespace dentry
