// The dialog in which indents, tab stops and margins are typed, in centimetres.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace wordproc {

struct Length {
    std::string label;
    int twips = 0;
};

struct LengthsForm {
    std::string title;
    std::vector<Length> lengths;
    bool blankForZero = false;

    // Says what is wrong with the lengths typed; empty when nothing is.
    std::function<std::string(const std::vector<Length>&)> objection;
};

// True after OK, when the form holds the new lengths. One that was not retyped keeps its exact value.
[[nodiscard]] bool askLengths(platform::HWND owner, LengthsForm& form);

}  // namespace wordproc
