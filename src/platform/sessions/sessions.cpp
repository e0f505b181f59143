/*
 * Connects programs through Unix-domain sockets whose file names are the endpoint names. An
 * EndpointName first claims a name with a file lock; a Session then binds its socket there and
 * either listens or calls a listener, and answer makes a further Session for each call accepted.
 * Nothing blocks: a transfer that cannot happen yet returns NotYet, and the caller can ask for a
 * window message when it is worth trying again. An EndpointName should outlive the sessions bound
 * to it, as its destructor removes the socket's file.
 */
#include "platform/sessions/sessions.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/window/messages.h"

namespace platform {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

// An unset and an empty variable both lead to the temporary folder. The user's number keeps the
// folders of several users apart there.
std::string socketFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return joinPath(runtime && *runtime ? runtime : temporaryFolder(), format("tolbane-%u", getuid()));
}

bool isNameCharacter(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
}

struct Address {
    sockaddr_un place{.sun_family = AF_UNIX};
    socklen_t size = sizeof place;

    sockaddr* get() { return reinterpret_cast<sockaddr*>(&place); }
};

// Names come from files that others write, so none may lead out of the folder.
std::optional<Address> addressOf(std::string_view name) {
    Address address;
    const std::string path = joinPath(socketFolder(), name);
    if (name.empty() || !std::all_of(name.begin(), name.end(), isNameCharacter)) return std::nullopt;
    // One byte must remain for the terminator, which comes from the zeroed array, as copy adds
    // none. With the 108 bytes of Linux, a path may have 107.
    if (path.size() >= sizeof address.place.sun_path) return std::nullopt;
    path.copy(address.place.sun_path, path.size());
    return address;
}

// Beside the socket of the same name; a name holds no '.', so the two never meet.
std::string claimPath(std::string_view name) {
    return joinPath(socketFolder(), std::string(name) + ".claim");
}

// Compares device and inode, which together identify a file. Suppose B opens the claim file just
// before its holder A removes it and lets go: B then gets the lock, but on a file without a name,
// while C can create and lock a new one. The comparison makes B fail.
bool isStillNamed(int descriptor, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// To be called straight after the failed call, before anything else can change errno.
Transfer afterFailure() {
    return errno == EAGAIN || errno == EINTR ? Transfer::NotYet : Transfer::Lost;
}

// No events are requested, as poll reports POLLHUP regardless. The timeout of 0 makes it return at
// once.
bool hasHungUp(int descriptor) {
    pollfd state{.fd = descriptor};
    return poll(&state, 1, 0) > 0 && state.revents & POLLHUP;
}

}  // namespace

bool sessionsAvailable() {
    const std::string folder = socketFolder();
    // The result is ignored because the folder usually exists already; the check below decides. It
    // uses lstat, so a symbolic link does not pass for a folder.
    mkdir(folder.c_str(), S_IRWXU);
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::string machineName() {
    // The spare zero byte keeps the name terminated even at full length. "my.host" becomes
    // "myhost", and a failure gives an empty name.
    char buffer[HOST_NAME_MAX + 1]{};
    std::string name = gethostname(buffer, HOST_NAME_MAX) == 0 ? buffer : "";
    std::erase_if(name, [](char c) { return !isNameCharacter(c); });
    return name;
}

unsigned processNumber() {
    return static_cast<unsigned>(getpid());
}

// A claim is a lock on a file of the name's own in the private folder. The lock goes with its program however that
// ends, and a user who cannot enter the folder cannot take the name first. The file must still be the one named when
// the lock is had, as a holder that lets go removes it.
std::unique_ptr<EndpointName> EndpointName::add(std::string_view name) {
    if (!addressOf(name) || !sessionsAvailable()) return nullptr;
    const std::string path = claimPath(name);
    // O_CLOEXEC matters for the lock: a started program that inherited the descriptor would keep
    // the name taken after this one had ended.
    const int claim = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (claim < 0) return nullptr;
    if (flock(claim, LOCK_EX | LOCK_NB) == 0 && isStillNamed(claim, path))
        return std::unique_ptr<EndpointName>(new EndpointName(name, claim));
    close(claim);
    return nullptr;
}

// The files go while the lock is still held. Were it released first, another program could claim
// the name and then lose its new files here.
EndpointName::~EndpointName() {
    unlink(joinPath(socketFolder(), text_).c_str());
    unlink(claimPath(text_).c_str());
    close(claim_);
}

// Posts once and then switches itself off. The notifier would otherwise fire again and again while
// the descriptor stays ready, filling the queue before the window could react.
class Session::Watch : public QSocketNotifier {
public:
    Watch(int descriptor, Type type, HWND window, UINT message, WPARAM wParam) : QSocketNotifier(descriptor, type) {
        connect(this, &QSocketNotifier::activated, [this, window, message, wParam] {
            setEnabled(false);
            PostMessage(window, message, wParam);
        });
    }
};

Session::Session(int descriptor) : descriptor_(descriptor) {}

Session::~Session() {
    // The notifiers must go before the descriptor they watch is closed.
    arrival_.reset();
    room_.reset();
    close(descriptor_);
}

std::unique_ptr<Session> Session::boundTo(const EndpointName& name) {
    std::optional<Address> address = addressOf(name.text());
    if (!address) return nullptr;
    // A program that ended without its destructors leaves its socket file behind, and bind fails
    // on an existing path. The claim held by `name` means that no other program is using it.
    unlink(address->place.sun_path);
    // Sequenced packets keep the bounds of messages as well as their order. If no socket can be
    // made, the descriptor is -1 and bind fails.
    std::unique_ptr<Session> session(new Session(socket(AF_UNIX, SOCK_SEQPACKET | kSocketFlags, 0)));
    if (bind(session->descriptor_, address->get(), address->size) != 0) return nullptr;
    return session;
}

std::unique_ptr<Session> Session::listen(const EndpointName& name) {
    std::unique_ptr<Session> session = boundTo(name);
    if (!session || ::listen(session->descriptor_, SOMAXCONN) != 0) return nullptr;
    return session;
}

// The caller's socket is bound to its own name before connecting, which is what lets callerName on
// the other side report it.
std::unique_ptr<Session> Session::call(std::string_view listener, const EndpointName& caller) {
    std::optional<Address> address = addressOf(listener);
    std::unique_ptr<Session> session = boundTo(caller);
    if (!address || !session || connect(session->descriptor_, address->get(), address->size) != 0) return nullptr;
    return session;
}

std::unique_ptr<Session> Session::answer() {
    // An accepted socket does not inherit the listener's flags, so they are given again.
    const int descriptor = accept4(descriptor_, nullptr, nullptr, kSocketFlags);
    return std::unique_ptr<Session>(descriptor < 0 ? nullptr : new Session(descriptor));
}

std::string Session::callerName() const {
    Address address;
    --address.size;  // which leaves a terminator
    return getpeername(descriptor_, address.get(), &address.size) == 0 ? std::string(fileName(address.place.sun_path))
                                                                       : std::string();
}

Transfer Session::send(std::string_view message) {
    // A packet is sent whole or not at all, so there is no partial count to handle. MSG_NOSIGNAL
    // turns a lost session into an error instead of a signal that would end the program.
    return ::send(descriptor_, message.data(), message.size(), MSG_NOSIGNAL) < 0 ? afterFailure() : Transfer::Done;
}

// The string serves as the buffer and is then cut to what came: with a limit of 100, a message of
// 12 bytes leaves 12. After NotYet or Lost its contents mean nothing.
Transfer Session::receive(std::string& message, std::size_t limit) {
    message.resize(limit);
    const ssize_t count = recv(descriptor_, message.data(), limit, 0);
    if (count < 0) return afterFailure();
    message.resize(static_cast<std::size_t>(count));
    // A count of 0 is either an empty message or the end of the session; only the hang-up tells
    // them apart.
    return count == 0 && hasHungUp(descriptor_) ? Transfer::Lost : Transfer::Done;
}

void Session::postOnArrival(HWND window, UINT message, WPARAM wParam) {
    arrival_.reset();  // a descriptor may have only one watch of a type
    arrival_ = std::make_unique<Watch>(descriptor_, QSocketNotifier::Read, window, message, wParam);
}

// Meant for after a send that returned NotYet. The old watch goes first, as in postOnArrival.
void Session::postOnRoom(HWND window, UINT message, WPARAM wParam) {
    room_.reset();
    room_ = std::make_unique<Watch>(descriptor_, QSocketNotifier::Write, window, message, wParam);
}

}  // namespace platform
