// Takes a comma-separated file apart into lines, and a line into fields.
#pragma once

#include <functional>
#include <optional>

#include "app/shell/rules/outcome.h"
#include "platform/base/files.h"

namespace app::importing {

// What is wrong with a field or a line, if anything.
using Fault = std::optional<Msg>;

// Visits each line that is not empty, without its control characters. Gives what stopped it, if anything did.
Fault forEachLine(const platform::File& file, const std::function<void(int number, std::string_view line)>& visit);

class FieldSplitter {
public:
    explicit FieldSplitter(std::string_view line) : rest_(line) {}

    // A comma at the end of the line is followed by an empty field.
    bool atEnd() const { return rest_.empty() && !afterComma_; }
    bool onlyEmptyFieldLeft() const { return rest_.empty(); }

    // After a fault, what remains of the field is taken for the next one.
    Fault next(std::string_view& field);

private:
    Fault stopAt(std::size_t place, Msg fault);

    std::string_view rest_;
    bool afterComma_ = false;
};

}  // namespace app::importing
