// The form in which passwords are stored. It keeps them from a passing glance at the files, and no more.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kit/records/company.h"

namespace app {

// Its own inverse, and the same for every company, station and user.
void ScramblePassword(std::span<char> text);

// Padded or cut to ten characters, and scrambled.
[[nodiscard]] records::StoredPassword storedPassword(std::string_view password);

// Without its blanks; empty for a field that was never written.
[[nodiscard]] std::string plainPassword(const records::StoredPassword& stored);

}  // namespace app
