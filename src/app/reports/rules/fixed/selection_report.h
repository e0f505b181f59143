// A report of the user's own choice of the fields of the customer, supplier or nominal ledger.
#pragma once

#include <span>

#include "app/reports/rules/report_job.h"

namespace app {

// The bytes of a selection file: one for each field, and not 0 when it is printed.
using FieldChoices = std::span<const char>;

// `fileName` is the one under which the report can be saved.
Outcome WriteLedgerSelectionReport(const ReportJob& job, records::LedgerType ledger, FieldChoices choices,
                                   std::string_view fileName, const ChosenRecords& accounts);

// How many characters a line of that report takes.
[[nodiscard]] int selectionWidth(const records::CompanyRecord& company, records::LedgerType ledger,
                                 FieldChoices choices);

}  // namespace app
