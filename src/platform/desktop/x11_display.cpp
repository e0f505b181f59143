// What only the X11 display can tell or do: raise a window of another program, such as the calculator that F2 started
// before, and say whether Shift is held while the window manager has the keyboard, as it does for its close box.
//
// Elsewhere (XWayland is X11 too) nothing is found and no key is held.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/text.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/seam.h"

namespace platform {
namespace {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
    return {reply, &std::free};
}

class Display {
public:
    Display() {
        const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        connection_ = x11 ? x11->connection() : nullptr;
        if (connection_) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }

    explicit operator bool() const { return connection_ != nullptr; }

    xcb_atom_t atom(const char* name) const {
        const auto reply =
            own(xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 1, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::optional<std::string> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
        constexpr std::uint32_t kLongest = 4096;
        const auto reply = own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, name, type, 0, kLongest), nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
        const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
        return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    // The windows that the window manager lists, or without one those at the top of the screen.
    std::vector<xcb_window_t> topWindows() const {
        std::vector<xcb_window_t> windows;
        if (const auto listed = property(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
            windows.resize(listed->size() / sizeof(xcb_window_t));
            std::memcpy(windows.data(), listed->data(), windows.size() * sizeof(xcb_window_t));
            return windows;
        }
        const auto tree = own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
        if (!tree) return windows;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        return {children, children + xcb_query_tree_children_length(tree.get())};
    }

    bool isShiftHeld() const {
        const auto pointer = own(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
        return pointer && (pointer->mask & XCB_MOD_MASK_SHIFT);
    }

    std::string titleOf(xcb_window_t window) const {
        if (auto name = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"))) return *name;
        return property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING).value_or("");
    }

    // A window manager is asked to bring it forward, as a taskbar would; without one it is mapped and raised.
    void raise(xcb_window_t window) const {
        if (const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW"); property(root_, active, XCB_ATOM_WINDOW)) {
            constexpr std::uint32_t kFromAPager = 2;
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = active;
            message.data.data32[0] = kFromAPager;
            message.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(connection_, 0, root_,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&message));
        } else {
            const std::uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_map_window(connection_, window);
            xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        }
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

}  // namespace

bool isShiftHeldOnDisplay() {
    const Display display;
    return display && display.isShiftHeld();
}

bool raiseOtherWindow(std::string_view title) {
    if (const auto answer = desktopSeam().raise) return answer(title);
    const Display display;
    if (!display) return false;
    for (const xcb_window_t window : display.topWindows()) {
        if (!equalIgnoringCase(display.titleOf(window), title)) continue;
        display.raise(window);
        return true;
    }
    return false;
}

}  // namespace platform
