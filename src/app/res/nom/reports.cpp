// The reports on nominal accounts.
#include "app/res/twins/reports.h"

#include "app/res/report_choices.h"

using namespace dentry::builder;

namespace app::res {
namespace {

using namespace nominal_choice;

constexpr auto kLedger = records::LedgerType::Nominal;
constexpr int kHalfYear = 6;

// The choice numbers both the check box and the byte of the saved selection it is bound to, so the
// two can't drift apart. BudgetTotal, for one, is 29 and gives FirstOption + 29.
Item box(int choice, std::string_view caption) {
    return checkBox(id::FirstOption + choice, caption).bound(Field::NominalReportChoice + choice);
}

// Lists six months from first, counted from 0. For monthsFrom(6) the first line has the boxes
// Period + 6, which is 10, and Budget + 6, which is 23.
Item monthsFrom(int first) {
    std::vector<Items> lines;
    for (int month = first; month < first + kHalfYear; ++month) {
        lines.push_back({label(id::FirstPeriodLabel + month, "").width(5), box(Period + month, "Actual"),
                         box(Budget + month, "Budget")});
    }
    return table(lines);
}

Dialog reports() {
    return ledgerReports(dlg::NominalReports, "Nominal Reports", kLedger);
}

// Six account boxes and two for each of twelve months cover all thirty choices.
Dialog reportCreation() {
    const Item account = column({box(AccountCode, "Code"), box(AccountName, "Name"), box(Balance, "Balance"),
                                 box(BroughtForward, "Brought Forward"), box(PeriodTotal, "Total of Periods"),
                                 box(BudgetTotal, "Total of Budgets")});
    return selectionEditor(
        dlg::NominalReportCreation, "Nominal Report Creation", kLedger,
        row({group("Account", account), group("Periods", row({monthsFrom(0), gap(), monthsFrom(kHalfYear)}))}));
}

const Describe kDialogs{reports, reportCreation};

}  // namespace
}  // namespace app::res
