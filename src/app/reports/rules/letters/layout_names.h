// Which layout each dialog printed last, and which it offers before that.
#pragma once

#include "kit/records/company.h"

namespace app::letters {

// None for a dialog that prints no layout.
records::StoredPath* LayoutSlotOf(records::CompanyRecord& company, int dialog, bool serviceInvoice = false);

// What a document's dialog offers until the user has chosen; empty for letters and labels.
std::string_view standardLayoutOf(int dialog, bool serviceInvoice = false);

}  // namespace app::letters
