// How a rule tells its caller what came of it.
#pragma once

#include <string>
#include <string_view>

#include "app/res/texts/message.h"
#include "platform/base/invariant.h"

namespace app {

struct [[nodiscard]] Outcome {
    enum class Kind {
        Done,
        Refused,    // what was asked is not allowed
        Failed,     // a file could not be read or written
        Cancelled,  // by the user, who needs no telling
    };

    Kind kind = Kind::Done;
    Msg message;
    std::string detail;  // shown on a line below the message

    explicit operator bool() const { return kind == Kind::Done; }
};

inline Outcome done() {
    return {};
}

// The user is told of both, so each must say something.
inline Outcome refused(Msg why, std::string_view detail = {}) {
    INVARIANT(*why.text != '\0');
    return {Outcome::Kind::Refused, why, std::string(detail)};
}

inline Outcome failed(Msg what, std::string_view detail = {}) {
    INVARIANT(*what.text != '\0');
    return {Outcome::Kind::Failed, what, std::string(detail)};
}

// Says what did not happen, and below it why: the words of `why` and what it names. Of the kind that `why` is.
inline Outcome because(Msg what, const Outcome& why) {
    INVARIANT(!why);
    std::string reason = why.message.text;
    if (!why.detail.empty()) reason += "\n" + why.detail;
    return {why.kind, what, std::move(reason)};
}

inline Outcome cancelled() {
    return {Outcome::Kind::Cancelled};
}

}  // namespace app
