// A world of its own for a test: an empty home folder, and a clock that stands at 26 December 2026.
#pragma once

#include <string>
#include <string_view>

namespace support {

class TempHome {
public:
    TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    ~TempHome();

    const std::string& folder() const { return folder_; }
    std::string path(std::string_view name) const;

private:
    std::string folder_;
    bool outermost_;  // one made while another lives shares its folder
};

// Moves the clock to a day written as "31/03/27".
void setToday(std::string_view date);

}  // namespace support
