// Makes a dialog's controls follow its size.

#include <algorithm>

#include "dentry/core/internals.h"
#include "dentry/widgets/hosting.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {

namespace {

bool hasColumns(const ControlEntry& row) {
    return row.kind() == FieldKind::ListView || row.kind() == FieldKind::Grid;
}

}  // namespace

// Takes the measurements that all later resizing starts from, so it has to run before anything
// moves a control. A designSize other than zero is also the sign, for LayoutDialogControls and
// limitSize, that the dialog is set up.
void measureDialog(DialogSlot& slot) {
    const RECT client = GetClientRect(slot.window);
    slot.designSize = {client.width(), client.height()};
    for (ControlEntry& row : slot.controls) {
        if (hasColumns(row)) row.designHeight = rectInParent(GetDlgItem(slot.window, row.id)).height();
    }
}

void placeFooters(const DialogSlot& slot) {
    for (const ControlEntry& row : slot.controls) {
        if (row.kind() == FieldKind::ListView) placeListFooters(GetDlgItem(slot.window, row.id));
        if (!row.gridTotals.empty()) SKETCHEDITMOVE(slot.window, row.gridTotals, GetDlgItem(slot.window, row.id));
    }
}

void LayoutDialogControls(DialogSlot& slot) {
    if (slot.designSize == SIZE{}) return;  // not set up yet
    const RECT client = GetClientRect(slot.window);
    // A window smaller than its design counts as not grown: a design of 400 by 300 in a client
    // area of 380 by 350 gives a growth of 0 by 50.
    const SIZE growth{std::max(client.width() - slot.designSize.cx, 0),
                      std::max(client.height() - slot.designSize.cy, 0)};
    const SIZE before = std::exchange(slot.growth, growth);
    if (before == growth) return;

    for (const ControlEntry& row : slot.controls) {
        if (row.resize == ResizeCode::Fixed) continue;
        const HWND control = GetDlgItem(slot.window, row.id);
        RECT place = resized(rectInParent(control), row.resize, before, growth);
        // Worked out from the design height and the whole growth, not from the present height and
        // the last step, so differences in the control's real height do not add up over many
        // resizings.
        if (hasColumns(row))
            place.bottom = place.top + resized({0, 0, 0, row.designHeight}, row.resize, {}, growth).height();
        MoveWindow(control, place);
    }
    // Footers are placed by the controls they belong to, so these must have moved first.
    placeFooters(slot);
    PostMessage(slot.window, kLayOut);
    InvalidateRect(slot.window);
}

// In a direction in which the dialog does not grow, the largest size equals the smallest, which
// pins it.
void limitSize(const DialogSlot& slot, HWND window, MINMAXINFO& limits) {
    if (slot.designSize == SIZE{}) return;
    const RECT least = AdjustWindowRect({0, 0, slot.designSize.cx, slot.designSize.cy}, GetWindowStyle(window), false);
    limits.ptMinTrackSize = {least.width(), least.height()};
    if (!slot.growsHorizontally()) limits.ptMaxTrackSize.x = least.width();
    if (!slot.growsVertically()) limits.ptMaxTrackSize.y = least.height();
}

}  // namespace dentry
