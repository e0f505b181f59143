// Serial ports. No call here waits for the other end.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The first serial device that this computer has, or else the first that it could have.
std::string firstSerialDevice();

// An open port, which is closed when it goes.
class SerialPort {
public:
    // "COM1" is the machine's first serial device, and so on; anything else is the path of a device. Null on failure.
    [[nodiscard]] static std::unique_ptr<SerialPort> OpenComm(std::string_view name);
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Sets 1200 baud, 8 data bits, no parity and one stop bit, which every modem understands.
    [[nodiscard]] bool SetCommState();
    // Puts back the settings from before that, once what was written has gone out.
    void restoreState();

    [[nodiscard]] bool WriteComm(std::string_view bytes);
    // Whatever has arrived.
    std::string ReadComm();
    [[nodiscard]] bool CloseComm();

private:
    struct Settings;

    explicit SerialPort(int descriptor);

    int descriptor_;
    std::unique_ptr<Settings> found_;
};

}  // namespace platform
