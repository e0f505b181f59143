// The dialogs that list a ledger's reports, and those in which the fields of a report of one's own are chosen.
#pragma once

#include "app/res/ids/reports.h"
#include "app/res/vocabulary.h"

namespace app::res {

// The list of a report dialog, which shows these columns.
dentry::builder::Item reportList(std::vector<dentry::builder::Column> columns, int lines);
// Without its body.
dentry::builder::Dialog reportsDialog(int number, std::string_view title, records::LedgerType ledger,
                                      dentry::builder::Kind kind);

dentry::builder::Dialog ledgerReports(int number, std::string_view title, records::LedgerType ledger);

dentry::builder::Dialog selectionEditor(int number, std::string_view title, records::LedgerType ledger,
                                        dentry::builder::Item choices);
dentry::builder::Dialog accountSelectionEditor(records::LedgerSide side);

}  // namespace app::res
