// Sessions between the programs of one user: named endpoints that call and answer, and carry whole messages in order.
// They are Unix-domain sockets in a folder that nobody else may enter. No call here waits.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/types.h"

namespace platform {

// Whether the folder of the sockets exists, or could be made, and is this user's alone.
[[nodiscard]] bool sessionsAvailable();
// With every character that cannot be part of an endpoint's name left out.
[[nodiscard]] std::string machineName();
[[nodiscard]] unsigned processNumber();

// A name that no other program can have while this lives. It consists of letters, digits, '_' and '-'.
class EndpointName {
public:
    // Null when the name is in use, or is no proper name.
    [[nodiscard]] static std::unique_ptr<EndpointName> add(std::string_view name);
    ~EndpointName();
    EndpointName(const EndpointName&) = delete;
    EndpointName& operator=(const EndpointName&) = delete;

    const std::string& text() const { return text_; }

private:
    EndpointName(std::string_view text, int claim) : text_(text), claim_(claim) {}

    std::string text_;
    int claim_;
};

enum class Transfer { Done, NotYet, Lost };

// One end of a session, or an endpoint that listens for calls. Destroying it hangs up.
class Session {
public:
    // Each is null on failure, or when nobody is there.
    [[nodiscard]] static std::unique_ptr<Session> listen(const EndpointName& name);
    [[nodiscard]] static std::unique_ptr<Session> call(std::string_view listener, const EndpointName& caller);
    [[nodiscard]] std::unique_ptr<Session> answer();

    ~Session();

    // Of a call that was answered.
    std::string callerName() const;

    [[nodiscard]] Transfer send(std::string_view message);
    // A message is cut after `limit` bytes.
    [[nodiscard]] Transfer receive(std::string& message, std::size_t limit);

    // Each posts its message once: when a call or a message has come or the session is lost, and when there is room
    // to send.
    void postOnArrival(HWND window, UINT message, WPARAM wParam = 0);
    void postOnRoom(HWND window, UINT message, WPARAM wParam = 0);

private:
    class Watch;

    explicit Session(int descriptor);
    static std::unique_ptr<Session> boundTo(const EndpointName& name);

    int descriptor_;
    std::unique_ptr<Watch> arrival_;
    std::unique_ptr<Watch> room_;
};

}  // namespace platform
