#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "bench/figure.h"
#include "bench/large_books.h"

namespace bench {
namespace {

using app::DataFile;

constexpr int kInvoices = 100'000;

// A data file reached by the bare system calls.
class BareFile {
public:
    explicit BareFile(recfile::FileControlBlock& file)
        : descriptor_(open(file.path.c_str(), O_RDWR)), count_(RECCOUNT(file)), record_(file.recordLength, '\0') {}
    BareFile(const BareFile&) = delete;
    BareFile& operator=(const BareFile&) = delete;
    ~BareFile() { close(descriptor_); }

    void read(int n) { require(pread(descriptor_, record_.data(), record_.size(), offset(n % count_)) > 0, "pread"); }
    void write(int n) { require(pwrite(descriptor_, record_.data(), record_.size(), offset(n)) > 0, "pwrite"); }

    void amend(int n) {
        read(n);
        write(n % count_);
    }

    void search(int n) {
        for (int probe = std::bit_width(static_cast<unsigned>(count_)); probe > 0; --probe) read(n + (count_ >> probe));
    }

private:
    off_t offset(int n) const { return off_t{n} * std::ssize(record_); }

    int descriptor_;
    int count_;
    std::string record_;
};

// The reads and writes that posting an invoice cannot do without.
double bareCalls(app::Books& books) {
    BareFile control(books[DataFile::Control]), postings(books[DataFile::Postings]);
    BareFile customerKeys(books[DataFile::SalesIndex]), customers(books[DataFile::Sales]);
    BareFile nominalKeys(books[DataFile::NominalIndex]), nominals(books[DataFile::Nominal]);
    const auto calls = [&] {
        for (int n = 0; n < kInvoices; ++n) {
            customerKeys.search(n);
            nominalKeys.search(n);
            postings.write(kInvoices + n);
            postings.amend(n);
            postings.amend(n / 2);
            customers.amend(n);
            for (int account = 0; account < 3; ++account) nominals.amend(account);
            control.amend(0);
        }
    };
    return seconds(calls, 1);
}

const Figure kPosting("posting", 2, [] {
    double posting = HUGE_VAL, bare = HUGE_VAL;
    for (int turn = 0; turn < 3; ++turn) {
        support::TempCompany company;
        fill(company, {kUsualCustomers, 0});
        posting = std::min(posting, seconds([&] { trade(company, kInvoices, kUsualCustomers); }, 1));
        bare = std::min(bare, bareCalls(company));
    }
    return posting / bare;
});

const Figure kPostingGrowth("posting-growth", 1.5, [] {
    return growth(10'000, 1'000'000,
                  [](app::Books& books) { return seconds([&] { trade(books, 2'000, kUsualCustomers); }, 7); });
});

}  // namespace
}  // namespace bench
