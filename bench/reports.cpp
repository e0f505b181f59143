/*
 * Two reports are timed on smaller and larger books, each written to a temporary file in the
 * company's home. The figures differ only in the report they pass to writing and in the growth
 * they allow.
 */
#include "app/reports/rules/fixed/account_lists.h"
#include "app/reports/rules/fixed/audit_trail.h"
#include "bench/figure.h"
#include "bench/large_books.h"

namespace bench {
namespace {

using Writer = std::function<app::Outcome(const app::ReportJob&)>;

// The company is held by reference and must outlive the Timed, while the writer is copied in.
Timed writing(support::TempCompany& company, const Writer& write) {
    return {[&company, write] {
        app::Progress unseen;
        const app::ReportJob job{company, company.home().path("report.TMP"), unseen};
        require(bool(write(job)), "writing a report");
    }};
}

// It reads the accounts' balances and no posting, so the size of the books should make no difference.
const Figure kTrialBalanceGrowth("trial-balance-growth", 1.2, [] {
    return steadyGrowth(10'000, 1'000'000, [](support::TempCompany& company) {
        return writing(company, [](const app::ReportJob& job) {
            app::DebitsAndCredits totals;
            return WriteTrialBalanceReport(job, totals);
        });
    });
});

// Ten times the postings may take twelve times as long, as this report goes through them.
const Figure kAuditTrailGrowth("audit-trail-growth", 12, [] {
    return steadyGrowth(100'000, 1'000'000, [](support::TempCompany& company) {
        return writing(company, [](const app::ReportJob& job) { return app::WriteAuditTrailReport(job, {}); });
    });
});

}  // namespace
}  // namespace bench
