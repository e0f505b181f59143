// Which reports each report dialog offers, and how they are run with what the dialog holds.
#pragma once

#include "app/reports/rules/report_job.h"
#include "app/shell/dialogs/application.h"

namespace app {

struct FixedReport {
    std::string_view title;
    Outcome (*write)(const ReportJob& job, Form dialog);
};

[[nodiscard]] records::LedgerType ledgerOfReports(Form dialog);

// They come first in the dialog's list, in this order.
[[nodiscard]] const std::vector<FixedReport>& FixedReportTable(records::LedgerType ledger);

// One of the user's own, by its name: in a ledger's dialog a saved selection, and elsewhere a report definition.
Outcome writeOwnReport(const ReportJob& job, Form dialog, const std::string& name);

}  // namespace app
