// A name that can be absent. Assigning an absent one changes nothing, so a known name is never lost to a blank.
// Everything else that text needs (concatenating, appending, comparing, reserving room) is std::string's own, which
// every other caller uses directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

class CountedString {
public:
    // An empty text gives an absent string.
    static CountedString FromText(std::string_view text) {
        CountedString result;
        if (!text.empty()) result.text_.emplace(text);
        return result;
    }

    void AssignString(const CountedString& other) {
        if (!other.IsNull()) text_ = other.text_;
    }

    bool IsNull() const { return !text_; }
    std::string Text() const { return text_.value_or(""); }

private:
    std::optional<std::string> text_;
};

}  // namespace common
