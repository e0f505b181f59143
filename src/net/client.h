// The network client, through which a station exchanges short messages with the others that work on its company.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/messages.h"
#include "net/transport.h"

namespace net {

// Gets every message that reaches the station, its own global ones included, and may be called during a send.
using MessageCallback = void (*)(std::string_view logonName, std::string_view stationName, std::string_view data);

// Only one may exist at a time.
class CNET {
public:
    enum class Kind {
        Disabled = -1,  // refuses everything
        Local = 0,      // a station on its own: every message comes straight back
        Stations = 1,
    };

    static CNET* SM_PCNET;

    CNET(MessageCallback callback, Kind kind, platform::HWND window, int maxUsers);
    ~CNET();
    CNET(const CNET&) = delete;
    CNET& operator=(const CNET&) = delete;

    [[nodiscard]] bool INITNETWORK(std::string_view serverNameFile, std::string_view logonName,
                                   std::string_view applicationName);
    [[nodiscard]] bool RESTARTNETWORK(std::string_view serverNameFile, std::string_view logonName);
    bool SHUTDOWNNETWORK();
    bool SETLOGONNAME(std::string_view logonName);

    // Each refuses more than kMaxDataSize bytes.
    bool SENDGLOBALMESSAGE(std::string_view data);
    bool SENDSERVERMESSAGE(MessageType type, std::string_view data);
    bool SENDREPLY(std::string_view station, std::string_view data);
    // The reply; nothing when the request was refused or no reply came in time.
    std::optional<std::string> SENDSERVERREQUEST(std::string_view data, MessageType type = MessageType::Server);
    // Keeps the windows painted, but takes no input, until the reply comes. False after twenty seconds.
    bool WAITFORREPLY();

    bool DOESUSEREXIST(std::string_view station) const;
    int GETNUMBEROFUSERS() const;
    std::string GETNETWORKNAME() const;
    void NETWORKMESSAGE(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);

private:
    static void __REPLYTIMEOUTPROC(platform::HWND, platform::UINT, platform::UINT, platform::DWORD);

    Message CREATEDATA(MessageType type, std::string_view data) const;
    bool accepts(std::string_view data) const { return transport_ && data.size() <= kMaxDataSize; }
    void receive(const Message& message);

    MessageCallback callback_;
    Kind kind_;
    std::unique_ptr<Transport> transport_;  // none when disabled
    Connection connection_;
    std::string reply_;
    bool waiting_ = false;
    bool timedOut_ = false;
};

}  // namespace net
