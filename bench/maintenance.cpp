/*
 * Four figures time maintenance on the smaller and the larger books: the data check, relinking,
 * importing and backing up. Three hand a timing function to growth, while the import is timed by
 * importSeconds, since it must start from books of no postings and fill them itself. Each also
 * requires that its work succeeded, so a failure can't pass for a quick run.
 */
#include "app/maintenance/rules/backup/backup.h"
#include "app/maintenance/rules/check/data_check.h"
#include "app/maintenance/rules/import/import.h"
#include "app/maintenance/rules/repair/repairs.h"
#include "bench/figure.h"
#include "bench/large_books.h"
#include "kit/recfile/replacement.h"
#include "kit/utils/dates.h"
#include "platform/base/text.h"

namespace bench {
namespace {

using namespace app;
using namespace records;

constexpr int kSmaller = 100'000;
constexpr int kLarger = 1'000'000;
// The larger books hold ten times the postings, so work in proportion to them gives a ratio of 10,
// and 12 leaves a fifth over.
constexpr double kLimit = 12;

bool hasFlags(Books& books) {
    medic::CheckProgress progress;
    medic::Findings findings;
    require(bool(RunDataCheck(books, progress, findings)), "checking");
    return findings.flags.any();
}

// Only the two link fields are cleared and the whole file is rewritten, so account, date and
// amounts stay as they were.
void cutEveryLink(Books& books) {
    auto postings = recfile::readAll<PostingRecord>(books[DataFile::Postings]).value();
    for (PostingRecord& posting : postings) posting.nextOfAccount = posting.nextOfNominal = 0;
    require(replaceAll(books[DataFile::Postings], postings), "cutting the links");
}

double importSeconds(int lines) {
    support::TempCompany company;
    fill(company, {kUsualCustomers, 0});
    const std::string path = company.home().path("invoices.csv");
    platform::ReplacementFile file(path);
    for (int n = 0; n < lines; ++n) {
        const PostingRecord invoice = nthInvoice(n, kUsualCustomers);
        file.append(platform::format("SI,%s,%s,0,%s,%d,Goods,%.2f,T1,%.2f\r\n", invoice.account.str().c_str(),
                                     invoice.nominal.str().c_str(), utils::DATENUMBERTOSTRING(invoice.date).c_str(), n,
                                     invoice.net.get(), invoice.tax.get()));
    }
    require(file.commit(), "writing the import file");

    // The result is dropped because the count below tells more: the books began empty, so 100,000
    // lines must leave lastPosting at 100,000.
    const double time = seconds([&] { (void)IMPORT(company, importing::ImportKind::Transactions, path); }, 1);
    require(company.control.lastPosting == lines, "importing");
    return time;
}

const Figure kCheckGrowth("check-growth", kLimit, [] {
    return growth(kSmaller, kLarger,
                  [](Books& books) { return seconds([&] { require(!hasFlags(books), "a clean check"); }); });
});

const Figure kRelinkGrowth("relink-growth", kLimit, [] {
    return growth(kSmaller, kLarger, [](Books& books) {
        medic::RepairUser user;
        medic::ProblemFlags accepted;
        accepted.set(medic::Flag::PostingLinksDamaged);
        // The links are cut again before a run, since a repair leaves the next one nothing to
        // mend.
        const double time = seconds([&] { RunRepairs(books, accepted, user); }, 3, [&] { cutEveryLink(books); });
        require(!hasFlags(books), "relinking");
        return time;
    });
});

const Figure kImportGrowth("import-growth", kLimit, [] {
    // The larger import is long enough to be steady by itself.
    const double before = importSeconds(kSmaller);
    const double larger = importSeconds(kLarger);
    // The smaller import runs on both sides of the larger and the quicker counts: 2 s and 2.5 s
    // around 20 s give 10, not 8.
    return larger / std::min(before, importSeconds(kSmaller));
});

const Figure kBackupGrowth("backup-growth", kLimit, [] {
    return growth(kSmaller, kLarger, [](support::TempCompany& company) {
        backup::VolumeSource drive;
        const backup::BackupRequest request{company.folder(), company.home().path("BENCH.001")};
        return seconds([&] { require(bool(backUp(request, drive)), "backing up"); });
    });
});

}  // namespace
}  // namespace bench
