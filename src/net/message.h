// What stations send each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

enum class MessageType : std::uint16_t {
    Global,        // relayed by the server to every station, the sender included
    Server,        // for the application on the server station
    Reply,         // to a request
    StationQuery,  // the data is a station's name; the reply is a word that is 1 when it is connected
    LogonName,     // the data is the name, with its terminator
};

constexpr std::size_t kNameSize = 33;  // with its terminator

// Goes before the data of every message on the wire.
struct NetMessageHeader {
    MessageType type;
    char logonName[kNameSize];
    char stationName[kNameSize];
};
static_assert(sizeof(NetMessageHeader) == 68);

constexpr std::size_t kMaxMessageSize = 256;
constexpr std::size_t kMaxDataSize = kMaxMessageSize - sizeof(NetMessageHeader);

struct Message {
    MessageType type = MessageType::Global;
    std::string logonName;  // of the sender
    std::string stationName;
    std::string data;
};

std::string encode(const Message& message);
// Nothing when the bytes are too few or too many.
std::optional<Message> decode(std::string_view bytes);

// The name that the bytes begin with, cut to what a header can hold.
std::string nameIn(std::string_view bytes);

}  // namespace net
