// The one "Page Layout" dialog: groups of lengths, shown in inches or centimetres, for reports, labels and forms.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace print {

struct LayoutField {
    enum class Kind {
        Length,  // printer units across the page
        Height,  // printer units down the page, whose density may differ
        Count,   // at least 1
        Flag,    // a check box: 0 or 1
    };

    // A length outside its limits is refused, by name.
    struct Limits {
        std::string name;
        int least = 0;
        int most = 0;
    };

    int id = 0;  // of the edit field or check box
    std::string label;
    int* value = nullptr;  // read when the dialog opens, and written by OK
    int standard = 0;      // what the Default button shows
    Kind kind = Kind::Length;
    std::optional<Limits> limits;
};

struct LayoutGroup {
    std::string title;
    std::vector<LayoutField> fields;
};

struct PageLayoutForm {
    std::vector<LayoutGroup> groups;
    platform::SIZE unitsPerInch;  // across and down
    bool* inCm = nullptr;         // read and written like a value

    // May look at the new values. A text refuses them: it is shown, the old values come back, and the dialog stays.
    std::function<std::string()> objection;
};

// True after OK.
[[nodiscard]] bool askPageLayout(platform::HWND owner, const PageLayoutForm& form);

}  // namespace print
