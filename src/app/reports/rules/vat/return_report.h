// The printed VAT return, alone or with the figures behind it.
#pragma once

#include "app/reports/rules/report_job.h"
#include "app/reports/rules/vat/vat_return.h"

namespace app::vat {

// Each holds all of the one before: the nine boxes, then a page for the breakdown of each, then every posting.
enum class ReportKind { Return, Summary, Detailed };

Outcome WriteVatReturnReport(const ReportJob& job, const VatReturn& vatReturn, ReportKind kind);

}  // namespace app::vat
