// Connecting to the display, and the table of window classes.
#include <QApplication>
#include <algorithm>
#include <clocale>
#include <cstdio>

#include "platform/controls/stock.h"
#include "platform/window/core/raw_input.h"
#include "platform/window/core/services.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"
#include "platform/window/metrics.h"

namespace platform {

using namespace core;

namespace {

std::string classKey(std::string_view name) {
    return QByteArray(name.data(), static_cast<qsizetype>(name.size())).toLower().toStdString();
}

[[noreturn]] void endWithoutDisplay() {
    std::fputs("Tolbane needs a graphical desktop, and cannot open the display.\n", stderr);
    std::_Exit(1);
}

// Qt aborts, at length, when the display that is named does not answer.
void whileConnecting(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) endWithoutDisplay();
}

void connectToDisplay() {
    static char name[] = "tolbane";
    static char* arguments[] = {name, nullptr};
    static int count = 1;

    // Windows place themselves on the screen, which only X11 allows.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "xcb");
    const QtMessageHandler usual = qInstallMessageHandler(whileConnecting);
    new QApplication(count, arguments);
    qInstallMessageHandler(usual);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

void startWindowSystem() {
    static bool started = false;
    if (started) return;
    if (!QApplication::instance()) connectToDisplay();
    started = true;

    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();
    interceptInput();
    registerStockClasses();
}

WindowSystem& core::windowSystem() {
    static auto& state = *new WindowSystem;  // never destroyed: libraries close windows as they are unloaded
    return state;
}

void core::registerStockClasses() {
    const auto add = [](std::string_view name, WNDPROC procedure, HBRUSH background = {}) {
        RegisterClass({.style = CS_DBLCLKS,
                       .lpfnWndProc = procedure,
                       .hbrBackground = background,
                       .lpszClassName = std::string(name)});
    };
    add("Button", buttonProc);
    add("Static", staticProc);
    add("Edit", editProc);
    add("ListBox", listBoxProc);
    add("ComboBox", comboBoxProc);
    add("ScrollBar", scrollBarProc);
    add("MDIClient", mdiClientProc, GetSysColorBrush(COLOR_APPWORKSPACE));
    add(kDialogClass, DefDlgProc, GetSysColorBrush(COLOR_BTNFACE));
    add(kMessageBoxClass, DefDlgProc, GetSysColorBrush(COLOR_BTNFACE));
}

// Needs no display, so that a library may register its classes as it is loaded.
bool RegisterClass(const WNDCLASS& windowClass) {
    if (!windowClass.lpfnWndProc) return false;
    return windowSystem()
        .classes.emplace(classKey(windowClass.lpszClassName), std::make_shared<WNDCLASS>(windowClass))
        .second;
}

bool UnregisterClass(std::string_view name) {
    const bool inUse =
        std::ranges::any_of(windowSystem().windows, [&](const auto& entry) { return isOfClass(entry.first, name); });
    return !inUse && windowSystem().classes.erase(classKey(name)) > 0;
}

std::shared_ptr<WNDCLASS> core::findClass(std::string_view name) {
    startWindowSystem();
    const auto found = windowSystem().classes.find(classKey(name));
    return found == windowSystem().classes.end() ? nullptr : found->second;
}

std::optional<WNDCLASS> GetClassInfo(std::string_view name) {
    const auto found = findClass(name);
    return found ? std::optional(*found) : std::nullopt;
}

std::string GetClassName(HWND window) {
    const WindowPtr w = find(window);
    return w ? w->windowClass->lpszClassName : "";
}

bool isOfClass(HWND window, std::string_view name) {
    const WindowPtr w = find(window);
    return w && classKey(w->windowClass->lpszClassName) == classKey(name);
}

void SetClassBackground(HWND window, HBRUSH brush) {
    if (const WindowPtr w = find(window)) w->windowClass->hbrBackground = brush;
}

}  // namespace platform
