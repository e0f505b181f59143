// The printed VAT return, alone or with the figures behind it.
#pragma once

#include "app/reports/rules/report_job.h"
#include "app/reports/rules/vat/vat_return.h"

namespace app::vat {

// Each holds all of the one before: the nine boxes, then a page for the breakdown of each, then every posting.
Outcome WriteVatReturnReport(const ReportJob& job, const VatReturn& vatReturn);
Outcome WriteVatSummaryReport(const ReportJob& job, const VatReturn& vatReturn);
Outcome WriteVatDetailedReport(const ReportJob& job, const VatReturn& vatReturn);

}  // namespace app::vat
