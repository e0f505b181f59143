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
constexpr double kLimit = 12;
constexpr double kBackupLimit = 11;  // a backup does the same for every byte of the books

bool hasFlags(Books& books) {
    medic::CheckProgress progress;
    medic::Findings findings;
    require(bool(RunDataCheck(books, progress, findings)), "checking");
    return findings.flags.any();
}

void cutEveryLink(Books& books) {
    auto postings = recfile::readAll<PostingRecord>(books[DataFile::Postings]).value();
    for (PostingRecord& posting : postings) posting.nextOfAccount = posting.nextOfNominal = 0;
    require(replaceAll(books[DataFile::Postings], postings), "cutting the links");
}

// Imports that many invoices into books of no postings, new for each run.
Timed importing(const support::TempHome& home, int lines) {
    const std::string path = home.path(platform::format("invoices-%d.csv", lines));
    platform::ReplacementFile file(path);
    for (int n = 0; n < lines; ++n) {
        const PostingRecord invoice = nthInvoice(n, kUsualCustomers);
        file.append(platform::format("SI,%s,%s,0,%s,%d,Goods,%.2f,T1,%.2f\r\n", invoice.account.str().c_str(),
                                     invoice.nominal.str().c_str(), utils::DATENUMBERTOSTRING(invoice.date).c_str(), n,
                                     invoice.net.get(), invoice.tax.get()));
    }
    require(file.commit(), "writing the import file");

    const auto company = std::make_shared<std::unique_ptr<support::TempCompany>>();
    const auto import = [company, path, lines] {
        (void)IMPORT(**company, importing::ImportKind::Transactions, path);
        require((*company)->control.lastPosting == lines, "importing");
    };
    const auto freshBooks = [company, lines] {
        company->reset();
        *company = std::make_unique<support::TempCompany>("import-" + std::to_string(lines));
        fill(**company, {kUsualCustomers, 0});
    };
    return {import, freshBooks};
}

const Figure kCheckGrowth("check-growth", kLimit, [] {
    return steadyGrowth(kSmaller, kLarger,
                        [](Books& books) { return Timed{[&books] { require(!hasFlags(books), "a clean check"); }}; });
});

const Figure kRelinkGrowth("relink-growth", kLimit, [] {
    return steadyGrowth(kSmaller, kLarger, [](Books& books) {
        const auto relink = [&books] {
            medic::RepairUser user;
            medic::ProblemFlags accepted;
            accepted.set(medic::Flag::PostingLinksDamaged);
            RunRepairs(books, accepted, user);
        };
        cutEveryLink(books);
        relink();
        require(!hasFlags(books), "relinking");
        return Timed{relink, [&books] { cutEveryLink(books); }};
    });
});

const Figure kImportGrowth("import-growth", kLimit, [] {
    const support::TempHome home;  // keeps the import files while the books come and go
    return steadyRatio(importing(home, kLarger), importing(home, kSmaller));
});

const Figure kBackupGrowth("backup-growth", kBackupLimit, [] {
    return steadyGrowth(kSmaller, kLarger, [](support::TempCompany& company) {
        const backup::BackupRequest request{company.folder(), company.home().path("BENCH.001")};
        return Timed{[request] {
            backup::VolumeSource drive;
            require(bool(backUp(request, drive)), "backing up");
        }};
    });
});

}  // namespace
}  // namespace bench
