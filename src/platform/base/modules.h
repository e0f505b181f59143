// Modules: libraries that are found by name, and the entry points, resources and strings that they publish.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform {

// Finds the library of that name beside the program, whatever folder and extension the name gives. A module stays
// loaded for good, so nothing that it handed out can dangle.
[[nodiscard]] HINSTANCE LoadLibrary(std::string_view name);

// Names of entry points and resources are compared ignoring case.
using FARPROC = void (*)();
[[nodiscard]] FARPROC GetProcAddress(HINSTANCE module, std::string_view name);

template <class Function>
[[nodiscard]] Function* GetProcAddress(HINSTANCE module, std::string_view name) {
    return reinterpret_cast<Function*>(GetProcAddress(module, name));
}

// The bytes of a resource, which stay valid. A numbered resource is named by its decimal digits.
[[nodiscard]] std::optional<std::string_view> FindResource(HINSTANCE module, std::string_view name,
                                                           std::string_view type);
[[nodiscard]] std::optional<std::string_view> FindResource(HINSTANCE module, int number, std::string_view type);
[[nodiscard]] std::vector<std::string> resourceNames(HINSTANCE module, std::string_view type);

// Empty when the module has no string of that number.
[[nodiscard]] std::string LoadString(HINSTANCE module, int number);

// What a library calls to say what it holds.

[[nodiscard]] HINSTANCE publishModule(std::string_view name);
void publishEntryPoint(HINSTANCE module, std::string_view name, FARPROC address);
void publishResource(HINSTANCE module, std::string_view name, std::string_view type, std::string bytes);
void publishString(HINSTANCE module, int number, std::string_view text);

template <class Function>
void publishEntryPoint(HINSTANCE module, std::string_view name, Function* address) {
    publishEntryPoint(module, name, reinterpret_cast<FARPROC>(address));
}

// Defined at namespace scope in a library, any number of times: `fill` runs when the module is first looked into.
struct Publication {
    Publication(std::string_view module, std::function<void(HINSTANCE)> fill);
};

}  // namespace platform
