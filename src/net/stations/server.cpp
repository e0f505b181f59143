/*
 * Takes callers into slots, queues what they send and deals with it one turn at a time. Window
 * events come in through handleEvent, which reads or sends for a slot and then lets
 * ProcessServerQueue go on if the turn is over. A turn ends when no reply is awaited and no slot
 * has unsent messages; then its sender's next message is asked for. A timer cuts short a turn that
 * outlasts kPatience.
 */
#include "net/stations/server.h"

#include <algorithm>
#include <random>

#include "net/stations/protocol.h"
#include "net/waiting.h"
#include "platform/base/byte_stream.h"
#include "platform/base/text.h"
#include "platform/window/messages.h"

namespace net {
using namespace platform;

namespace {

constexpr int kMostSlots = 25;
constexpr int kNameAttempts = 10;
constexpr UINT kTurnTimer = kNextMessage;

// Never one that an earlier server may have left in some company's file.
std::unique_ptr<EndpointName> MakeServerName(const std::string& applicationName) {
    // Eight hex digits and at most seven characters of the application name make 15, which with a
    // terminator fills the 16 bytes of the server-name file.
    std::random_device chance;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (auto name = EndpointName::add(format("%08X%.7s", chance(), applicationName.c_str()))) return name;
    }
    return nullptr;
}

// A timer procedure is given no Server, so the overdue turn goes back through the window as an
// event, and handleEvent ends it.
void announceOverdueTurn(HWND window, UINT /*message*/, UINT timer, DWORD /*time*/) {
    KillTimer(window, timer);
    PostMessage(window, kNextMessage);
}

}  // namespace

// Members are built in the order of their declaration, so name_ is ready for listener_. A maxUsers
// of 40 gives 25 slots, and -1 gives none.
Server::Server(const Connection& connection, std::string_view stationName)
    : connection_(connection),
      stationName_(stationName),
      name_(MakeServerName(connection.applicationName)),
      listener_(name_ ? Session::listen(*name_) : nullptr),
      slots_(std::clamp(connection.maxUsers, 0, kMostSlots)) {}

Server::~Server() {
    KillTimer(connection_.window, kTurnTimer);
    listener_.reset();  // first, or a station that finds its session gone could call this server again
}

std::shared_ptr<Server> Server::start(const Connection& connection, std::string_view stationName) {
    std::shared_ptr<Server> server(new Server(connection, stationName));
    if (!server->listener_) return nullptr;
    server->answerCalls();
    return server;
}

int Server::stationCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](auto& slot) { return !!slot.session; }));
}

bool Server::reply(std::string_view station, const Message& message) {
    const auto slot = slotOf(station);
    if (!slot) return false;
    // Cleared before sending, so that the turn can end even if the reply does not get out.
    if (turn_ && turn_->slot == *slot) turn_->awaitsReply = false;
    const bool sent = SendToSlot(*slot, message);
    ProcessServerQueue();
    return sent;
}

void Server::handleEvent(UINT event, std::size_t slot) {
    // An event may have been posted before its slot was hung up.
    const bool inUse = slot < slots_.size() && slots_[slot].session;
    if (event == kCallArrived) answerCalls();
    if (event == kServerReceived && inUse) receive(slot);
    if (event == kServerMaySend && inUse) flush(slot);
    if (event == kNextMessage) giveUpTurn();
    ProcessServerQueue();
}

std::optional<std::size_t> Server::slotOf(std::string_view station) const {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot].session && equalIgnoringCase(slots_[slot].stationName, station)) return slot;
    }
    return std::nullopt;
}

void Server::answerCalls() {
    while (std::unique_ptr<Session> caller = listener_->answer()) {
        const auto vacant = std::find_if(slots_.begin(), slots_.end(), [](auto& slot) { return !slot.session; });
        const bool hasRoom = vacant != slots_.end();
        // A slot is filled only once the welcome is out; a caller that is refused or cannot be
        // greeted loses its session at the end of the pass.
        if (caller->send(hasRoom ? kWelcome : kNoFreeSlot) != Transfer::Done || !hasRoom) continue;
        vacant->stationName = nameIn(caller->callerName());
        vacant->session = std::move(caller);
        PostReceive(vacant - slots_.begin());
    }
    listener_->postOnArrival(connection_.window, kCallArrived);
}

void Server::PostReceive(std::size_t slot) {
    if (slots_[slot].session) slots_[slot].session->postOnArrival(connection_.window, kServerReceived, slot);
}

void Server::receive(std::size_t slot) {
    std::string bytes;
    const Transfer result = slots_[slot].session->receive(bytes, kReceiveLimit);
    if (result == Transfer::Lost) return HangUpSession(slot);

    if (auto message = result == Transfer::Done ? decode(bytes) : std::nullopt) {
        queue_.push_back({slot, std::move(*message)});
    } else {
        // A queued message leaves its slot unread until ProcessServerQueue ends that turn; one
        // that cannot be decoded gets no turn, so reading must resume here.
        PostReceive(slot);
    }
}

bool Server::SendToSlot(std::size_t slot, const Message& message) {
    if (!slots_[slot].session) return false;
    slots_[slot].unsent.push_back(encode(message));
    flush(slot);
    // True also while the bytes still wait in unsent; flush empties the slot if the session is
    // lost.
    return slots_[slot].session != nullptr;
}

void Server::flush(std::size_t slot) {
    SessionSlot& to = slots_[slot];
    for (; !to.unsent.empty(); to.unsent.pop_front()) {
        const Transfer result = to.session->send(to.unsent.front());
        if (result == Transfer::Lost) return HangUpSession(slot);
        // The message stays at the front, and kServerMaySend leads back here to try it again.
        if (result == Transfer::NotYet) return to.session->postOnRoom(connection_.window, kServerMaySend, slot);
    }
}

// What the station told everybody still goes out; what it asked for itself no longer matters.
void Server::HangUpSession(std::size_t slot) {
    // Also drops the slot's unsent messages, which would otherwise keep isTurnOver from holding.
    slots_[slot] = {};
    std::erase_if(queue_, [slot](auto& each) { return each.slot == slot && each.message.type != MessageType::Global; });
    if (turn_ && turn_->slot == slot) turn_->awaitsReply = false;
}

void Server::ProcessServerQueue() {
    while (!turn_ || isTurnOver()) {
        KillTimer(connection_.window, kTurnTimer);
        if (turn_) PostReceive(turn_->slot);
        turn_.reset();
        if (queue_.empty()) return;

        // Moved out of the queue first, since dealWith may run the application's callback, and a
        // reply from there comes back into this function and changes queue_ and turn_. For the
        // same reason the turn and its timer are set before the dealing.
        const Queued next = std::move(queue_.front());
        queue_.pop_front();
        turn_ = {next.slot, next.message.type == MessageType::Server};
        SetTimer(connection_.window, kTurnTimer, kPatience, announceOverdueTurn);
        dealWith(next);
    }
}

void Server::dealWith(const Queued& next) {
    SessionSlot& from = slots_[next.slot];
    const Message& message = next.message;
    switch (message.type) {
        case MessageType::Global:
            for (std::size_t slot = 0; slot < slots_.size(); ++slot) SendToSlot(slot, message);
            break;
        case MessageType::Server:
            connection_.received({message.type, from.logonName, from.stationName, message.data});
            break;
        case MessageType::StationQuery: {
            Message answer{MessageType::Reply, connection_.logonName, stationName_};
            ByteWriter(answer.data).u16(hasStation(nameIn(message.data)));
            SendToSlot(next.slot, answer);
            break;
        }
        case MessageType::LogonName: from.logonName = nameIn(message.data); break;
        default: break;  // nothing else has any business here
    }
}

bool Server::isTurnOver() const {
    return !turn_->awaitsReply &&
           std::all_of(slots_.begin(), slots_.end(), [](auto& slot) { return slot.unsent.empty(); });
}

// A station that has stopped reading is hung up on. It calls again when it comes to.
void Server::giveUpTurn() {
    // With no reply awaited and nothing left unsent, isTurnOver holds, and the ProcessServerQueue
    // call in handleEvent moves on to the next message.
    if (turn_) turn_->awaitsReply = false;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (!slots_[slot].unsent.empty()) HangUpSession(slot);
    }
}

}  // namespace net
