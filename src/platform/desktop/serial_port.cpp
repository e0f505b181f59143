/*
 * Finds serial devices under /dev and talks to one of them through a raw, non-blocking descriptor.
 * OpenComm resolves a name by the same scan that firstSerialDevice uses. SetCommState keeps the
 * settings it finds before changing them and restoreState writes those back, so both belong
 * between OpenComm and CloseComm.
 */
#include "platform/desktop/serial_port.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <utility>
#include <vector>

#include "platform/base/text.h"

namespace platform {
namespace {

constexpr std::string_view kPortPrefix = "COM";
constexpr const char* kDeviceFamilies[] = {"ttyS", "ttyUSB", "ttyACM"};
constexpr int kDevicesPerFamily = 32;
constexpr std::size_t kReadSize = 256;

bool isDevice(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

// The system lists built-in ports that have no hardware behind them, with a type of 0.
bool isPhantom(const std::string& device) {
    int type = 0;
    // When the type cannot be read, the extraction fails and the device counts as real.
    return std::ifstream("/sys/class/tty/" + device + "/type") >> type && type == 0;
}

std::vector<std::string> serialDevices() {
    std::vector<std::string> paths;
    for (const char* family : kDeviceFamilies) {
        for (int number = 0; number < kDevicesPerFamily; ++number) {
            const std::string device = family + std::to_string(number);
            if (isDevice("/dev/" + device) && !isPhantom(device)) paths.push_back("/dev/" + device);
        }
    }
    return paths;
}

std::string pathOfPort(std::string_view name) {
    if (!equalIgnoringCase(name.substr(0, kPortPrefix.size()), kPortPrefix)) return std::string(name);
    // The number is a position in this scan, not the device's own: with no usable ttyS and one
    // adapter at ttyUSB0, COM1 is /dev/ttyUSB0, and COM2 gives an empty path, which isDevice
    // refuses.
    const std::vector<std::string> devices = serialDevices();
    const long long number = leadingInteger(name.substr(kPortPrefix.size()));
    return number >= 1 && number <= std::ssize(devices) ? devices[number - 1] : std::string();
}

}  // namespace

std::string firstSerialDevice() {
    const std::vector<std::string> devices = serialDevices();
    return devices.empty() ? "/dev/" + std::string(kDeviceFamilies[0]) + "0" : devices.front();
}

struct SerialPort::Settings : termios {};

SerialPort::SerialPort(int descriptor) : descriptor_(descriptor) {}

SerialPort::~SerialPort() {
    if (descriptor_ >= 0) close(descriptor_);
}

// A mistyped name must not get modem commands written into somebody's file.
std::unique_ptr<SerialPort> SerialPort::OpenComm(std::string_view name) {
    const std::string path = pathOfPort(name);
    // O_NONBLOCK keeps open from waiting for a carrier and reads from waiting for data; O_NOCTTY
    // keeps the port from becoming our controlling terminal.
    const int descriptor = isDevice(path) ? open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
    return std::unique_ptr<SerialPort>(descriptor < 0 ? nullptr : new SerialPort(descriptor));
}

bool SerialPort::SetCommState() {
    Settings settings{};
    if (tcgetattr(descriptor_, &settings) != 0) return false;
    found_ = std::make_unique<Settings>(settings);

    cfmakeraw(&settings);
    // cfmakeraw sets 8 bits without parity but leaves stop bits and hardware flow control alone,
    // so these are cleared here.
    settings.c_cflag = (settings.c_cflag & ~(CSTOPB | CRTSCTS)) | CLOCAL | CREAD;
    // Flushing drops what the modem said to an earlier caller.
    return cfsetspeed(&settings, B1200) == 0 && tcsetattr(descriptor_, TCSANOW, &settings) == 0 &&
           tcflush(descriptor_, TCIFLUSH) == 0;
}

void SerialPort::restoreState() {
    if (found_) tcsetattr(descriptor_, TCSADRAIN, found_.get());
}

bool SerialPort::WriteComm(std::string_view bytes) {
    return write(descriptor_, bytes.data(), bytes.size()) == std::ssize(bytes);
}

std::string SerialPort::ReadComm() {
    char bytes[kReadSize];
    // With nothing waiting, read gives -1, so silence and failure both come back empty.
    const ssize_t count = read(descriptor_, bytes, sizeof bytes);
    return {bytes, count > 0 ? static_cast<std::size_t>(count) : 0};
}

bool SerialPort::CloseComm() {
    // The descriptor becomes -1 first, so the destructor does not close it a second time.
    return close(std::exchange(descriptor_, -1)) == 0;
}

}  // namespace platform
