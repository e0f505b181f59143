/*
 * Joins a station to the message server, and makes it the server when nobody answers. Joining
 * holds the server-name file open, calls the server it names, and on silence starts one, writes
 * its name and calls that. Afterwards messages go out through session_, and arrivals come back as
 * window events; a lost session starts the joining afresh. Each wait dispatches messages, so
 * SHUTDOWNNETBIOS can run in the middle of one, and a null name_ afterwards is the sign that it
 * did.
 */
#include "net/stations/station.h"

#include "net/stations/protocol.h"
#include "net/stations/server.h"
#include "net/waiting.h"
#include "platform/base/byte_stream.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"

namespace net {
using namespace platform;

namespace {

constexpr std::size_t kEndpointNameSize = 16;  // with its terminator; the size of the server-name file

// NobodyThere is the one result that makes elect start a server. NoAnswer means that patience ran
// out, over the file or over the greeting.
enum class CallResult { Connected, NobodyThere, ServerFull, NoAnswer, OutOfResources };

// Always false, for the caller to return.
bool complain(std::string_view text) {
    MessageBox(GetActiveWindow(), text, "Kest", MB_ICONSTOP);
    return false;
}

bool complainOf(CallResult result) {
    std::string text = "Error: Cannot establish connection to Server\r\n";
    if (result == CallResult::ServerFull) text += "Server out of resources";
    if (result == CallResult::OutOfResources) text += "Client out of resources";
    return complain(text);
}

// Only the first station on a machine can bear the machine's name.
std::unique_ptr<EndpointName> AddNetBiosName() {
    // The machine's name is cut to 15 characters. If it cannot be added, the process number
    // serves: 4660 gives "_1234_".
    auto name = EndpointName::add(machineName().substr(0, kEndpointNameSize - 1));
    return name ? std::move(name) : EndpointName::add(format("_%x_", processNumber()));
}

// Whoever has the file open holds the election; it stays closed to the others until then.
File tryToOpenServerNameFile(const std::string& path) {
    if (fileExists(path)) return {path, Access::Update};
    // Making the file empties it, which must not happen to one that another station has just made.
    const auto soleMaker = EndpointName::add("making-the-server-name-file");
    // Two stations may both have found no file. The one that gets this name makes it; the other
    // fails here, by the name or by the second look, and tries again from waitUntil.
    return soleMaker && !fileExists(path) ? File(path, Access::Create) : File();
}

std::string readServerName(const File& file) {
    std::string bytes(kEndpointNameSize, '\0');
    // A file with fewer than 16 bytes, such as one just made, gives an empty name.
    return file.readExactly(0, bytes.data(), bytes.size()) ? nameIn(bytes) : std::string();
}

bool writeServerName(File& file, std::string_view name) {
    std::string bytes;
    // Padded to the full 16 bytes, so nothing of a longer earlier name remains.
    ByteWriter(bytes).text(name, kEndpointNameSize);
    return file.write(0, bytes);
}

// Whatever waits dispatches messages, which may stop the station; so the waiter keeps its own hold on what it uses.
class Station : public Transport {
public:
    bool INITNETBIOS(const Connection& connection) override {
        connection_ = &connection;
        if (!sessionsAvailable()) return complain("Error: Netbios not present on this machine");
        name_ = AddNetBiosName();
        if (!name_) return complain("Error: Unable to add unique Netbios name");
        return CONNECTTONETBIOSSERVER();
    }

    bool SHUTDOWNNETBIOS() override {
        session_.reset();
        server_.reset();
        name_.reset();
        return true;
    }

    bool SendToServer(const Message& message) override {
        const std::shared_ptr<Session> session = session_;
        const std::string bytes = encode(message);
        Transfer result = Transfer::Lost;
        // Offers the same bytes until they are taken or the session is lost. Without a session,
        // result stays Lost and the answer is false.
        if (session) waitUntil([&] { return (result = session->send(bytes)) != Transfer::NotYet; });
        return result == Transfer::Done;
    }

    bool sendToStation(std::string_view station, const Message& message) override {
        const std::shared_ptr<Server> server = server_;
        return server && server->reply(station, message);
    }

    std::string stationName() const override { return name_ ? name_->text() : std::string(); }
    bool hasStation(std::string_view station) const override { return server_ && server_->hasStation(station); }
    int stationCount() const override { return server_ ? server_->stationCount() : 0; }

    void handleEvent(UINT event, WPARAM slot, LPARAM /*lParam*/) override {
        if (event == kClientReceived) return receive();
        // Held by a local pointer, because an event can run the application's callback, which may
        // stop the station and reset server_.
        if (const std::shared_ptr<Server> server = server_) server->handleEvent(event, slot);
    }

private:
    bool CONNECTTONETBIOSSERVER() {
        const CallResult result = elect();
        // The station was stopped during the election, which calls for no complaint.
        if (!name_) return false;
        if (result != CallResult::Connected) {
            // The election may have started a server before it failed.
            server_.reset();
            return complainOf(result);
        }
        session_->postOnArrival(connection_->window, kClientReceived);
        const std::string& logonName = connection_->logonName;
        return SendToServer({MessageType::LogonName, logonName, stationName(), nameIn(logonName) + '\0'});
    }

    CallResult elect() {
        File file;
        if (!waitUntil([&] { return !!(file = tryToOpenServerNameFile(connection_->serverNameFile)); })) {
            return CallResult::NoAnswer;
        }
        const CallResult result = CallServer(readServerName(file));
        // A full or silent server is not replaced. The test of name_ keeps a station that was
        // stopped while waiting from starting a server.
        if (result != CallResult::NobodyThere || !name_) return result;

        // The file stays held until the server has a slot of its own, which no other station can thus take from it.
        server_ = Server::start(*connection_, stationName());
        if (!server_ || !writeServerName(file, server_->name())) return CallResult::OutOfResources;
        return CallServer(server_->name());
    }

    CallResult CallServer(std::string_view serverName) {
        const std::shared_ptr<Session> session = name_ ? Session::call(serverName, *name_) : nullptr;
        if (!session) return CallResult::NobodyThere;

        std::string greeting;
        Transfer result = Transfer::NotYet;
        waitUntil([&] { return (result = session->receive(greeting, kReceiveLimit)) != Transfer::NotYet; });
        // A session lost before the greeting counts as nobody there, so that this station can take
        // over.
        if (result == Transfer::Lost || !name_) return CallResult::NobodyThere;
        if (result == Transfer::NotYet) return CallResult::NoAnswer;
        if (greeting != kWelcome) return CallResult::ServerFull;
        // Stored only after the welcome, so SendToServer cannot use a session that has not been
        // accepted.
        session_ = session;
        return CallResult::Connected;
    }

    void receive() {
        if (!session_) return;
        std::string bytes;
        const Transfer result = session_->receive(bytes, kReceiveLimit);
        if (result == Transfer::Lost) return reconnect();

        // Asked for before the message is delivered, since the callback may stop the station, and
        // session_ would then be null.
        session_->postOnArrival(connection_->window, kClientReceived);
        const auto message = result == Transfer::Done ? decode(bytes) : std::nullopt;
        if (message && (message->type == MessageType::Global || message->type == MessageType::Reply)) {
            connection_->received(*message);
        }
    }

    void reconnect() {
        session_.reset();
        PostMessage(connection_->window, kReconnecting);
        CONNECTTONETBIOSSERVER();
        // Posted however the attempt ended, so it marks the end of the joining and not its
        // success.
        PostMessage(connection_->window, kReconnected);
    }

    const Connection* connection_ = nullptr;
    std::unique_ptr<EndpointName> name_;  // null while the station is down
    std::shared_ptr<Server> server_;
    std::shared_ptr<Session> session_;
};

}  // namespace

std::unique_ptr<Transport> makeStationTransport() {
    return std::make_unique<Station>();
}

}  // namespace net
