// Examines every data file of a company. It changes none of them, but reloads the company and control records.
#pragma once

#include "app/maintenance/rules/check/findings.h"
#include "app/shell/rules/progress.h"

namespace app::medic {

class ProblemSink {
public:
    virtual ~ProblemSink() = default;
    virtual void add(Severity severity, DataFile file, std::string_view message) = 0;
};

// As it is, it shows nothing and never cancels.
class CheckProgress : public Progress {
public:
    virtual void showAccount(records::LedgerType /*ledger*/, std::string_view /*code*/) {}

    // For the few things that cannot wait for the report.
    virtual void alert(Msg /*message*/, std::string_view /*detail*/ = {}) {}
};

// False when the user cancelled.
[[nodiscard]] bool checkDataFiles(Books& books, ProblemSink& problems, CheckProgress& progress, Findings& findings);

// The same, with the problems written into the three reports of the REPORTS folder.
Outcome RunDataCheck(Books& books, CheckProgress& progress, Findings& findings);

std::string checkReportPath(const Books& books, Severity severity);
void deleteCheckReports(const Books& books);

}  // namespace app::medic
