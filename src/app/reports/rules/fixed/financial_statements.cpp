/*
 * Lays out the profit and loss account, the balance sheet, the two comparison reports and a test
 * print from the same category totals. WriteFinancialStatement collects the totals and hands them
 * to a StatementWriter, which picks the layout. Debits are positive in the sums, so sales and
 * profits are negative until a layout turns them round or prints them as usually credit. In the
 * test print the same layouts run with placeholders instead of amounts.
 */
#include "app/reports/rules/fixed/financial_statements.h"

#include <cmath>
#include <utility>

#include "app/reports/rules/fixed/category_totals.h"
#include "app/res/texts/report_pages.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"
#include "kit/utils/periods.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using enum CategoryGroup;
using namespace utils;

struct StatementNames {
    std::string_view title;
    std::string_view key;
    std::string_view fileName;
};

constexpr StatementNames namesOf(FinancialStatement statement) {
    // Indexed by the value of the statement, so the rows must follow the order of the enumerators.
    constexpr StatementNames kNames[] = {{msg::ProfitAndLossTitle.text, "PNL", "PNL.RPT"},
                                         {msg::BalanceSheetTitle.text, "BalanceSheet", "BAL.RPT"},
                                         {msg::BudgetReportTitle.text, "Budget", "BUDGET.RPT"},
                                         {msg::PriorYearReportTitle.text, "LastYear", "LASTYEAR.RPT"},
                                         {msg::ReportFormatsTitle.text, "Test", "TEST.RPT"}};
    return kNames[static_cast<int>(statement)];
}

// The order matters: running results are taken after DirectExpenses and again after Overheads, and
// the loops test this by comparing enumerators.
constexpr CategoryGroup kTradingGroups[] = {Sales, Purchases, DirectExpenses, Overheads};
constexpr CategoryGroup kBalanceSheetGroups[] = {FixedAssets, CurrentAssets, CurrentLiabilities, FinancedBy};

// The last few current assets and liabilities are for accounts, such as the bank, that may be either.
constexpr std::size_t kEitherSideCategories = 5;

constexpr std::string_view kAmountPlaceholder = "xxxxxxxx.xx";
constexpr std::string_view kRatioPlaceholder = "xxx.x";

// Which way round amounts are expected. One that is the other way is shown in brackets.
enum class Usually { Debit, Credit };

constexpr Usually usualSideOf(CategoryGroup group) {
    return group == Sales || group == CurrentLiabilities || group == FinancedBy ? Usually::Credit : Usually::Debit;
}

// Details stand in an inner column, and what they add up to in the one to its right.
enum class Column { Inner, Outer };

std::string FormatStatementAmount(double amount, Usually side) {
    // Rounded before the sign is tested, so that a tiny remainder that rounds to zero is not put
    // in brackets. The space after a plain amount takes the place of the closing bracket and keeps
    // the digits in line. On the credit side -500 is plain and 500 is in brackets.
    amount = ROUND(amount);
    const std::string size = amountText(std::abs(amount));
    return (side == Usually::Debit ? isNegative(amount) : isPositive(amount)) ? "(" + size + ")" : size + " ";
}

// It goes by the month, but a bad month must not make the year's profit read as a loss.
std::string_view profitLabel(CategoryGroup after, MonthAndYear profit) {
    // Here a profit is positive, so callers must turn the sign of a debit-positive result first. A
    // month of -50 in a year of 400 gives the label for profit or loss; with a year of -400 it
    // gives the one for a loss.
    const bool gross = after == DirectExpenses;
    if (!isNegative(profit.month)) return gross ? msg::GrossProfitLabel.text : msg::NetProfitLabel.text;
    if (isPositive(profit.toDate)) return gross ? msg::GrossProfitOrLossLabel.text : msg::NetProfitOrLossLabel.text;
    return gross ? msg::GrossLossLabel.text : msg::NetLossLabel.text;
}

bool servesEitherSide(std::span<const CategoryFigures> group, const CategoryFigures& figures) {
    // Compares addresses, so `figures` must be an element of `group` itself and not a copy. In a
    // group of 12 the elements from index 7 on qualify. The group must have at least five.
    return &figures >= group.last(kEitherSideCategories).data();
}

// Keeps references to the report, the company and the totals, which must outlive it. The totals
// are only read, so several layouts can be written one after another, as the test print does.
class StatementWriter {
public:
    StatementWriter(ReportWriter& report, const CompanyRecord& company, const CategoryTotals& totals, DateNumber asOf,
                    bool placeholders)
        : report_(report), company_(company), totals_(totals), asOf_(asOf), placeholders_(placeholders) {}

    void write(FinancialStatement statement) {
        switch (statement) {
            case FinancialStatement::ProfitAndLoss: return profitAndLoss();
            case FinancialStatement::BalanceSheet: return balanceSheet();
            case FinancialStatement::Test: return formats();
            // Both the budget and the prior-year report come here. They differ only in the
            // headings, the title and the sign of budgeted sales.
            default: return comparison(statement);
        }
    }

private:
    struct Entry {
        std::string name;
        MonthAndYear figures;
    };

    void heading(FinancialStatement statement) {
        const DateComponents date = DATENUMBERTOCOMPONENTS(asOf_);
        const std::string month(monthName(date.month));
        report_.WriteReportHeading(namesOf(statement).title);
        report_.subtitle(platform::format(msg::FiguresAsOf.text, month.c_str(), date.fullYear())).blank();
    }

    std::string_view titleOf(CategoryGroup group) const { return company_.groupTitles[static_cast<int>(group)]; }

    std::string amount(double value, Usually side, std::string_view placeholder = kAmountPlaceholder) const {
        // With placeholders the value is ignored, but callers still compute it, so the totals must
        // be filled in the test print too.
        return placeholders_ ? std::string(placeholder) : FormatStatementAmount(value, side);
    }

    // The profit and loss account and the balance sheet.

    // `labelled` has filled the two columns of text.
    ReportLine withFigures(ReportLine labelled, Column column, MonthAndYear figures, Usually side,
                           bool hideZero = false) const {
        // A zero is left blank only for real figures. In the test print the placeholder must
        // appear even where the amount is zero.
        const auto shown = [&](double value) {
            return hideZero && !placeholders_ && isZero(value) ? "" : amount(value, side);
        };
        // With the two text columns filled, Inner puts the month at 55 and the year at 94, and
        // Outer puts them at 67 and 105. The skip of two between month and year is the same for
        // both.
        labelled.skip(column == Column::Inner ? 1 : 2);
        return labelled.verbatim(shown(figures.month)).skip(2).verbatim(shown(figures.toDate));
    }

    std::vector<Entry> entriesOf(CategoryGroup group) const {
        const auto categories = totals_.of(group);
        std::vector<Entry> entries;
        for (const CategoryFigures& category : categories) {
            MonthAndYear figures = category.actual;
            // An account in the ranges of both groups is split by its sign: a bank at -200 gives 0
            // as an asset and -200 as a liability, so it counts once. Month and year are split
            // separately and may land on different sides.
            if (group == CurrentAssets && servesEitherSide(categories, category))
                figures = {std::max(figures.month, 0.0), std::max(figures.toDate, 0.0)};
            if (group == CurrentLiabilities && servesEitherSide(categories, category))
                figures = {std::min(figures.month, 0.0), std::min(figures.toDate, 0.0)};
            if (!placeholders_ || category.hasRange()) entries.push_back({category.category.name.str(), figures});
        }
        // Accounts of the trading groups are not in the balance sheet categories, so their result
        // for this year and the amounts from earlier years are entered here. The earlier years
        // have no figure for the month.
        if (group == FinancedBy) {
            entries.push_back({msg::ProfitAndLossAccountLabel.text, tradingResult()});
            entries.push_back({msg::PreviousYearAdjustmentLabel.text, {.toDate = totals_.previousYears}});
        }
        // An entry goes only if both figures are zero. One that has moved this year but not this
        // month stays, with its month left blank.
        std::erase_if(entries, [&](const Entry& entry) {
            return !placeholders_ && isZero(entry.figures.month) && isZero(entry.figures.toDate);
        });
        return entries;
    }

    // Adds the figures as they are, without the split by sign that entriesOf makes. For current
    // assets or liabilities it could therefore differ from the total that writeGroup prints.
    MonthAndYear sumOf(CategoryGroup group) const {
        MonthAndYear sum;
        for (const CategoryFigures& category : totals_.of(group)) sum += category.actual;
        return sum;
    }

    // Sales of -1000, purchases of 600 and overheads of 150 give -250, a profit of 250.
    MonthAndYear tradingResult() const {
        MonthAndYear result;
        for (const CategoryGroup group : kTradingGroups) result += sumOf(group);
        return result;
    }

    // Gives the group's total.
    MonthAndYear writeGroup(CategoryGroup group) {
        const std::vector<Entry> entries = entriesOf(group);
        // A group without entries prints neither heading nor total and counts as zero.
        if (entries.empty()) return {};
        // Fixed assets have details and total in the outer column. Current assets and liabilities
        // keep both in the inner one, because only their net sum belongs outside.
        const Column details = group == FixedAssets ? Column::Outer : Column::Inner;
        const Column sum = group == CurrentAssets || group == CurrentLiabilities ? Column::Inner : Column::Outer;

        MonthAndYear total;
        report_.groupHeading(ReportLine().text(titleOf(group))).blank();
        for (const auto& [name, figures] : entries) {
            report_.detail(withFigures(ReportLine().text(name).skip(), details, figures, usualSideOf(group), true));
            total += figures;
        }
        report_.total(withFigures(ReportLine().skip(2), sum, total, usualSideOf(group))).blank();
        return total;
    }

    void periodHeadings() { report_.groupHeading(msg::PeriodHeadings.text).blank(); }

    void profitAndLoss() {
        heading(FinancialStatement::ProfitAndLoss);
        periodHeadings();
        MonthAndYear result;
        for (const CategoryGroup group : kTradingGroups) {
            result += writeGroup(group);
            if (group < DirectExpenses) continue;
            // The label needs a positive profit, but the figures keep their sign and are printed
            // as usually credit. Sales of -1000, purchases of 600 and direct expenses of 100 leave
            // -300, which is labelled a gross profit and shown without brackets.
            const ReportLine label = ReportLine().skip().text(profitLabel(group, -result));
            report_.total(withFigures(label, Column::Outer, result, Usually::Credit)).blank();
        }
    }

    void balanceSheet() {
        heading(FinancialStatement::BalanceSheet);
        periodHeadings();
        const auto result = [&](std::string_view label, MonthAndYear figures) {
            report_.total(withFigures(ReportLine().text(label).skip(), Column::Outer, figures, Usually::Debit)).blank();
        };
        MonthAndYear netAssets = writeGroup(FixedAssets);
        MonthAndYear current = writeGroup(CurrentAssets);
        // Liabilities are negative, so adding them takes them off: assets of 500 and liabilities
        // of -200 leave 300.
        current += writeGroup(CurrentLiabilities);
        result(msg::NetCurrentAssetsLabel.text, current);
        // Adds the net current assets to the fixed assets and prints the sum, so it must follow
        // all three groups.
        result(msg::NetAssetsLabel.text, netAssets += current);
        writeGroup(FinancedBy);
    }

    // The budget and prior-year reports.

    struct Compared {
        MonthAndYear actual;
        MonthAndYear other;
    };

    ReportLine comparedLine(std::string_view label, const Compared& figures, Usually side) const {
        const MonthAndYear sales = -sumOf(Sales);
        ReportLine line = ReportLine().text(label).skip();
        // Runs twice, for the month and for the year to date, and fills four columns each time.
        for (const auto span : {&MonthAndYear::month, &MonthAndYear::toDate}) {
            const double actual = figures.actual.*span;
            const double other = figures.other.*span;
            // A percentage of sales, with sales made positive: costs of 600 on sales of 1000 give
            // 60. The sales line itself gives -100, which its credit side prints without brackets.
            // Without sales the ratio is 0, which avoids a division by zero.
            const double ratio = isZero(sales.*span) ? 0 : actual / sales.*span * 100;
            line.verbatim(amount(actual, side)).verbatim(amount(ratio, side, kRatioPlaceholder));
            line.verbatim(amount(other, side)).verbatim(amount(actual - other, side));
        }
        return line;
    }

    Compared writeComparedGroup(CategoryGroup group, bool budget) {
        Compared total;
        bool listed = false;
        for (const CategoryFigures& category : totals_.of(group)) {
            // Categories are left out by their missing range, not by their amount, so one with a
            // range is listed even if all its figures are zero.
            if (!category.hasRange()) continue;
            // Budgets are entered without a sign, whereas sales are credits.
            const Compared figures{category.actual,
                                   budget && group == Sales ? -category.comparison : category.comparison};
            report_.detail(comparedLine(category.category.name, figures, usualSideOf(group)));
            total.actual += figures.actual;
            total.other += figures.other;
            listed = true;
        }
        if (listed) report_.blank().total(comparedLine(titleOf(group), total, usualSideOf(group))).blank();
        return total;
    }

    void comparison(FinancialStatement statement) {
        const bool budget = statement == FinancialStatement::Budget;
        const std::string columns = std::string(msg::ComparisonActualHeadings.text) +
                                    (budget ? msg::ComparisonBudgetHeading.text : msg::ComparisonLastYearHeading.text) +
                                    msg::ComparisonVarianceHeading.text;
        heading(statement);
        // The two tabs pass the text columns, and the headings then come once for the month and
        // once for the year.
        report_.groupHeading(msg::ComparisonHeadings.text).groupHeading("\t\t" + columns + columns).blank();

        Compared profit;
        for (const CategoryGroup group : kTradingGroups) {
            const Compared total = writeComparedGroup(group, budget);
            // Turned round here, so that a profit is positive. That is why the line below prints
            // it as usually debit, where the profit and loss account uses credit.
            profit.actual += -total.actual;
            profit.other += -total.other;
            if (group >= DirectExpenses)
                report_.total(comparedLine(profitLabel(group, profit.actual), profit, Usually::Debit));
            report_.blank();
        }
    }

    // The test report.

    void listCategories(CategoryGroup group) {
        const auto categories = totals_.of(group);
        bool listed = false;
        for (const CategoryFigures& figures : categories) {
            // Binds by position, so it depends on the order of the fields in CategoryRecord.
            const auto& [name, lowest, highest] = figures.category;
            if (name.blank()) continue;
            // The exchange gives false only the first time, so the heading is printed once, and
            // not at all for a group without named categories.
            if (!std::exchange(listed, true)) report_.groupHeading(ReportLine().text(titleOf(group))).blank();

            // Marks the liabilities that may also stand among the assets. The bracket opens before
            // the name and closes after the range, so it encloses the whole line.
            const bool repeated = group == CurrentLiabilities && servesEitherSide(categories, figures);
            const std::string range = lowest.str() + "  to  " + highest.str() + (repeated ? ")" : " ");
            report_.detail(ReportLine().text((repeated ? "(" : "") + name.str()).skip(2).verbatim(range));
        }
        if (listed) report_.blank();
    }

    void formats() {
        heading(FinancialStatement::ProfitAndLoss);
        for (const CategoryGroup group : kTradingGroups) listCategories(group);
        report_.pageBreak();
        heading(FinancialStatement::BalanceSheet);
        for (const CategoryGroup group : kBalanceSheetGroups) listCategories(group);

        using enum FinancialStatement;
        // Goes back through write(), which ends because Test is not in the list. The prior-year
        // report shares its layout with the budget.
        for (const FinancialStatement layout : {ProfitAndLoss, BalanceSheet, Budget}) {
            report_.pageBreak();
            write(layout);
        }
    }

    ReportWriter& report_;
    const CompanyRecord& company_;
    const CategoryTotals& totals_;
    DateNumber asOf_;
    bool placeholders_;
};

// The two text columns are followed by eight amounts, four for the month and four for the year.
// The narrower ones at 55 and 105 take the ratios in the comparisons; the other statements use
// four of the eight on different lines.
std::vector<print::ReportColumn> statementColumns() {
    return {textColumn(0, 31), textColumn(10, 7), amountColumn(44), amountColumn(55, 10),
            amountColumn(67),  amountColumn(81),  amountColumn(94), amountColumn(105, 10),
            amountColumn(118), amountColumn(131), endColumn(132)};
}

}  // namespace

Outcome WriteFinancialStatement(const ReportJob& job, FinancialStatement statement, int period) {
    const StatementNames names = namesOf(statement);
    ReportWriter report(job.books, job.path, {names.key, names.fileName, statementColumns()});
    if (!report) return report.finish();
    job.progress.stage(names.title);

    // Must come before the totals are collected, as the period is used there as an index into the
    // months.
    period = std::clamp(period, 1, kLastPeriod);
    // The comparison is collected for each statement, but only the comparison layout prints it.
    const CompareWith compared =
        statement == FinancialStatement::PriorYear ? CompareWith::LastYear : CompareWith::Budget;
    CategoryTotals totals;
    if (const Outcome collected = CollectCategoryTotals(job, period, compared, totals); !collected) return collected;

    const bool test = statement == FinancialStatement::Test;
    // The test print is headed with today's month, the others with the month in which the period
    // starts.
    const DateNumber asOf = test ? GETSYSTEMDATE() : periodStart(job.books.company, period);
    StatementWriter(report, job.books.company, totals, asOf, test).write(statement);
    return report.finish();
}

}  // namespace app
