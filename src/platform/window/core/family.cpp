// Finding windows, their relations, and the values kept with them.
#include <algorithm>

#include "platform/window/core/services.h"
#include "platform/window/dialog.h"
#include "platform/window/paint.h"

namespace platform {

using namespace core;

WindowPtr core::find(HWND window) {
    const auto found = windowSystem().windows.find(window);
    return found == windowSystem().windows.end() ? nullptr : found->second;
}

HWND core::topLevelOf(HWND window) {
    WindowPtr w = find(window);
    while (w && w->parent) w = find(w->parent);
    return w ? w->handle : HWND{};
}

bool core::isWithin(HWND ancestor, HWND window) {
    for (WindowPtr w = find(window); w; w = find(w->parent)) {
        if (w->handle == ancestor) return true;
    }
    return false;
}

bool core::takesInput(HWND window) {
    const WindowPtr w = find(window);
    return w && !w->has(WS_DISABLED) && (w->isTopLevel() || takesInput(w->parent));
}

std::vector<HWND>& core::siblingsOf(const Window& window) {
    return window.isTopLevel() ? windowSystem().topLevels : find(window.parent)->children;
}

bool IsWindow(HWND window) {
    return windowSystem().windows.contains(window);
}

HWND GetParent(HWND window) {
    const WindowPtr w = find(window);
    if (!w) return {};
    return w->parent ? w->parent : w->owner;
}

bool IsChild(HWND ancestor, HWND window) {
    return ancestor != window && isWithin(ancestor, window);
}

HWND GetWindow(HWND window, UINT relation) {
    const WindowPtr w = find(window);
    if (!w) return {};
    const std::vector<HWND>& siblings = siblingsOf(*w);
    const auto self = std::ranges::find(siblings, window);
    switch (relation) {
        case GW_HWNDFIRST: return siblings.front();
        case GW_HWNDLAST: return siblings.back();
        case GW_HWNDNEXT: return self + 1 == siblings.end() ? HWND{} : self[1];
        case GW_HWNDPREV: return self == siblings.begin() ? HWND{} : self[-1];
        case GW_OWNER: return w->owner;
        case GW_CHILD: return w->children.empty() ? HWND{} : w->children.front();
        default: return {};
    }
}

std::vector<HWND> childWindows(HWND parent) {
    if (!parent) return windowSystem().topLevels;
    const WindowPtr w = find(parent);
    return w ? w->children : std::vector<HWND>{};
}

HWND FindWindow(std::string_view className, std::string_view title) {
    for (const HWND window : windowSystem().topLevels) {
        if ((className.empty() || isOfClass(window, className)) && (title.empty() || find(window)->text == title)) {
            return window;
        }
    }
    return {};
}

HWND GetLastActivePopup(HWND owner) {
    const auto isOwned = [owner](HWND window) {
        while (window && window != owner) window = GetParent(window);
        return window == owner;
    };
    for (const HWND window : windowSystem().topLevels) {
        if (isOwned(window) && find(window)->has(WS_VISIBLE | WS_CAPTION)) return window;
    }
    return owner;
}

std::string GetWindowText(HWND window) {
    std::string text;
    SendMessage(window, WM_GETTEXT, 0, toParam(&text));
    return text;
}

void SetWindowText(HWND window, std::string_view text) {
    SendMessage(window, WM_SETTEXT, 0, toParam(std::string(text).c_str()));
}

int GetDlgCtrlID(HWND control) {
    const WindowPtr w = find(control);
    return w ? w->id : 0;
}

DWORD GetWindowStyle(HWND window) {
    const WindowPtr w = find(window);
    return w ? w->style : 0;
}

void SetWindowStyle(HWND window, DWORD style) {
    const WindowPtr w = find(window);
    if (!w || w->style == style) return;
    const bool visibilityChanges = (w->style ^ style) & WS_VISIBLE;
    w->style = style;
    layOut(*w);
    if (visibilityChanges) w->frame->setVisible(w->has(WS_VISIBLE));
    invalidateTree(window);
}

HINSTANCE GetWindowInstance(HWND window) {
    const WindowPtr w = find(window);
    return w ? w->instance : HINSTANCE{};
}

WNDPROC GetWindowProc(HWND window) {
    const WindowPtr w = find(window);
    return w ? w->procedure : nullptr;
}

WNDPROC SubclassWindow(HWND window, WNDPROC procedure) {
    const WindowPtr w = find(window);
    return w && procedure ? std::exchange(w->procedure, procedure) : nullptr;
}

LPARAM GetWindowLong(HWND window, int index) {
    const WindowPtr w = find(window);
    return w ? w->longs[index] : 0;
}

LPARAM SetWindowLong(HWND window, int index, LPARAM value) {
    const WindowPtr w = find(window);
    return w ? std::exchange(w->longs[index], value) : 0;
}

LPARAM GetProp(HWND window, std::string_view name) {
    const WindowPtr w = find(window);
    if (!w) return 0;
    const auto found = w->properties.find(name);
    return found == w->properties.end() ? 0 : found->second;
}

bool SetProp(HWND window, std::string_view name, LPARAM value) {
    const WindowPtr w = find(window);
    if (w) w->properties[std::string(name)] = value;
    return w != nullptr;
}

LPARAM RemoveProp(HWND window, std::string_view name) {
    const LPARAM value = GetProp(window, name);
    if (const WindowPtr w = find(window)) w->properties.erase(std::string(name));
    return value;
}

void detail::attach(HWND window, const char* type, std::shared_ptr<void> data) {
    if (const WindowPtr w = find(window)) w->data[type] = std::move(data);
}

std::shared_ptr<void> detail::attached(HWND window, const char* type) {
    const WindowPtr w = find(window);
    if (!w) return nullptr;
    const auto found = w->data.find(std::string_view(type));
    return found == w->data.end() ? nullptr : found->second;
}

}  // namespace platform
