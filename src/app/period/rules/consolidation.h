// Making the open company the parent of a group: its ledgers become the sum of other companies' nominal ledgers.
#pragma once

#include <functional>

#include "app/shell/rules/books.h"

namespace app::period {

// Told of each piece of work and the nominal account that it has reached.
using ConsolidationStatus = std::function<void(Msg title, std::string_view account)>;

// Nothing of the parent's is touched until every company has been read. The control accounts are the first one's.
Outcome consolidate(Books& parent, const std::vector<std::string>& folders, records::DateNumber today,
                    const ConsolidationStatus& status);

}  // namespace app::period
