// A company with one customer and one supplier, for the tests of period end and corrections.
#pragma once

#include <gtest/gtest.h>

#include "app/period/rules/adjustments.h"
#include "app/period/rules/audit_clear.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

namespace app::period {

using support::day;
using support::pence;
using Lines = std::vector<std::string>;
using enum records::TransactionType;

class PeriodTest : public testing::Test {
protected:
    PeriodTest() {
        books.addCustomer("ACME");
        books.addSupplier("BOLT");
    }

    // As something outside the program would, such as an older copy that marks postings paid in place.
    void amend(records::RecordNo number, const std::function<void(records::PostingRecord&)>& change) {
        const support::DamageOnPurpose outside;
        ASSERT_TRUE(amendPosting(books, number, change));
    }

    // Posts a receipt or payment through the current account, allocated to an invoice.
    records::RecordNo pay(records::RecordNo invoice, double amount, std::string date = "26/12/26") {
        const records::PostingRecord paid = books.posting(invoice).value();
        const records::RecordNo payment =
            books.enter({paid.type == SI ? SR : PP, paid.account.str(), "1200", amount, 0, date});
        amend(payment, [&](records::PostingRecord& posting) { markPaid(posting, day(date)); });
        amend(invoice, [&](records::PostingRecord& posting) {
            utils::accumulate(posting.amountPaid, amount);
            posting.paid = utils::isZero(outstandingOf(posting));
        });
        return payment;
    }

    Lines postingsAfter(records::RecordNo last) {
        const Lines all = books.auditTrail();
        return {all.begin() + last, all.end()};
    }

    testing::AssertionResult isWholeOrNothing(const std::function<Outcome()>& operation) {
        return support::isWholeOrNothing(
            books.folder(), [&] { return bool(operation()); }, [&] { EXPECT_TRUE(books.open(books.folder())); });
    }

    support::TempCompany books;
    const records::DateNumber today = day("26/12/26");
    Progress progress;
    Remarks remarks;
};

}  // namespace app::period
