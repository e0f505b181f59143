// The library's entry points, its window classes and the procedure that serves all three.

#include <algorithm>
#include <cstdlib>

#include "graph/view.h"
#include "platform/draw/fonts.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"

using namespace platform;

namespace graph {
namespace {

// State shared by all views. The font is held weakly, so it lives as long as someone outside holds
// it and is made again when next asked for.
struct Library {
    HINSTANCE instance;
    SharedFont::weak_type font;
};

Library& library() {
    static Library state;
    return state;
}

// The face's size nearest kSmallHeight, made exactly that height; without the face, the system font. The screen keeps
// it large enough to read.
SharedFont sharedFont() {
    constexpr int kSmallHeight = 6;
    constexpr int kSystemHeight = 16;
    if (SharedFont font = library().font.lock()) return font;
    const std::vector<LOGFONT> sizes = EnumFonts(ClientDC(), "Helv");
    const auto nearest =
        std::ranges::min_element(sizes, {}, [](const LOGFONT& font) { return std::abs(font.lfHeight - kSmallHeight); });
    // The nearest size is read only if the face was found, as an empty list yields its end, which
    // must not be dereferenced.
    LOGFONT chosen = nearest != sizes.end() ? *nearest : LOGFONT{.lfFaceName = "System"};
    chosen.lfHeight = nearest != sizes.end() ? kSmallHeight : kSystemHeight;
    chosen.lfWeight = FW_NORMAL;

    const auto font = std::make_shared<Owned<HFONT>>(CreateFontIndirect(chosen));
    // Only a weak reference stays here; the returned pointer is what keeps the font alive.
    library().font = font;
    return font;
}

// One range covers the messages to views, legends and graphs, from 1025 to 1636, and the unused
// numbers between them. The double-click notices lie above it, since they go to the holder's
// window. A new message has to fall inside the range to be dispatched.
bool isOwnMessage(UINT message) {
    return message >= kViewBackground && message <= kPieSubtitleColour;
}

// Only what can be chosen takes the mouse.
template <class Part>
std::optional<LRESULT> handleMouse(const Part& part, HWND window, UINT message, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST:
            // This message gives the point in screen coordinates, so it is converted.
            // HTTRANSPARENT passes the mouse on to the window beneath.
            return part.HitTest(ScreenToClient(window, pointFromParam(lParam))) ? HTCLIENT : HTTRANSPARENT;
        case WM_SETCURSOR:
            // The message carries no point, so the cursor's present position is asked for. The
            // answer of 1 keeps the default handling from setting the class cursor again.
            SetCursor(LoadCursor(part.HitTest(ScreenToClient(window, GetCursorPos())) ? IDC_ZOOM : IDC_ARROW));
            return 1;
        // Here the point is already in client coordinates.
        case WM_LBUTTONDBLCLK: part.OnDoubleClick(pointFromParam(lParam)); return 1;
        default: return std::nullopt;
    }
}

std::optional<LRESULT> handle(CGraphView& view, UINT message, WPARAM wParam, LPARAM lParam) {
    // The view's own messages also go on to the default procedure, because only erasing and hit
    // testing return an answer.
    if (isOwnMessage(message)) view.OnViewCommand(message, lParam);
    // A minimised window has no useful client area to lay out.
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED) view.layOut();
    // A legend may stand in a host window, where it is no child of the view and would outlive it.
    if (message == WM_DESTROY) DestroyWindow(view.legendWindow());
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    if (message != WM_ERASEBKGND) return std::nullopt;
    view.EraseBackground(HDC::from(wParam));
    return 1;
}

// A window keeps its picture, so a graph is drawn only when it has changed.
std::optional<LRESULT> handle(CGraph& graph, UINT message, WPARAM wParam, LPARAM lParam) {
    if (isOwnMessage(message)) {
        // This only marks the window, and the painting comes with a later WM_PAINT, so it may
        // precede the change. Nothing needs erasing, since draw fills the whole client area.
        InvalidateRect(graph.window, false);
        return graph.OnGraphCommand(message, wParam, lParam);
    }
    const auto view = GetWindowData<CGraphView>(GetParent(graph.window));
    // The fills come from the view, so without one a WM_PAINT falls through to the default
    // procedure, which validates the window.
    if (message != WM_PAINT || !view) return handleMouse(graph, graph.window, message, lParam);
    // The temporary PaintScope lasts until draw returns, so painting ends only after the picture
    // is done.
    graph.draw(PaintScope(graph.window).dc(), view->fills(), Medium::Screen);
    return 0;
}

std::optional<LRESULT> handle(CLegend& legend, UINT message, WPARAM wParam, LPARAM lParam) {
    if (isOwnMessage(message)) {
        const LRESULT answer = legend.command(message, wParam, lParam);
        const auto view = GetWindowData<CGraphView>(legend.view());
        // Other messages can change the legend's size, shadow or place, or the fills that graphs
        // use, so the view is laid out again. A new background changes none of these, and asking
        // for the scroll bar changes nothing.
        if (view && message != kLegendBackground && message != kLegendGetScrollBar) view->layOut();
        return answer;
    }
    if (message == WM_VSCROLL) legend.Scroll(wParam, LOWORD(lParam));
    if (message != WM_PAINT) return handleMouse(legend, legend.window(), message, lParam);
    legend.draw(PaintScope(legend.window()).dc(), GetClientRect(legend.window()), Medium::Screen);
    return 0;
}

LRESULT __CGRAPHVIEWWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::optional<LRESULT> answer;
    // One procedure serves three window classes, and the type of the object attached to the window
    // picks the handler. Messages sent before an object is attached, such as those during
    // creation, get the default handling.
    if (const auto view = GetWindowData<CGraphView>(window)) {
        answer = handle(*view, message, wParam, lParam);
    } else if (const auto graph = GetWindowData<CGraph>(window)) {
        answer = handle(*graph, message, wParam, lParam);
    } else if (const auto legend = GetWindowData<CLegend>(window)) {
        answer = handle(*legend, message, wParam, lParam);
    }
    return answer ? *answer : DefWindowProc(window, message, wParam, lParam);
}

HWND createViewWindow(HWND parent) {
    const RECT area =
        parent ? GetClientRect(parent) : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return CreateWindow({.lpszClass = kViewClass,
                         .style = (parent ? WS_CHILD : WS_OVERLAPPEDWINDOW) | WS_CLIPCHILDREN,
                         .cx = area.width(),
                         .cy = area.height(),
                         .hwndParent = parent,
                         .hInstance = library().instance});
}

}  // namespace

Result OPENGRAPHLIBRARY(HINSTANCE instance) {
    SETGRAPHLIBRARYINSTANCE(instance);
    for (const std::string_view name : {kViewClass, kGraphClass, kLegendClass}) {
        // Classes already registered are passed over, so each new view can call this again.
        if (GetClassInfo(name)) continue;
        // Only graphs and legends ask for double clicks; the view is transparent to the mouse.
        const bool registered = RegisterClass({.style = CS_HREDRAW | CS_VREDRAW | (name == kViewClass ? 0 : CS_DBLCLKS),
                                               .lpfnWndProc = __CGRAPHVIEWWNDPROC,
                                               .hInstance = instance,
                                               .hCursor = LoadCursor(IDC_ARROW),
                                               .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                                               .lpszClassName = std::string(name)});
        if (!registered) {
            // Removes the classes registered before the failure, so that opening leaves all three
            // or none.
            CLOSEGRAPHLIBRARY();
            return Result::NoClasses;
        }
    }
    return Result::Ok;
}

Result CLOSEGRAPHLIBRARY() {
    for (const std::string_view name : {kViewClass, kGraphClass, kLegendClass}) UnregisterClass(name);
    return Result::Ok;
}

Result SETGRAPHLIBRARYINSTANCE(HINSTANCE instance) {
    library().instance = instance;
    return Result::Ok;
}

Result CREATEGRAPHVIEW(GraphViewParams& params) {
    const SharedFont font = sharedFont();
    // The pointer is always set; this tests the font handle inside it.
    if (!*font) return Result::NotMade;
    const HWND window = OPENGRAPHLIBRARY(library().instance) == Result::Ok ? createViewWindow(params.parent) : HWND{};
    if (!window) return Result::NoWindow;

    const auto view = std::make_shared<CGraphView>(window, font);
    // Attached before the legend is made, so that from here on the view answers its window's
    // messages.
    SetWindowData(window, view);
    if (!(params.flags & kViewNoLegend)) {
        const LegendDescription legend = params.legendDescription ? *params.legendDescription : LegendDescription{};
        if (const Result made = view->createLegend(legend, library().instance); made != Result::Ok) {
            // The view's WM_DESTROY handling also removes whatever legend window there is.
            DestroyWindow(window);
            return made;
        }
    }
    // The out fields are written only once everything has been made; on failure they keep their
    // old values.
    params.view = window;
    params.legend = view->legendWindow();
    if (params.flags & kViewShown) {
        // The legend comes first, so that it is already there when the view appears.
        ShowWindow(params.legend, SW_SHOW);
        ShowWindow(window, SW_SHOW);
    }
    return Result::Ok;
}

Result CREATEGRAPH(GraphParams& params) {
    const auto view = GetWindowData<CGraphView>(params.view);
    return view ? view->CreateGraph(params, library().instance) : Result::NoSuchView;
}

}  // namespace graph
