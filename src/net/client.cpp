/*
 * Sends and receives a program's messages through one transport, either a loopback that hands them
 * straight back or one for other stations. Outgoing data is stamped with the logon and station
 * names; incoming messages enter through receive, which gives them to the callback or keeps them
 * as the reply to a pending request. A request blocks its caller, dispatching window messages
 * until waiting_ is cleared or a timer sets timedOut_. The timer finds the object through
 * SM_PCNET.
 */
#include "net/client.h"

#include <utility>

#include "net/stations/station.h"
#include "net/waiting.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"

namespace net {
using namespace platform;

namespace {

// The transport of a station on its own.
class Loopback : public Transport {
public:
    explicit Loopback(std::function<void(const Message&)> received) : received_(std::move(received)) {}

    bool INITNETBIOS(const Connection&) override { return true; }
    bool SHUTDOWNNETBIOS() override { return true; }
    // The message is delivered before this returns, so the callback runs inside the sender's own
    // call.
    bool SendToServer(const Message& message) override {
        received_(message);
        return true;
    }
    bool sendToStation(std::string_view, const Message& message) override { return SendToServer(message); }
    std::string stationName() const override { return {}; }
    bool hasStation(std::string_view) const override { return false; }
    int stationCount() const override { return 1; }
    void handleEvent(UINT, WPARAM, LPARAM) override {}

private:
    std::function<void(const Message&)> received_;
};

}  // namespace

CNET* CNET::SM_PCNET = nullptr;

CNET::CNET(MessageCallback callback, Kind kind, HWND window, int maxUsers) : callback_(callback), kind_(kind) {
    connection_.window = window;
    connection_.maxUsers = maxUsers;
    // The lambda holds this object's address, so the object must not move while a transport can
    // still call it.
    connection_.received = [this](const Message& message) { receive(message); };
    if (kind == Kind::Local) transport_ = std::make_unique<Loopback>(connection_.received);
    if (kind == Kind::Stations) transport_ = makeStationTransport();
    SM_PCNET = this;
}

CNET::~CNET() {
    SHUTDOWNNETWORK();
    // A CNET made later may have taken the pointer over, and its timeouts still need it.
    if (SM_PCNET == this) SM_PCNET = nullptr;
}

bool CNET::INITNETWORK(std::string_view serverNameFile, std::string_view logonName, std::string_view applicationName) {
    connection_.serverNameFile = serverNameFile;
    connection_.logonName = logonName;
    connection_.applicationName = applicationName;
    return transport_ && transport_->INITNETBIOS(connection_);
}

bool CNET::RESTARTNETWORK(std::string_view serverNameFile, std::string_view logonName) {
    SHUTDOWNNETWORK();
    // The copy keeps the argument from being a view into the very field that INITNETWORK assigns.
    return INITNETWORK(serverNameFile, logonName, std::string(connection_.applicationName));
}

bool CNET::SHUTDOWNNETWORK() {
    return transport_ && transport_->SHUTDOWNNETBIOS();
}

bool CNET::SETLOGONNAME(std::string_view logonName) {
    connection_.logonName = logonName;
    // The name is stored first, so the message already bears it; the closing zero travels as data,
    // so "ANN" goes out as four bytes.
    return SENDSERVERMESSAGE(MessageType::LogonName, connection_.logonName + '\0');
}

bool CNET::SENDGLOBALMESSAGE(std::string_view data) {
    return SENDSERVERMESSAGE(MessageType::Global, data);
}

bool CNET::SENDSERVERMESSAGE(MessageType type, std::string_view data) {
    return accepts(data) && transport_->SendToServer(CREATEDATA(type, data));
}

bool CNET::SENDREPLY(std::string_view station, std::string_view data) {
    return accepts(data) && transport_->sendToStation(station, CREATEDATA(MessageType::Reply, data));
}

std::optional<std::string> CNET::SENDSERVERREQUEST(std::string_view data, MessageType type) {
    reply_.clear();
    // Set before sending, because receive drops a reply that nobody waits for, and one may arrive
    // during the send; WAITFORREPLY then returns at once.
    waiting_ = true;
    if (SENDSERVERMESSAGE(type, data) && WAITFORREPLY()) return reply_;
    waiting_ = false;
    return std::nullopt;
}

bool CNET::WAITFORREPLY() {
    timedOut_ = false;
    if (!waiting_) return true;

    // Without a timer nothing would bound the wait, so the loop is skipped and the request fails
    // unless its reply is already in.
    if (const UINT timer = SetTimer({}, 0, kPatience, __REPLYTIMEOUTPROC)) {
        const WaitCursor hourglass;
        while (waiting_ && !timedOut_ && dispatchWithoutInput()) {
        }
        KillTimer({}, timer);
    }
    // Still waiting here means no reply came; clearing the flag in the same step makes receive
    // discard a late one.
    return !std::exchange(waiting_, false);
}

bool CNET::DOESUSEREXIST(std::string_view station) const {
    return transport_ && transport_->hasStation(station);
}

int CNET::GETNUMBEROFUSERS() const {
    return transport_ ? transport_->stationCount() : 0;
}

std::string CNET::GETNETWORKNAME() const {
    return transport_ ? transport_->stationName() : std::string();
}

void CNET::NETWORKMESSAGE(UINT message, WPARAM wParam, LPARAM lParam) {
    if (transport_) transport_->handleEvent(message, wParam, lParam);
}

void CNET::__REPLYTIMEOUTPROC(HWND, UINT, UINT, DWORD) {
    if (SM_PCNET) SM_PCNET->timedOut_ = true;
}

Message CNET::CREATEDATA(MessageType type, std::string_view data) const {
    return {type, connection_.logonName, GETNETWORKNAME(), std::string(data)};
}

void CNET::receive(const Message& message) {
    // A local station gets even replies through the callback.
    if (kind_ == Kind::Local || message.type != MessageType::Reply) {
        callback_(message.logonName, message.stationName, message.data);
    } else if (std::exchange(waiting_, false)) {
        reply_ = message.data;
    }
}

}  // namespace net
