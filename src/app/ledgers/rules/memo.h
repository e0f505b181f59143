// Where the notes on a customer or supplier are kept.
#pragma once

#include "app/shell/rules/folders.h"
#include "platform/base/text.h"

namespace app {

// A reference may hold any character, so the two that would lead out of the folder are written as in a URL.
[[nodiscard]] inline std::string memoPath(const Books& books, records::LedgerSide side, std::string_view reference) {
    std::string name;
    for (const char c : reference) name += c == '/' ? "%2F" : c == '\\' ? "%5C" : std::string(1, c);
    return CompanyFolderPath(books, platform::toUtf8(name) + (side == records::LedgerSide::Customer ? ".SLM" : ".PLM"),
                             FolderKind::Memo);
}

}  // namespace app
