/*
 * Times a VAT return for a whole year on books of 100,000 and 1,000,000 postings, counting them
 * first and then calculating.
 */
#include "app/reports/rules/vat/vat_return.h"
#include "bench/figure.h"
#include "bench/large_books.h"

namespace bench {
namespace {

// Every posting of the books is in the return.
const Figure kVatGrowth("vat-growth", 12, [] {
    return steadyGrowth(100'000, 1'000'000, [](app::Books& books) {
        return Timed{[&books] {
            const app::vat::Scope year{support::day("01/01/26"), support::day("31/12/26")};
            app::Progress progress;
            app::vat::PostingCounts counts;
            app::vat::VatReturn result;
            // Matching the count to the last posting proves that the year left none out, which
            // would make the run look quicker.
            require(CountVatReturnPostings(books, year, counts, progress) &&
                        CalcVatReturn(books, year, result, progress) && result.counts.all == books.control.lastPosting,
                    "calculating the return");
        }};
    });
});

}  // namespace
}  // namespace bench
