#include "app/reports/rules/fixed/account_lists.h"
#include "app/reports/rules/fixed/audit_trail.h"
#include "bench/figure.h"
#include "bench/large_books.h"

namespace bench {
namespace {

double secondsToWrite(support::TempCompany& company, int runs,
                      const std::function<app::Outcome(const app::ReportJob&)>& write) {
    app::Progress unseen;
    const app::ReportJob job{company, company.home().path("report.TMP"), unseen};
    return seconds([&] { require(bool(write(job)), "writing a report"); }, runs);
}

// It reads the accounts' balances and no posting, so the size of the books should make no difference.
const Figure kTrialBalanceGrowth("trial-balance-growth", 1.2, [] {
    return growth(10'000, 1'000'000, [](support::TempCompany& company) {
        app::DebitsAndCredits totals;
        return secondsToWrite(company, 200, [&](const auto& job) { return WriteTrialBalanceReport(job, totals); });
    });
});

const Figure kAuditTrailGrowth("audit-trail-growth", 12, [] {
    return growth(100'000, 1'000'000, [](support::TempCompany& company) {
        return secondsToWrite(company, 3, [](const auto& job) { return app::WriteAuditTrailReport(job, {}); });
    });
});

}  // namespace
}  // namespace bench
