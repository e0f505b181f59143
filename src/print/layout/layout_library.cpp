/*
 * Loads the library named by the Convert setting, or NRV9WR01.DLL by default, from the library
 * folder, and tells whether it can be used. status is meant to be asked after the last bind, since
 * each bind can still mark the library as incomplete.
 */
#include "print/layout/layout_library.h"

#include "platform/base/paths.h"
#include "platform/base/settings.h"

namespace print {

using namespace platform;

LayoutLibrary::LayoutLibrary(std::string_view application)
    : path_(joinPath(libraryFolder(), GetPrivateProfileString(application, "Convert", "NRV9WR01.DLL"))),
      module_(LoadLibrary(path_)) {}

layout::Status LayoutLibrary::status() const {
    // Tested first, because binding without a module also clears complete_ and would hide the real
    // cause.
    if (!module_) return fileFailure(layout::Result::LibraryMissing, "Error loading library", path_);
    if (!complete_) return fileFailure(layout::Result::LibraryInvalid, "Invalid library", path_);
    return {};
}

}  // namespace print
