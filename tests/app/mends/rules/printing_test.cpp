// The layouts shipped with the program print what they say, whole.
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

}  // namespace
}  // namespace app::letters
