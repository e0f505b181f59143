// The dialler, against a pseudo-terminal that plays the modem.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/window/messages.h"
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

constexpr int kPatience = 20'000;  // milliseconds

// Plays the modem at the master end of a pseudo-terminal, while the program opens the other end as
// its port. The master is opened by the member's initializer, so it is ready when the constructor
// body unlocks it and writes its name into the settings.
class Dialler : public support::Journey {
protected:
    Dialler() {
        EXPECT_TRUE(grantpt(modem_) == 0 && unlockpt(modem_) == 0);
        set("Modem", ptsname(modem_) + std::string(",9600,n,8,1"));
        set("Delay", "0");
    }
    ~Dialler() override { close(modem_); }

    static void set(std::string_view key, std::string_view value) {
        platform::WritePrivateProfileString("Tolbane", key, value);
    }

    // Adds ACME to both ledgers, so either menu name works. The number is saved in the record
    // first, and Ring is then pressed in the list. Settings must be made before this call, as it
    // starts the program.
    void phone(std::string_view ledger, std::string_view number) {
        company.addCustomer("ACME");
        company.addSupplier("ACME");
        start().menu("Options", ledger).select("ACME").press("Record");
        user.fill("Telephone", number).press("Save").closeWindow().select("ACME").press("Ring");
    }

    // The next command that the modem gets.
    std::string command() {
        std::string text;
        const auto isWhole = [&] {
            // Reads one character at a time and stops at the carriage return, so a following
            // command stays for the next call. When nothing is waiting, read() fails at once and
            // the part already received is kept for the next try.
            for (char c; !text.ends_with('\r') && read(modem_, &c, 1) == 1;) text += c;
            return text.ends_with('\r');
        };
        user.waitUntil(isWhole, kPatience);
        return text;
    }

    void say(std::string_view reply) { EXPECT_EQ(write(modem_, reply.data(), reply.size()), std::ssize(reply)); }
    bool reaches(std::string_view title) {
        return user.waitUntil([&] { return user.title() == title; }, kPatience);
    }

    // The descriptor does not block, so with nothing sent read() returns at once with -1.
    bool heardNothing() const {
        char c;
        return read(modem_, &c, 1) <= 0;
    }

    speed_t speed() const {
        termios settings{};
        tcgetattr(modem_, &settings);
        return cfgetospeed(&settings);
    }

private:
    int modem_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
};

TEST_F(Dialler, SendsOnlyTheNumberAndHangsUpOnceTheUserHasTheLine) {
    phone("Customers", "9,+44 (191) 496-0123;ATZ #4567");
    // Digits, comma, plus and # are kept, while blanks, brackets, hyphen, semicolon and letters
    // are dropped. The semicolon at the end is added by the program.
    EXPECT_EQ(command(), "ATDT9,+441914960123#4567;\r");
    EXPECT_EQ(user.text("Seconds left"), "5");
    say("\r\nOK\r\n");
    ASSERT_TRUE(reaches("Pick Up the Phone"));
    user.press("OK");
    EXPECT_EQ(command(), "ATH0\r");
    EXPECT_EQ(user.title(), "Customers");
    // ResetPort is not set in this test, so the port stays at 1200 after the call.
    EXPECT_EQ(speed(), B1200);
}

TEST_F(Dialler, DialsNothingWithoutARecordOrADigit) {
    company.addCustomer("ACME");
    start().menu("Options", "Customers").press("Ring").answer("You must select an Account first");
    // ATZ contains no digit, so it counts as no number at all and nothing may be sent.
    user.select("ACME").press("Record").fill("Telephone", "ATZ").press("Save").closeWindow();
    user.select("ACME").press("Ring").answer("Account has no Telephone Number");
    EXPECT_EQ(user.title(), "Customers");
    EXPECT_TRUE(heardNothing());
}

TEST_F(Dialler, GivesUpOnASilentModemAndResetsThePortIfAsked) {
    // Noted before the program touches the port, for comparison once it has been reset.
    const speed_t before = speed();
    set("ResetPort", "1");
    phone("Suppliers", "123");
    EXPECT_EQ(command(), "ATDT123;\r");
    // The modem never answers, so the program must hang up by itself and return to the list.
    EXPECT_EQ(command(), "ATH0\r");
    EXPECT_TRUE(reaches("Suppliers"));
    EXPECT_EQ(speed(), before);
}

TEST_F(Dialler, ByPulseWaitsOutItsDelayAndLeavesTheLineToAnAbsentUser) {
    // Posts timer messages so that the countdown need not run in real time, and counts them until
    // another window is in front. The limit of 100 ends the loop if the window never goes.
    const auto tickUntilGone = [this] {
        int ticks = 0;
        for (const platform::HWND window = user.front(); user.front() == window && ticks < 100; ++ticks)
            user.run([window] { PostMessage(window, platform::WM_TIMER); });
        return ticks;
    };
    set("DialType", "ATDP");
    phone("Customers", "123");
    EXPECT_EQ(command(), "ATDP123;\r");
    EXPECT_LE(tickUntilGone(), 6);  // the real clock may supply some of them
    ASSERT_EQ(user.title(), "Pick Up the Phone");
    EXPECT_LE(tickUntilGone(), 31);
    // Nobody pressed OK, so the hang-up must follow from the second countdown running out.
    EXPECT_EQ(command(), "ATH0\r");
    EXPECT_EQ(user.title(), "Customers");
}

TEST_F(Dialler, WritesToNothingButADevice) {
    // An ordinary file is named as the modem. It must be refused with a message, and its contents
    // must stay as they were.
    const std::string file = company.folder() + "/NOTES.TXT";
    ASSERT_TRUE(platform::replaceFile(file, "mine"));
    set("Modem", file);
    phone("Customers", "123");
    user.answer("Can't Open Communications Port");
    EXPECT_EQ(user.title(), "Customers");
    EXPECT_EQ(platform::readFile(file), "mine");
}

}  // namespace
}  // namespace app
