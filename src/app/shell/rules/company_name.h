// The company's name where its bank records repeat it.
#pragma once

#include <string_view>

#include "app/shell/rules/books.h"
#include "app/shell/rules/outcome.h"

namespace app {

// A new company's bank records are in the company's name, which a cheque shows: each bank whose account name is still
// the company's old one takes the new one. The caller's action makes it one change with the company record's.
[[nodiscard]] Outcome carryCompanyName(Books& books, std::string_view before, std::string_view after);

}  // namespace app
