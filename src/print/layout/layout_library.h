// The layout document library, which is loaded by the name in the application's settings.
#pragma once

#include <string>
#include <string_view>

#include "layout/doc/entry_points.h"
#include "platform/base/modules.h"

namespace print {

class LayoutLibrary {
public:
    explicit LayoutLibrary(std::string_view application);

    template <class Function>
    void bind(Function*& entryPoint, std::string_view name) {
        entryPoint = module_ ? platform::GetProcAddress<Function>(module_, name) : nullptr;
        complete_ = complete_ && entryPoint;
    }

    // Whether the library was loaded and had everything that was bound.
    layout::Status status() const;

private:
    std::string path_;
    platform::HINSTANCE module_;
    bool complete_ = true;
};

}  // namespace print
