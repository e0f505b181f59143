// The message server, which one of a company's stations runs for them all. It deals with one message at a time, so
// that every station sees global messages in the same order.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "net/transport.h"
#include "platform/sessions/sessions.h"

namespace net {

class Server {
public:
    // Null when it cannot listen. The connection must outlast it.
    static std::shared_ptr<Server> start(const Connection& connection, std::string_view stationName);
    ~Server();

    const std::string& name() const { return name_->text(); }
    bool hasStation(std::string_view station) const { return slotOf(station).has_value(); }
    int stationCount() const;

    // Ends the turn of that station's request.
    bool reply(std::string_view station, const Message& message);
    void handleEvent(platform::UINT event, std::size_t slot);

private:
    struct SessionSlot {
        std::unique_ptr<platform::Session> session;  // null while the slot is free
        std::string stationName;
        std::string logonName;
        std::deque<std::string> unsent;
    };

    struct Queued {
        std::size_t slot;
        Message message;
    };

    // The dealing with one message. Its slot's next message is not read until that is over.
    struct Turn {
        std::size_t slot;
        bool awaitsReply = false;
    };

    Server(const Connection& connection, std::string_view stationName);

    std::optional<std::size_t> slotOf(std::string_view station) const;
    void answerCalls();
    void PostReceive(std::size_t slot);
    void receive(std::size_t slot);
    bool SendToSlot(std::size_t slot, const Message& message);
    void flush(std::size_t slot);
    void HangUpSession(std::size_t slot);

    void ProcessServerQueue();
    void dealWith(const Queued& next);
    bool isTurnOver() const;
    void giveUpTurn();

    const Connection& connection_;
    std::string stationName_;
    std::unique_ptr<platform::EndpointName> name_;
    std::unique_ptr<platform::Session> listener_;
    std::vector<SessionSlot> slots_;
    std::deque<Queued> queue_;
    std::optional<Turn> turn_;
};

}  // namespace net
