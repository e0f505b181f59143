/*
 * Packs a message as a 2-byte type, two 33-byte names and the data, and unpacks only what is 68 to
 * 256 bytes long.
 */
#include "net/message.h"

#include "platform/base/byte_stream.h"

namespace net {

std::string encode(const Message& message) {
    std::string bytes;
    platform::ByteWriter(bytes)
        .u16(static_cast<std::uint16_t>(message.type))
        .text(message.logonName, kNameSize)
        .text(message.stationName, kNameSize)
        .bytes(message.data);
    return bytes;
}

std::optional<Message> decode(std::string_view bytes) {
    if (bytes.size() < sizeof(NetMessageHeader) || bytes.size() > kMaxMessageSize) return std::nullopt;
    platform::ByteReader reader(bytes);
    Message message{static_cast<MessageType>(reader.u16())};
    message.logonName = nameIn(reader.bytes(kNameSize));
    message.stationName = nameIn(reader.bytes(kNameSize));
    message.data = reader.bytes(reader.left());
    return message;
}

std::string nameIn(std::string_view bytes) {
    // Without a zero, find gives npos and the limit of 32 characters applies, which leaves room
    // for the terminator.
    return std::string(bytes.substr(0, std::min(bytes.find('\0'), kNameSize - 1)));
}

}  // namespace net
