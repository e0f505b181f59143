// The printed return states its scope one column in from the counts above it.
#include <gtest/gtest.h>

#include "app/reports/rules/vat/return_report.h"
#include "app/reports/rules/vat/vat_return.h"
#include "support/report_text.h"
#include "support/temp_company.h"

using namespace records;

namespace app::vat {
namespace {

TEST(VatReturnReport, TheScopeStandsInTheFifthColumnAndItsDatesInTheEighth) {
    support::TempCompany books;
    books.addCustomer("ACME");
    // Dated on the first day of the scope, the invoice must still be counted, which gives the 1 in
    // the line checked below.
    books.enter({TransactionType::SI, "ACME", "4000", 100, 17.5, "01/12/26"});
    Progress unseen;
    VatReturn calculated;
    const Scope scope{support::day("01/12/26"), support::day("31/12/26")};
    ASSERT_TRUE(CalcVatReturn(books, scope, calculated, unseen));
    const ReportJob job{books, books.home().path("vat.TMP"), unseen};
    ASSERT_TRUE(WriteVatReturnReport(job, calculated));

    const std::vector<std::string> lines = support::readReport(job.path).lines;
    // A line must match whole and occur exactly once, so a missing bar or a repeated line fails.
    const auto has = [&](const std::string& line) { return std::ranges::count(lines, line) == 1; };
    EXPECT_TRUE(has("|1|transactions found for this VAT return."));
    EXPECT_TRUE(has("|||Unreconciled transactions before this period are not included in this report."));
    // Three bars stand before the words here, against two in the count line, and three more lead
    // to the date.
    EXPECT_TRUE(has("|||For the period|||01/12/26"));
    EXPECT_TRUE(has("|||to|||31/12/26"));
}

}  // namespace
}  // namespace app::vat
