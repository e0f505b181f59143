// The dialogs that run the financial statements, the trial balance and the listings of the chart of accounts.
#include "app/res/vocabulary.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// The subject is the only part of the layout that varies: a month to choose for statement(), a
// fixed line of text for listing(). It is taken by value so that it can be moved into the dialog.
Dialog reportDialog(int number, const char* title, const char* hint, Item subject) {
    return Dialog(number, title)
        .handlers(Fn::PRINTCHECK_INIT, Fn::PRINTCHECK_COMMAND)
        .card(hint)
        .add(std::move(subject))
        .add(outputChoice())
        .buttons({ok("&Run"), cancel()});
}

// The hint becomes the card of the whole dialog, while the month carries a card of its own that
// all four statements share.
Dialog statement(int number, const char* title, const char* hint) {
    const Item period = periodChoice().card("The report shows this month, and the year up to its end.");
    return reportDialog(number, title, hint, form({{"&Month", period}}));
}

// Here the third argument is text shown in the dialog, not a card as in statement(); the card is
// the same for every listing.
Dialog listing(int number, const char* title, const char* contents) {
    return reportDialog(number, title, "Shows, prints or saves this report.", label(contents));
}

Dialog profitAndLoss() {
    return statement(dlg::ProfitAndLoss, "Profit & Loss", "Your sales less your costs. A loss is shown in brackets.");
}

Dialog balanceSheet() {
    return statement(dlg::BalanceSheet, "Balance Sheet", "What the business owns and owes at the end of a month.");
}

Dialog budget() {
    return statement(dlg::BudgetReport, "Budget Report", "Sales and costs against the budgets of their accounts.");
}

Dialog priorYear() {
    return statement(dlg::PriorYearReport, "Prior Year Report", "Sales and costs against those of a year earlier.");
}

// trial_balance.cpp has a function of the same name. The unnamed namespaces keep them apart, and
// so do the numbers: TrialBalancePrint here, TrialBalance there.
Dialog trialBalance() {
    return listing(dlg::TrialBalancePrint, "Trial Balance", "Every nominal account that has a balance.");
}

Dialog chartListing() {
    return listing(dlg::ChartListing, "Chart of Accounts Layout", "The code and name of every nominal account.");
}

Dialog chartFormats() {
    return listing(dlg::ChartFormats, "Chart of Accounts  Report Formats",
                   "The categories as last saved, and the statements that they give.");
}

const Describe kDialogs{profitAndLoss, balanceSheet, budget, priorYear, trialBalance, chartListing, chartFormats};

}  // namespace
}  // namespace app::res
