// The report files of the generator: a definition's report, with its groups and totals, and its template.
#pragma once

#include "app/reports/rules/generator/rows.h"
#include "app/reports/rules/generator/run.h"

namespace app::generator {

Outcome WriteGeneratedReport(const Books& books, const ReportDefinition& definition, const ReportRows& rows,
                             const RunRequest& request, Progress& progress);

// Lists the lines of the definition as the designer shows them.
Outcome writeDefinitionTemplate(const Books& books, const ReportDefinition& definition, const std::string& path);

}  // namespace app::generator
