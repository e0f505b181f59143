// How long work says where it has got to, without knowing who is watching.
#pragma once

#include <cstdint>
#include <string_view>

namespace app {

// As it is, it shows nothing and never cancels.
class Progress {
public:
    virtual ~Progress() = default;

    // Names the piece of work that begins.
    virtual void stage(std::string_view /*title*/) {}

    // Cheap enough to call for every record. False once the user has asked to stop.
    virtual bool step(std::int64_t /*done*/, std::int64_t /*total*/) { return true; }
};

}  // namespace app
