// Companies of a chosen size to measure on.
#pragma once

#include <span>
#include <vector>

#include "bench/figure.h"
#include "support/temp_company.h"

namespace bench {

// A new folder for the large books, for this run alone.
std::string temporaryFolderForBooks();

// "C00042"
std::string customerCode(int number);

// The nth invoice of a year's trade, spread over the customers, the months and a few nominal accounts.
records::PostingRecord nthInvoice(int n, int customers);

// How many invoices trade() posts in one action.
constexpr int kPostingsToAnAction = 100;

// Adds that many invoices, kPostingsToAnAction to an action.
void trade(app::Books& books, int postings, int customers);

// The invoices that trade() posts, made beforehand, so that a timing counts the posting alone; and their posting.
std::vector<records::PostingRecord> invoices(int postings, int customers);
void post(app::Books& books, std::span<const records::PostingRecord> postings);

struct BookSize {
    int customers = 0;
    int postings = 0;
    bool receipts = false;  // one posting in seven is money paid into the bank on account
};

// Each customer has a hundred postings in both.
constexpr BookSize kSmallCompany{50, 5'000, true};
constexpr BookSize kLargeCompany{10'000, 1'000'000, true};

// Gives a new company books of that size. Each size is posted only once in a run, and copied from then on.
void fill(support::TempCompany& company, BookSize size);

// How many times longer work that can be run again and again takes on books of the larger size than on the smaller,
// timed on both sizes by turns: see steadyRatio. `workOn` gives
// the work on a company, which must not refer to anything that ends with the call.
double steadyGrowth(int smaller, int larger, const std::function<Timed(support::TempCompany&)>& workOn,
                    Clock clock = Clock::Processor);

constexpr int kUsualCustomers = 2'000;

}  // namespace bench
