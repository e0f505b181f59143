/*
 * Enters postings in temporary books and checks the boxes of the VAT return, the flagging of
 * postings as reconciled, and the two lists of customers with registration numbers. Calculation
 * fills a result which flagging and listing then take as their input, so they follow what was
 * calculated and not what the books hold later. Flagged postings drop out of the next calculation
 * unless the scope asks for them, which the tests use to separate one case from the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/reports/rules/vat/customer_lists.h"
#include "app/reports/rules/vat/vat_return.h"
#include "support/file_faults.h"
#include "support/report_text.h"
#include "support/temp_company.h"

using namespace records;

namespace app::vat {
namespace {

using enum TransactionType;
using support::day;
using Boxes = std::array<double, kBoxesOnForm>;
using Texts = std::vector<std::string>;

class Vat : public testing::Test {
protected:
    Vat() {
        company.addCustomer("ACME", "Acme Ltd");
        company.addSupplier("BOLT");
    }

    // The account is chosen by comparing the type with the last customer, supplier and bank type,
    // so it relies on the order of the enumeration. Journals come after these and get no account.
    RecordNo enter(TransactionType type, double net, double tax, int code, const char* nominal = "4000",
                   const char* date = "26/12/26") {
        const char* account = type <= SD ? "ACME" : type <= PD ? "BOLT" : type <= BR ? "1200" : "";
        return company.enter({type, account, nominal, net, tax, date, code});
    }

    VatReturn calculate(Scope scope = kDecember) {
        VatReturn result;
        EXPECT_TRUE(CalcVatReturn(company, scope, result, progress));
        return result;
    }

    static inline const Scope kDecember{day("01/12/26"), day("31/12/26")};
    support::TempCompany company;
    Progress progress;
    const std::string path = company.home().path("report");
};

TEST_F(Vat, EachKindOfPostingReachesItsBoxes) {
    // Each case enters a net of 100 and a tax of 7. Box 3 is box 1 plus box 2, and box 5 is box 3
    // less box 4. For code 8 on PC and PA the 20 is worked out and not taken from the tax entered,
    // and stands in boxes 2 and 4, so it cancels out in box 5. Journals to 2200 and 2201 put their
    // net of 100 into box 1 or 4. With cash accounting the invoice reaches no box and the money
    // received does.
    const struct {
        TransactionType type;
        int code;
        const char* nominal;
        bool cashAccounting;
        Boxes boxes;
    } kCases[] = {
        {SI, 1, "4000", false, {7, 0, 7, 0, 7, 100, 0, 0, 0}},
        {SD, 1, "4000", false, {-7, 0, -7, 0, -7, -100, 0, 0, 0}},
        {SC, 4, "4000", false, {0, 0, 0, 0, 0, -100, 0, -100, 0}},
        {PC, 8, "5000", false, {0, -20, -20, -20, 0, 0, -100, 0, -100}},
        {CP, 7, "5000", false, {0, 0, 0, 0, 0, 0, 100, 0, 100}},
        {JD, 8, "5000", false, {0, 0, 0, 7, -7, 0, 100, 0, 100}},
        {JD, 0, "2201", false, {0, 0, 0, 100, -100, 0, 0, 0, 0}},
        {JC, 0, "2200", false, {100, 0, 100, 0, 100, 0, 0, 0, 0}},
        {BR, 8, "4000", false, {}},
        {BP, 4, "5000", false, {}},
        {SR, 1, "1200", false, {}},
        {SI, 9, "4000", false, {}},
        {SI, 12, "4000", false, {}},
        {SI, 1000, "4000", false, {}},
        {SI, 1, "4000", true, {}},
        {SA, 1, "1200", true, {7, 0, 7, 0, 7, 100, 0, 0, 0}},
        {PA, 8, "1200", true, {0, 20, 20, 20, 0, 0, 100, 0, 100}},
    };
    for (const auto& test : kCases) {
        company.company.cashAccounting = test.cashAccounting;
        const RecordNo number = enter(test.type, 100, 7, test.code, test.nominal);
        EXPECT_EQ(calculate().boxes, test.boxes) << "case " << number;
        PostingRecord posting = *company.posting(number);
        // Marking the posting as reconciled takes it out of later calculations; otherwise the
        // boxes of each case would add to those of the next.
        posting.vatReconciled = true;
        ASSERT_TRUE(WRITEREC(company[DataFile::Postings], number, posting));
    }
}

TEST_F(Vat, OnlyWhatWasCalculatedIsFlagged) {
    // The amounts are powers of two, so a sum in box 6 tells exactly which postings were counted.
    enter(SI, 1, 0, 1, "4000", "30/11/26");
    enter(SI, 2, 0, 1, "4000", "01/12/26");
    enter(SI, 4, 0, 1, "4000", "21/12/26");
    enter(SI, 8, 0, 9, "4000", "21/12/26");
    EXPECT_EQ(calculate().counts.earlier, 1);
    const VatReturn result = calculate({day("01/12/26"), day("20/12/26"), false, false});
    // This posting falls within the calculated dates but was entered afterwards, so it must not be
    // flagged.
    enter(SI, 16, 0, 1, "4000", "02/12/26");

    EXPECT_TRUE(support::isWholeOrNothing(company.folder(),
                                          [&] { return bool(FlagVatTransactions(company, result, progress)); }));
    // Posting 4 has code 9, which reaches no box, and carries the flag although it is dated a day
    // after the range.
    EXPECT_TRUE(company.posting(4)->vatReconciled);
    // Only the 2 has gone, since it alone was both in the range and calculated. The next scope
    // takes flagged postings in again but leaves out the earlier 1, giving 2+4+16.
    EXPECT_EQ(calculate().box(6), 1 + 4 + 16);
    EXPECT_EQ(calculate({kDecember.from, kDecember.till, true, false}).box(6), 2 + 4 + 16);

    std::vector<RecordNo> listed;
    ASSERT_TRUE(ListVatCellPostings(company, result, {3, Group::Invoices, 1}, listed, progress));
    EXPECT_EQ(listed, std::vector{2});
}

TEST_F(Vat, ACancelledCalculationLeavesNoFigures) {
    // A step that returns false cancels the run. The result must then be empty, so that
    // half-finished figures cannot be taken for a return.
    struct : Progress {
        bool step(std::int64_t, std::int64_t) override { return false; }
    } cancel;
    enter(SI, 100, 20, 1);
    VatReturn result;
    EXPECT_EQ(CalcVatReturn(company, kDecember, result, cancel).kind, Outcome::Kind::Cancelled);
    EXPECT_EQ(result.boxes, Boxes{});
    EXPECT_EQ(result.counts.all, 0);
}

TEST_F(Vat, TheEcSalesListTotalsEachCustomer) {
    for (const char* code : {"ACME", "GONE", "OWED"}) {
        CustomerSupplierRecord customer{.reference = Code(code), .name = Name(code), .taxId = Name("FR1")};
        ASSERT_TRUE(SAVERECORD(company.files, LedgerType::Customers, code, customer));
    }
    // Three customers have a registration number, but GONE is deleted and HOME is added without
    // one, so only ACME and OWED can be listed. With nothing yet to report, writing the sales list
    // fails.
    ASSERT_TRUE(DELETERECORD(company.files, LedgerType::Customers, "GONE"));
    company.addCustomer("HOME");
    EcSalesRange range{kDecember.from, kDecember.till, 5};
    EXPECT_FALSE(WriteEcSalesList(company, path, range, progress));

    // ACME comes to 1000-200 = 800. Code 1, the November date and the 5 in the range keep the
    // other three invoices out. OWED has only a credit, so its 50.00 stands in the credit column,
    // and the grand total is 800-50 = 750.
    enter(SI, 1000, 0, 4);
    enter(SC, 200, 0, 4);
    enter(SI, 1, 0, 1);
    enter(SI, 2, 0, 4, "4000", "30/11/26");
    company.enter({SC, "OWED", "4000", 50, 0, "26/12/26", 4});
    enter(SI, 4, 0, 4);
    ASSERT_TRUE(WriteEcSalesList(company, path, range, progress));
    const Texts all = support::readReport(path).lines;
    for (const char* line :
         {"ACME|FR1|261226|SI|1000.00", "||261226|SC||200.00", "||||800.00", "OWED|FR1||||50.00", "||||750.00"})
        EXPECT_EQ(std::ranges::count(all, line), 1) << line << " in " << testing::PrintToString(all);

    ASSERT_TRUE(WriteVatRegistrationList(company, path, progress));
    EXPECT_EQ(support::readReport(path).lines,
              (Texts{"Customer Name|Country/Registration Number", "ACME|FR1", "OWED|FR1"}));
}

}  // namespace
}  // namespace app::vat
