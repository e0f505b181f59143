// The dialogs that list a ledger's reports, and those in which the fields of a report of one's own are chosen.
#pragma once

#include "app/res/ids/reports.h"
#include "app/res/vocabulary.h"

namespace app::res {

// The list of a report dialog, which shows these columns.
Item reportList(std::vector<Column> columns, int lines);
// Without its body.
Dialog reportsDialog(int number, std::string_view title, records::LedgerType ledger, Kind kind);

Dialog ledgerReports(int number, std::string_view title, records::LedgerType ledger);

Dialog selectionEditor(int number, std::string_view title, records::LedgerType ledger, Item choices);
Dialog accountSelectionEditor(records::LedgerSide side);

}  // namespace app::res
