#include "bench/large_books.h"

#include "bench/figure.h"
#include "kit/post/post.h"
#include "platform/base/text.h"

namespace bench {

using namespace records;

std::string customerCode(int number) {
    return platform::format("C%05d", number);
}

PostingRecord nthInvoice(int n, int customers) {
    static const DateNumber newYear = support::day("01/01/26");
    constexpr const char* kSales[] = {"4000", "4001", "4002"};
    constexpr int kStride = 7919;  // a prime, so that customers do not come in order

    PostingRecord invoice{.type = TransactionType::SI};
    invoice.account = customerCode(static_cast<int>(std::int64_t{n} * kStride % customers));
    invoice.nominal = kSales[n % std::size(kSales)];
    invoice.details = "Goods";
    invoice.reference = std::to_string(n % 1'000'000);
    invoice.net = 5 + n % 100 * 5;
    invoice.tax = invoice.net / 5;
    invoice.taxCode = kStandardTaxCode;
    invoice.date = newYear + n % 360;
    return invoice;
}

void addCustomers(app::Books& books, int customers) {
    const auto held = books.holdLedgers();
    for (int n = 0; n < customers; ++n) {
        CustomerSupplierRecord customer{.reference = Code(customerCode(n)), .name = Name("Customer")};
        require(bool(SAVERECORD(books.files, LedgerType::Customers, customer.reference, customer)),
                "adding a customer");
    }
}

void trade(app::Books& books, int postings, int customers) {
    const auto held = books.holdLedgers();
    for (int n = 0; n < postings; ++n) {
        PostingRecord invoice = nthInvoice(n, customers);
        require(post::TRANSACTIONPOST(books.files, books.company, books.control, invoice) != 0, "posting an invoice");
    }
}

double growth(int smaller, int larger, const std::function<double(support::TempCompany&)>& measure) {
    const auto timeOn = [&](int postings) {
        support::TempCompany company;
        addCustomers(company, kUsualCustomers);
        trade(company, postings, kUsualCustomers);
        require(flushFiles(company.files), "flushing the books");
        return measure(company);
    };
    const double small = timeOn(smaller);
    return timeOn(larger) / small;
}

}  // namespace bench
