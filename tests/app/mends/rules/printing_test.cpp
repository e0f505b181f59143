// The layouts shipped with the program print what they say, whole, and what was true on their own day.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/reports/rules/letters/merged.h"
#include "layout/format/layout_files.h"
#include "platform/base/paths.h"
#include "support/temp_company.h"

using namespace records;

namespace app::letters {
namespace {

using enum TransactionType;
using support::day;

writefile::Document starter(std::string_view name) {
    writefile::Document document;
    EXPECT_TRUE(layout::readLayout(platform::shippedFolder() + "/layouts/" + std::string(name), document)) << name;
    return document;
}

bool holds(const std::vector<std::string>& lines, std::string_view words) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

// Each page of a statement but the last carries its running total forward, saying so; the last gives the balance.
TEST(StarterStatement, LabelsTheFigureAtTheFootOfEachPage) {
    support::TempCompany books;
    books.addCustomer("ACME");
    for (int line = 1; line <= 40; ++line) books.enter({SI, "ACME", "4000", 10, 0, "05/12/26"});
    LayoutJobBlock job = *statementJob(books, *everyAccount(books, LedgerSide::Customer), day("01/12/26"),
                                       day("31/12/26"), {"Goods", "Credit", "Payment", "Discount"});
    std::vector<std::string> feet;
    for (const std::string& line : merged(job, starter("STATMENT.LYT")))
        if (line.find("Balance") == 0 || line.find("Carried") == 0) feet.push_back(line);
    EXPECT_EQ(feet, (std::vector<std::string>{"Carried forward 320.00", "Balance 400.00"}));
}

// It printed the day it was printed on.
TEST(StarterRemittance, IsDatedAsThePaymentWasTyped) {
    support::TempCompany books;  // whose clock stands at 26/12/26
    LayoutJobBlock job = *remittanceJob(
        books,
        {.date = day("20/12/26"), .amount = 50, .allocated = 50, .items = {{PI, day("01/12/26"), "", "Ink", 50, 50}}});
    const std::vector<std::string> lines = merged(job, starter("REMITT.LYT"));
    EXPECT_TRUE(holds(lines, "20/12/26")) << testing::PrintToString(lines);
    EXPECT_FALSE(holds(lines, "26/12/26")) << testing::PrintToString(lines);
}

// It stated every posting, an invoice dated after the letter among them, beside an overdue figure aged at its date.
TEST(StarterReminder, StatesTheBalanceAsAtItsDateAsTheAgedAnalysisDoes) {
    support::TempCompany books;  // whose clock stands at 26/12/26
    books.addCustomer("ACME");
    books.enter({SI, "ACME", "4000", 400, 0, "01/11/26"});
    books.enter({SI, "ACME", "4000", 80, 0, "20/12/26"});
    books.enter({SI, "ACME", "4000", 120, 0, "30/12/26"});
    LayoutJobBlock job = *ledgerJob(books, LedgerSide::Customer, *everyAccount(books, LedgerSide::Customer));
    const std::vector<std::string> lines = merged(job, starter("REMINDER.SAL"));
    EXPECT_TRUE(holds(lines, "480.00 400.00")) << testing::PrintToString(lines);
    EXPECT_FALSE(holds(lines, "600.00")) << testing::PrintToString(lines);
}

// The legend of the marks stood under lines that could never carry one.
TEST(StarterStatement, ExplainsItsMarksOnlyWhereItPrintsThem) {
    for (const bool outstandingOnly : {true, false}) {
        SCOPED_TRACE(outstandingOnly);
        support::TempCompany books;
        books.company.outstandingItemsOnly = outstandingOnly;
        books.addCustomer("ACME");
        books.enter({SI, "ACME", "4000", 10, 0, "05/12/26"});
        LayoutJobBlock job = *statementJob(books, *everyAccount(books, LedgerSide::Customer), day("01/12/26"),
                                           day("31/12/26"), {"Goods", "Credit", "Payment", "Discount"});
        const std::vector<std::string> lines = merged(job, starter("STATMENT.LYT"));
        EXPECT_EQ(holds(lines, "* not paid    p part paid"), !outstandingOnly) << testing::PrintToString(lines);
        EXPECT_EQ(holds(lines, " * 10.00"), !outstandingOnly) << testing::PrintToString(lines);
    }
}

}  // namespace
}  // namespace app::letters
