#include "app/period/rules/audit_clear.h"
#include "bench/figure.h"
#include "bench/large_books.h"

namespace bench {
namespace {

// The invoices are all unpaid and await their VAT return, so every run has the whole audit trail to rewrite.
const Figure kClearGrowth("clear-growth", 12, [] {
    return steadyGrowth(100'000, 1'000'000, [](app::Books& books) {
        return Timed{[&books] {
            app::Progress progress;
            app::period::Remarks remarks;
            require(bool(app::period::ClearAuditTrail(books, support::day("01/07/26"), progress, remarks)), "clearing");
        }};
    });
});

}  // namespace
}  // namespace bench
