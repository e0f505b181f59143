// A report of the user's own design: its lines, each of which becomes a column, and the file that keeps them.
#pragma once

#include <string>
#include <vector>

#include "app/res/report_variables.h"
#include "app/res/texts/reports.h"
#include "app/shell/rules/books.h"

namespace app::generator {

using Variables = std::vector<ReportVariable>;

constexpr std::string_view kReportTypeNames[kReportTypeCount] = {
    msg::SalesLedgerReports.text, msg::PurchaseLedgerReports.text, msg::NominalLedgerReports.text,
    msg::ManagementReports.text,  msg::StockReports.text,          msg::InvoicingReports.text,
    msg::SalesOrderReports.text,  msg::PurchaseOrderReports.text,
};

constexpr int kCalculatedField = 254;

// The letters that a line's options take.
constexpr char kNo = 'N';
constexpr char kYes = 'Y';
constexpr char kAscending = 'A';
constexpr char kDescending = 'D';
constexpr char kGroupBreak = 'L';
constexpr char kPageBreak = 'P';
constexpr char kTotalsOnly = 'T';
constexpr char kSigned = 'S';
constexpr char kDebitsOnly = 'D';
constexpr char kCreditsOnly = 'C';

struct ReportLineDesign {
    int variable = 0;  // its place in the table, or kCalculatedField
    std::string name;  // of a calculated field, the expression
    std::string heading;
    std::string sort;  // a priority from '1' to '9' and a direction; anything else does not sort
    char print = kYes;
    char grouping = kNo;  // also a digit: break when that many leading characters change
    char totals = kNo;
    char sign = kNo;
    std::string criteria;

    bool operator==(const ReportLineDesign&) const = default;

    bool calculated() const { return variable == kCalculatedField; }
    bool printed() const { return print != kNo; }
    bool totalled() const { return totals == kYes || totals == kTotalsOnly; }
    bool groups() const { return grouping == kGroupBreak || grouping == kPageBreak || groupLength() != 0; }
    // These two are 0 when there is none.
    int groupLength() const { return digitOf(grouping); }
    int sortPriority() const { return sort.empty() ? 0 : digitOf(sort[0]); }
    bool descending() const { return sort.size() > 1 && sort[1] == kDescending; }

private:
    static int digitOf(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }
};

using ReportLineList = std::vector<ReportLineDesign>;

struct ReportDefinition {
    std::string description;
    ReportType type = ReportType::Sales;
    ReportLineList lines;
    Variables variables;  // the table of its type

    // A calculated field counts as a computed amount.
    const ReportVariable& variableOf(const ReportLineDesign& line) const;
    std::optional<int> variableNamed(std::string_view name) const;
    // Of the lines that are printed.
    int totalWidth() const;
};

// Gives the definition the table of its type.
Outcome LoadReportVariables(ReportDefinition& definition);

// `name` is a file's name without its extension, in the system's own encoding.
[[nodiscard]] std::string definitionPath(const Books& books, std::string_view name);

// What becomes of a file that does not begin as a definition does.
enum class ForeignFile { Refused, HeaderOnly };

// Also loads the variables. Every line of the result has a variable.
Outcome readDefinition(const std::string& path, ReportDefinition& definition, ForeignFile foreign);
Outcome writeDefinition(const std::string& path, const ReportDefinition& definition);

}  // namespace app::generator
