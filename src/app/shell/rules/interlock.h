// The interlock, which keeps stations from starting jobs that conflict. The station that is the message server decides
// each request, and keeps the holds it has granted in the company's interlock file.
#pragma once

#include <functional>

#include "app/shell/rules/books.h"
#include "kit/records/interlock.h"

namespace app {

// Added to an operation, asks for its hold to be given back.
constexpr std::uint16_t kReleaseInterlock = 0x8000;

struct ConnectedStations {
    int count = 0;
    int maximum = 0;
    std::function<bool(std::string_view station)> includes;
};

// True when the request is granted, or its hold released.
[[nodiscard]] bool GrantInterlock(Books& books, const records::InterlockRecord& request,
                                  const ConnectedStations& stations);

}  // namespace app
