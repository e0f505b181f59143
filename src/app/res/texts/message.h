// What every text of the application is: a number, by which a translation or a test can find it, and the words.
#pragma once

namespace app {

// A text of the application. Each is a constant beside this file.
struct Msg {
    int number = 0;
    const char* text = "";

    constexpr bool operator==(const Msg& other) const { return number == other.number; }
};

}  // namespace app
