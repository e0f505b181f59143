// Stations as separate processes. The test's own process never opens a window, so that it may fork.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <deque>

#include "net/client.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/sessions/sessions.h"
#include "platform/window/message_box.h"
#include "support/temp_home.h"

namespace net {
namespace {

using namespace platform;

constexpr int kWait = 15'000;  // milliseconds
constexpr std::size_t kLongestLine = 1024;
constexpr int kFlood = 2000;  // more than a socket holds

// What runs in a station's process: it obeys the lines that the test sends, and reports what happens to it.
namespace station {

// The station's end of its socket pair. Process sets it before the fork, so the child finds it in
// its own copy of memory.
int line = -1;
int flooded = 0;

void report(const std::string& text) {
    send(line, text.data(), text.size(), MSG_NOSIGNAL);
}

void hear(std::string_view logonName, std::string_view stationName, std::string_view data) {
    // A question is answered to the station that asked; other data is reported to the test. Of
    // "drop" just the 2000th is reported, so a single lost message leaves the test in silence.
    if (data == "question") {
        CNET::SM_PCNET->SENDREPLY(stationName, "answer for " + std::string(logonName));
    } else if (data != "drop" || ++flooded == kFlood) {
        report(std::string(logonName) + ": " + std::string(data));
    }
}

void obey(const std::string& order) {
    CNET& client = *CNET::SM_PCNET;
    const auto isThere = [&](std::string_view name) {
        // The answer holds a zero byte, so its length is given; as a plain literal it would end
        // after one character. A request without a reply counts as "no" too.
        return client.SENDSERVERREQUEST(name, MessageType::StationQuery) == std::string("\1\0", 2) ? "yes" : "no";
    };
    if (order == "count") return report(std::to_string(client.GETNUMBEROFUSERS()));
    if (order == "ask") return report(client.SENDSERVERREQUEST("question").value_or("no reply"));
    if (order == "ask nobody") return report(client.SENDSERVERREQUEST("unheeded").value_or("no reply"));
    if (order == "query") return report(format("%s %s", isThere(upperCase(client.GETNETWORKNAME())), isThere("X")));
    // An order not handled above is itself the text to broadcast: "hello" goes out once, "drop"
    // 2000 times.
    for (int left = order == "drop" ? kFlood : 1; left > 0; --left) client.SENDGLOBALMESSAGE(order);
}

// Runs from the timer every 10 milliseconds. A message box is reported by its text and ends the
// station; otherwise at most one order is taken. MSG_DONTWAIT keeps an idle line from holding up
// the window's messages.
void takeOrder(HWND, UINT, UINT, DWORD) {
    if (const HWND box = FindWindow(kMessageBoxClass)) {
        report(GetWindowText(GetDlgItem(box, kMessageBoxTextId)));
        _exit(0);
    }
    char order[kLongestLine];
    const ssize_t size = recv(line, order, sizeof order, MSG_DONTWAIT);
    if (size > 0) obey({order, static_cast<std::size_t>(size)});
}

LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= kFirstNetworkEvent && message <= kLastNetworkEvent)
        CNET::SM_PCNET->NETWORKMESSAGE(message, wParam, lParam);
    if (message == kReconnected) report("reconnected");
    return DefWindowProc(window, message, wParam, lParam);
}

// The whole life of the forked child. It must not return, or the child would go on running the
// test's code; _exit also skips the exit handlers copied from the test.
[[noreturn]] void run(const std::string& serverNameFile, const char* user, int maxUsers) {
    // Has the kernel kill the station if the test dies before its destructors can.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    RegisterClass({.lpfnWndProc = procedure, .lpszClassName = "Station"});
    CNET client(hear, CNET::Kind::Stations, CreateWindow({.lpszClass = "Station"}), maxUsers);
    // Set before INITNETWORK, so that takeOrder can report a message box that opens while that
    // call is still under way.
    SetTimer({}, 0, 10, takeOrder);
    report(client.INITNETWORK(serverNameFile, user, "Tolbane") ? "up" : "down");
    for (MSG message; GetMessage(message);) DispatchMessage(message);
    _exit(0);
}

}  // namespace station

// The test's end of one station: orders go out through tell, reports come back through next.
class Process {
public:
    Process(const std::string& serverNameFile, const char* user, int maxUsers) : user(user) {
        int ends[2];
        // SOCK_SEQPACKET keeps the bounds of each message, so one send is one recv and the texts
        // need no terminator.
        socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends);
        station::line = ends[1];
        line_ = ends[0];
        process_ = fork();
        if (process_ == 0) station::run(serverNameFile, user, maxUsers);
        // Now the station alone holds this end, and a later fork cannot inherit it. If the station
        // dies, next() reads an end of file at once instead of waiting.
        close(ends[1]);
    }
    Process(const Process&) = delete;
    ~Process() {
        // SIGKILL leaves the station no chance to say goodbye, so destroying a Process serves as a
        // crash. Waiting for it means that it is gone when the destructor returns.
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        close(line_);
    }

    Process& tell(std::string_view order) {
        send(line_, order.data(), order.size(), MSG_NOSIGNAL);
        return *this;
    }

    // Takes one report off the line. A timeout and a closed line both give "(silence)", which then
    // shows up in the failed comparison.
    std::string next(int wait = kWait) const {
        pollfd ready{line_, POLLIN};
        char text[kLongestLine];
        const ssize_t size = poll(&ready, 1, wait) > 0 ? recv(line_, text, sizeof text, 0) : 0;
        return size > 0 ? std::string(text, size) : "(silence)";
    }

    const std::string user;

private:
    pid_t process_;
    int line_;
};

class Stations : public testing::Test {
protected:
    // The stations inherit this variable when they are forked, so it must be set before start.
    Stations() { setenv("XDG_RUNTIME_DIR", home.folder().c_str(), 1); }

    void start(std::initializer_list<const char*> users, int maxUsers = 25) {
        for (const char* user : users) all.push_back(std::make_unique<Process>(file, user, maxUsers));
    }

    void expectFromAll(std::string_view text) {
        for (const auto& each : all) EXPECT_EQ(each->next(), text) << "from " << each->user;
    }

    // Only the server counts the stations. It goes to the front.
    void expectOneServer() {
        int servers = 0;
        for (auto& each : all) {
            const std::string count = each->tell("count").next();
            // A station that is not the server answers 0; the server's count includes itself.
            if (count == "0") continue;
            EXPECT_EQ(count, std::to_string(all.size()));
            std::swap(each, all.front());
            ++servers;
        }
        EXPECT_EQ(servers, 1);
    }

    // A message that came twice would be heard in place of the next.
    void expectEachIsHeardOnce() {
        for (const auto& sender : all) {
            // The sender hears its own message too, so each round takes exactly one report from
            // every station.
            sender->tell("hello");
            expectFromAll(sender->user + ": hello");
        }
    }

    support::TempHome home;
    const std::string file = home.path("SERVER.NAM");
    // Declared last and so destroyed first: the stations are dead before the home folder goes.
    std::deque<std::unique_ptr<Process>> all;
};

TEST_F(Stations, ElectOneServerAndOutliveIt) {
    start({"ANN", "BOB", "CAT"});
    expectFromAll("up");
    expectOneServer();
    expectEachIsHeardOnce();

    // expectOneServer has put the server in front, so this kills the server and the survivors must
    // elect another.
    all.pop_front();
    expectFromAll("reconnected");
    expectOneServer();
    expectEachIsHeardOnce();
    EXPECT_EQ(all.back()->tell("ask").next(), "answer for " + all.back()->user);
    EXPECT_EQ(all.back()->tell("query").next(), "yes no");
}

TEST_F(Stations, LoseNothingOfAFlood) {
    start({"ANN", "BOB"});
    expectFromAll("up");
    expectOneServer();
    all.front()->tell("drop");
    expectFromAll(all.front()->user + ": drop");
}

// A name is one program's while it lives, and letting it go leaves nothing behind in the folder. Anybody may bind a
// socket without a file, under any path, so such a socket must not keep a name from its user.
TEST_F(Stations, HoldANameUntilTheyLetGoOfIt) {
    const std::string folder = home.path(format("tolbane-%u", getuid()));
    sockaddr_un squat{.sun_family = AF_UNIX};
    joinPath(folder, "ANN").copy(squat.sun_path, sizeof squat.sun_path - 1);
    // The rest of the path stays in place behind a zero first byte, which on Linux makes the
    // address an abstract one, without a file.
    squat.sun_path[0] = '\0';
    const int squatter = socket(AF_UNIX, SOCK_SEQPACKET, 0);
    ASSERT_EQ(bind(squatter, reinterpret_cast<sockaddr*>(&squat), sizeof squat), 0);

    auto held = EndpointName::add("ANN");
    ASSERT_TRUE(held);
    EXPECT_FALSE(EndpointName::add("ANN"));
    // BOB is held by a temporary and let go at the end of this statement, so the folder can be
    // empty once ANN is let go too.
    EXPECT_TRUE(EndpointName::add("BOB"));
    held.reset();
    EXPECT_EQ(listFolder(folder)->size(), 0U);
    EXPECT_TRUE(EndpointName::add("ANN"));
    close(squatter);
}

TEST_F(Stations, DropWhatIsNoProperMessage) {
    ASSERT_TRUE(replaceFile(file, "../../etc/passwd"));
    start({"ANN"});
    expectFromAll("up");

    const auto name = EndpointName::add("rogue");
    const auto rogue = Session::call(nameIn(*readFile(file)), *name);
    ASSERT_TRUE(rogue);
    const std::string sound = encode({MessageType::Global, "", "", "sound"});
    // Fills both name fields to the brim with no terminating zero. The receiver has to cut the
    // name at kNameSize - 1 characters instead of reading on into the data.
    const std::string unterminated = sound.substr(0, 2) + std::string(2 * kNameSize, 'N') + "sound";
    // In turn: nothing, a header one byte short, a message one byte too long, a reply to no
    // request, an unknown type, and the unterminated names. Only the last is heard, so the first
    // report must be that one.
    for (const std::string& bytes :
         {std::string(), sound.substr(0, sizeof(NetMessageHeader) - 1), padded(sound, kMaxMessageSize + 1),
          encode({MessageType::Reply}), encode({MessageType{99}}), unterminated}) {
        ASSERT_EQ(rogue->send(bytes), Transfer::Done);
    }
    expectFromAll(std::string(kNameSize - 1, 'N') + ": sound");
    expectEachIsHeardOnce();
}

// The server station's application never answers "unheeded": the asker gives up, and the server goes on.
TEST_F(Stations, OutwaitARequestThatIsNeverAnswered) {
    start({"ANN", "BOB"});
    expectFromAll("up");
    expectOneServer();
    Process& asker = *all.back();
    asker.tell("ask nobody");
    EXPECT_EQ(all.front()->next(), asker.user + ": unheeded");
    // The asker reports only after its client has given up waiting, hence twice the usual time.
    EXPECT_EQ(asker.next(2 * kWait), "no reply");
    expectEachIsHeardOnce();
}

TEST_F(Stations, AreRefusedByAFullServer) {
    start({"ANN", "BOB"}, 2);
    expectFromAll("up");
    // CAT allows 25 users itself, but the limit of 2 that the running server was started with
    // decides.
    start({"CAT"});
    EXPECT_TRUE(all.back()->next().ends_with("Server out of resources"));
}

}  // namespace
}  // namespace net
