/*
 * Docks toolbars, which are modeless dialogs, along the edges of a parent window. Creating a bar
 * makes it join the parent's Dock, and the first to join subclasses the parent so that its WM_SIZE
 * lays out the bars again. A bar may name a fill window, which gets the area that such bars leave
 * free. Destroying a bar makes it leave, and the last one gives the parent its own procedure back.
 */
#include "controls/toolbar.h"

#include <algorithm>

#include "common/object_list.h"
#include "common/windows.h"
#include "controls/box3d.h"
#include "platform/draw/colours.h"
#include "platform/draw/shapes.h"
#include "platform/window/paint.h"

using namespace platform;

namespace controls {
namespace {

// `bar` stays empty until WM_INITDIALOG, and the caller's procedure gets no messages before then.
struct CToolEntry {
    HWND parent;
    ToolbarPlacement placement;
    DLGPROC procedure;
    HWND bar;
};

// Kept with a parent. It is subclassed while it has bars.
struct Dock {
    common::ObjectList<CToolEntry> bars;
    WNDPROC previous = nullptr;
};

// The strip of the area that lies along an edge.
RECT strip(RECT area, Edge edge, SIZE thickness) {
    // In an area 600 high, a bar 30 high at the bottom gets 570 to 600 and the full width. Only
    // the thickness across the edge counts.
    switch (edge) {
        case Edge::Top: area.bottom = area.top + thickness.cy; break;
        case Edge::Bottom: area.top = area.bottom - thickness.cy; break;
        case Edge::Left: area.right = area.left + thickness.cx; break;
        case Edge::Right: area.left = area.right - thickness.cx; break;
    }
    return area;
}

// Bars on the same edge overlap rather than stack, so the thicker one decides: with bars of 30 and
// 24 at the top, the rest starts at 30.
void cutAway(RECT& area, const RECT& bar, Edge edge) {
    switch (edge) {
        case Edge::Top: area.top = std::max(area.top, bar.bottom); break;
        case Edge::Bottom: area.bottom = std::min(area.bottom, bar.top); break;
        case Edge::Left: area.left = std::max(area.left, bar.right); break;
        case Edge::Right: area.right = std::min(area.right, bar.left); break;
    }
}

void place(HWND window, const RECT& area) {
    MoveWindow(window, area, false);
    RedrawWindow(window, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Placing a window sends messages that may change the dock, so the loop walks a copy of the list.
// The first fill window found is the one placed; while the parent is minimised the bars stay where
// they are.
void layOut(const Dock& dock, const RECT& client, bool minimised) {
    HWND fill;
    RECT rest = client;
    for (const CToolEntry* entry : common::ObjectList<CToolEntry>(dock.bars)) {
        if (!fill) fill = entry->placement.fill;
        if (minimised) continue;
        const RECT now = GetWindowRect(entry->bar);
        const RECT area = strip(client, entry->placement.edge, {now.width(), now.height()});
        // A bar without a fill window takes no room from the rest and simply lies over it.
        if (entry->placement.fill) cutAway(rest, area, entry->placement.edge);
        place(entry->bar, area);
    }
    if (fill) place(fill, rest);
}

LRESULT __CTOOLPARENTPROC(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto dock = GetWindowData<Dock>(parent);
    if (!dock) return DefWindowProc(parent, message, wParam, lParam);
    // The bars are laid out before the parent's own procedure sees the new size.
    if (message == WM_SIZE) layOut(*dock, {0, 0, LOWORD(lParam), HIWORD(lParam)}, wParam == SIZE_MINIMIZED);
    return CallWindowProc(dock->previous, parent, message, wParam, lParam);
}

void join(CToolEntry& entry) {
    if (!GetWindowData<Dock>(entry.parent)) SetWindowData(entry.parent, std::make_shared<Dock>());
    const auto dock = GetWindowData<Dock>(entry.parent);
    if (!dock) return;
    // Only the first bar may subclass. A second time, `previous` would become __CTOOLPARENTPROC
    // itself, which would then call itself without end.
    if (dock->bars.empty()) dock->previous = SubclassWindow(entry.parent, __CTOOLPARENTPROC);
    common::ListAppend(dock->bars, &entry);
    layOut(*dock, GetClientRect(entry.parent), false);
}

void leave(CToolEntry& entry) {
    const auto dock = GetWindowData<Dock>(entry.parent);
    // ListRemove is false for a bar that never joined, so the parent's procedure is put back only
    // when the last joined bar leaves.
    if (dock && common::ListRemove(dock->bars, &entry) && dock->bars.empty()) {
        SubclassWindow(entry.parent, dock->previous);
    }
}

void erase(const CToolEntry& entry, HDC dc) {
    // Indexed by the value of Edge, so it must keep that enum's order. A bar at the top gets its
    // dividing line along the bottom.
    constexpr Edge kFacing[] = {Edge::Bottom, Edge::Top, Edge::Right, Edge::Left};
    const RECT all = GetClientRect(entry.bar);
    common::FillClientWithColour(entry.bar, dc, GetSysColor(COLOR_BTNFACE));
    // DRAW3DBOX draws on the right and bottom it is given, hence the last pixel, one less than the
    // size.
    if (entry.placement.raised) DRAW3DBOX(dc, {0, 0, all.right - 1, all.bottom - 1}, 1, BoxStyle::Raised);
    FillRect(dc, strip(all, kFacing[static_cast<int>(entry.placement.edge)], {1, 1}), GetSysColor(COLOR_WINDOWFRAME));
}

LRESULT __CTOOLDLGPROC(CToolEntry& entry, HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        entry.bar = bar;
        // Joining comes before the caller's procedure sees WM_INITDIALOG, so by then the bar has
        // been docked and placed.
        join(entry);
    }
    // A nonzero answer from the caller's procedure ends the handling. WM_DESTROY is kept from it,
    // so that it cannot stop the bar from leaving the dock.
    if (entry.procedure && entry.bar && message != WM_DESTROY) {
        if (const LRESULT answer = entry.procedure(bar, message, wParam, lParam)) return answer;
    }
    switch (message) {
        case WM_ERASEBKGND: erase(entry, HDC::from(wParam)); return true;
        case WM_SYSCOLORCHANGE:
            // Windows sends this message to top-level windows only, so it has to be passed on to
            // the controls by hand.
            for (const HWND child : childWindows(bar)) SendMessage(child, WM_SYSCOLORCHANGE);
            return true;
        case WM_COMMAND: return SendMessage(entry.parent, message, wParam, lParam);
        case WM_DESTROY: leave(entry); return true;
        default: return message == WM_INITDIALOG;
    }
}

}  // namespace

HWND CREATETOOLBAR(HWND parent, const DialogTemplate& bar, const ToolbarPlacement& placement, DLGPROC procedure) {
    const auto entry = std::make_shared<CToolEntry>(CToolEntry{parent, placement, std::move(procedure)});
    return CreateDialogIndirect({}, bar, parent, [entry](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // The copy of the pointer keeps the entry alive until the call returns, even if the window
        // and this procedure go during it.
        return __CTOOLDLGPROC(*std::shared_ptr(entry), window, message, wParam, lParam);
    });
}

}  // namespace controls
