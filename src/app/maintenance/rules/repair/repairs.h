// Offers the repairs that a check calls for, and makes those that the user accepts.
#pragma once

#include "app/maintenance/rules/check/findings.h"
#include "app/shell/rules/progress.h"

namespace app::medic {

// As it is, it shows nothing and accepts nothing.
class RepairUser {
public:
    virtual ~RepairUser() = default;

    virtual bool ask(std::string_view /*question*/) { return false; }
    virtual void tell(std::string_view /*notice*/) {}
    virtual void showError(Msg /*message*/, std::string_view /*detail*/) {}

    // What is going on: called for every record.
    virtual void showStatus(std::string_view /*text*/) {}
    // What came of one repair.
    virtual void showResult(std::string_view text) { showStatus(text); }
};

// Afterwards a flag that is still set means that its repair is to be made. True when the data must then be checked
// again.
bool AskRepairQuestions(Books& books, Findings& findings, RepairUser& user);

void RunRepairs(Books& books, const ProblemFlags& accepted, RepairUser& user);

// Rewrites the four ledgers without their deleted records, and pads every text in them and in the postings.
Outcome CompressDataFiles(Books& books, Progress& progress);

}  // namespace app::medic
