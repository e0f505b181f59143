// Two copies of the program work on one company.

#include "app/ledgers/rules/batch.h"
#include "app/ledgers/rules/master_records.h"
#include "app/res/texts/books_in_use.h"
#include "app/res/texts/ledgers.h"
#include "app/res/texts/posting.h"
#include "scenarios/faults/processes.h"
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

using namespace support;
using enum TransactionType;

constexpr int kInvoices = 100;
// Customers are added at invoices 0, 5, 10 and so on to 95, which makes 20 for each copy.
constexpr int kInvoicesForEachNewCustomer = 5;

// As the user does who is asked to try again.
bool inTheEnd(const std::function<Outcome()>& job) {
    // In microseconds. There is no limit to the tries, so a hold that was never released would
    // keep this waiting for ever.
    constexpr useconds_t kPause = 100;
    for (;; usleep(kPause)) {
        const Outcome outcome = job();
        // Only these three refusals are worth another try. Any other outcome is final, and a
        // failure among them is reported with its message.
        const bool busy = outcome.message == msg::FilesBusy || outcome.message == msg::BooksBusy ||
                          outcome.detail == msg::LedgerFilesHeld.text;
        if (!busy) {
            EXPECT_TRUE(outcome) << outcome.message.text;
            return bool(outcome);
        }
    }
}

// Runs in a child with Books of its own, so the two copies meet only on disk. `initial` keeps
// their customers apart, as in "5A" and "5B".
bool invoiceAndAddCustomers(const std::string& folder, char initial) {
    Books books;
    Progress progress;
    Batch invoice{.type = SI, .account = "ACME", .date = day("26/12/26")};
    // Two lines of 10 with 2 of tax make 24.00, or 2400 pence.
    invoice.lines.assign(2, {.nominal = "4000", .net = 10, .tax = 2, .taxCode = 1});

    bool well = books.open(folder);
    for (int number = 0; well && number < kInvoices; ++number) {
        well = inTheEnd([&] { return postBatch(books, invoice, progress).outcome; });
        if (number % kInvoicesForEachNewCustomer != 0) continue;
        CustomerSupplierRecord customer = newAccount(books.company, LedgerSide::Customer);
        customer.reference = std::to_string(number) + initial;
        well = well && inTheEnd([&] { return saveAccount(books, LedgerSide::Customer, customer, {.isNew = true}); });
    }
    return well;
}

TEST(TwoCopies, PostingAtOnceLeaveTheBooksSound) {
    TempCompany company;
    company.addCustomer("ACME");
    // Both copies are started before either is waited for; otherwise they would work in turn and
    // never meet.
    const Process one([&] { return invoiceAndAddCustomers(company.folder(), 'A'); });
    const Process other([&] { return invoiceAndAddCustomers(company.folder(), 'B'); });
    EXPECT_EQ(one.wait(), Process::End::Succeeded);
    EXPECT_EQ(other.wait(), Process::End::Succeeded);

    EXPECT_TRUE(booksAreSound(company));
    // Both copies post to ACME, 200 invoices and 480,000 pence in all. If one overwrote the
    // other's balance, the sum would fall short.
    EXPECT_EQ(company.customerPence("ACME"), 2 * kInvoices * 2400);
    // ACME and 40 new customers make 41.
    EXPECT_EQ(RECCOUNT(company[DataFile::SalesIndex]), 1 + 2 * kInvoices / kInvoicesForEachNewCustomer);
}

// The fixture's own view of the company is the other copy.
using AnotherCopy = Journey;

TEST_F(AnotherCopy, KeepsWhatItPostedWhileAWindowWasOpenHere) {
    company.addCustomer("ACME");
    start().menu("Options", "Customers").select("ACME").press("Record").fill("Name", "Acme Ltd");
    // The record window was filled before this posting. Saving the new name must not put back the
    // old balance.
    company.enter({SI, "ACME", "4000", 100});
    user.press("Save").press("Close");

    user.activate("Customers").select("ACME").press("Invoice").gridLine({"4000", "Goods", "10"});
    company.enter({SI, "ACME", "4000", 50});
    {
        // The ledgers are held only within these braces. The first Save is turned away, and the
        // next one posts the same line from the window still open.
        const recfile::HeldFiles posting = company.holdLedgers();
        user.press("Save").answer("Please try again");
    }
    user.press("Save");

    EXPECT_EQ(reload().account(LedgerSide::Customer, "ACME")->name, "Acme Ltd");
    // The other copy posted 100 and 50 without tax, and the window 10 with 2 of tax: 162.00.
    EXPECT_EQ(company.customerPence("ACME"), 16200);
    EXPECT_TRUE(booksAreSound(company));
}

}  // namespace
}  // namespace app
