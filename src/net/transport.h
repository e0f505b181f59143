// What the network client needs of whatever carries messages between stations.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "net/message.h"
#include "platform/base/types.h"

namespace net {

// What a transport is told when it starts.
struct Connection {
    std::string serverNameFile;  // the shared file that names the message server
    std::string logonName;
    std::string applicationName;
    platform::HWND window;  // to which the transport posts its events
    int maxUsers = 0;
    std::function<void(const Message&)> received;
};

class Transport {
public:
    virtual ~Transport() = default;

    // Joining the other stations, and leaving them. The connection outlasts both, and keeps up with the logon name.
    virtual bool INITNETBIOS(const Connection& connection) = 0;
    virtual bool SHUTDOWNNETBIOS() = 0;

    virtual bool SendToServer(const Message& message) = 0;
    virtual bool sendToStation(std::string_view station, const Message& message) = 0;

    virtual std::string stationName() const = 0;
    // These two know the other stations only on the server.
    virtual bool hasStation(std::string_view station) const = 0;
    virtual int stationCount() const = 0;

    // One of the events that the transport posted.
    virtual void handleEvent(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) = 0;
};

}  // namespace net
