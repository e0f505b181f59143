// Brings customers, suppliers, nominal accounts or transactions in from a comma-separated file.
//
// A first pass checks every line. Only when it finds nothing wrong does a second pass save or post them.
#pragma once

#include <functional>

#include "app/shell/rules/books.h"

namespace app::importing {

enum class ImportKind { Customers, Suppliers, Nominal, Transactions };

// Called for every line.
using ImportProgress = std::function<void(int pass, int line)>;

struct ImportResult {
    Outcome report;         // done when the report lies at importReportPath()
    std::string complaint;  // empty when every line was imported
};

[[nodiscard]] ImportResult IMPORT(
    Books& books, ImportKind kind, std::string_view path, const ImportProgress& progress = [](int, int) {});

std::string importReportPath(const Books& books);

}  // namespace app::importing
