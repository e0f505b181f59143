// The mouse capture and the shape of the cursor.
#include <QApplication>

#include "platform/window/core/services.h"
#include "platform/window/input.h"

namespace platform {

using namespace core;

namespace {

constexpr WORD kFirstCursor = 32;

// In the order of CursorShape.
constexpr std::array kShapes{Qt::ArrowCursor,        Qt::IBeamCursor,   Qt::WaitCursor,      Qt::CrossCursor,
                             Qt::SizeHorCursor,      Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                             Qt::PointingHandCursor, Qt::CrossCursor};

HCURSOR& currentCursor() {
    static HCURSOR cursor = LoadCursor(IDC_ARROW);
    return cursor;
}

}  // namespace

HCURSOR LoadCursor(CursorShape shape) {
    return {static_cast<WORD>(kFirstCursor + shape)};
}

// The arrow stands for "nothing special", so that a text field can show its own cursor.
HCURSOR SetCursor(HCURSOR cursor) {
    if (cursor.index < kFirstCursor || cursor.index >= kFirstCursor + kShapes.size()) cursor = LoadCursor(IDC_ARROW);
    const HCURSOR before = std::exchange(currentCursor(), cursor);
    if (cursor == before || !QApplication::instance()) return before;

    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (cursor != LoadCursor(IDC_ARROW)) QApplication::setOverrideCursor(kShapes[cursor.index - kFirstCursor]);
    return before;
}

void core::endWaitCursor() {
    if (currentCursor() == LoadCursor(IDC_WAIT)) SetCursor({});
}

HWND SetCapture(HWND window) {
    return std::exchange(windowSystem().capture, IsWindow(window) ? window : HWND{});
}

void ReleaseCapture() {
    windowSystem().capture = {};
}

HWND GetCapture() {
    return windowSystem().capture;
}

}  // namespace platform
