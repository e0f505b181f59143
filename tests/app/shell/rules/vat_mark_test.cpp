/*
 * Checks the VAT mark that a posting gets under invoice and cash accounting, and when a company
 * may switch between the two. The mark depends on the posting's type, its tax code and the scheme
 * set in the company record at that moment.
 */
#include "app/shell/rules/vat_mark.h"

#include <gtest/gtest.h>

#include "app/res/texts/company.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using enum TransactionType;

TEST(VatMark, DependsOnTheSchemeTheTypeAndTheCode) {
    support::TempCompany company;
    const struct {
        TransactionType type;
        int taxCode;
        std::string onInvoicesThenOnCash;
    } kCases[] = {{SI, 1, "N-"}, {SR, 1, "-N"}, {PA, 1, "-N"}, {PD, 1, "N-"}, {BP, 1, "NN"}, {JC, 8, "NN"},
                  {SI, 7, "--"}, {PI, 4, "--"}, {PP, 4, "--"}, {SI, 9, "--"}, {SI, 50, "--"}};
    for (const auto& [type, taxCode, expected] : kCases) {
        const PostingRecord posting = support::Entry{.type = type, .taxCode = taxCode}.record();
        std::string marks;
        // Invoice accounting comes first, to match the order of the expected text. For SR with
        // code 1 it yields a dash and cash accounting an N, so the marks read "-N".
        for (const bool onCash : {false, true}) {
            company.company.cashAccounting = onCash;
            marks += VatReconcileMark(company, posting);
        }
        EXPECT_EQ(marks, expected) << static_cast<int>(type) << " T" << taxCode;
    }
}

TEST(VatMark, TheSchemeChangesOnlyWhenNothingWaitsForAReturn) {
    support::TempCompany company;
    company.journal("7100", "2101", 5);
    app::Progress unseen;
    ASSERT_TRUE(PrepareVatModeChange(company, unseen));
    // A journal alone does not hold up the change: its postings are marked as reconciled instead.
    EXPECT_TRUE(company.posting(2)->vatReconciled);

    company.journal("7100", "2101", 5);
    company.enter({BP, "1200", "7100", 10, 2});
    EXPECT_EQ(PrepareVatModeChange(company, unseen).message, msg::VatModeLocked);
    // Posting 3 belongs to the second journal. The bank payment blocks the change, and the refusal
    // must come before the journal is marked.
    EXPECT_FALSE(company.posting(3)->vatReconciled);
}

}  // namespace
}  // namespace app
