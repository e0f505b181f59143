// The transport between stations. Each has a session with the message server, which the company's server-name file
// names; the first station that finds nobody there becomes the server, and is then a client of itself.
#pragma once

#include <memory>

#include "net/transport.h"

namespace net {

std::unique_ptr<Transport> makeStationTransport();

}  // namespace net
