// Damaged data files, backups, imports, report definitions and the like, through the rules that read them.

#include "app/ledgers/rules/ageing.h"
#include "app/ledgers/rules/history.h"
#include "app/ledgers/rules/master_records.h"
#include "app/maintenance/rules/backup/backup.h"
#include "app/maintenance/rules/backup/restore.h"
#include "app/maintenance/rules/import/import.h"
#include "app/period/rules/asset_report.h"
#include "app/period/rules/consolidation.h"
#include "app/period/rules/correction.h"
#include "app/period/rules/month_end.h"
#include "app/period/rules/settlements.h"
#include "app/period/rules/year_end.h"
#include "app/reports/rules/fixed/account_lists.h"
#include "app/reports/rules/fixed/audit_trail.h"
#include "app/reports/rules/fixed/bank_statement.h"
#include "app/reports/rules/fixed/day_books.h"
#include "app/reports/rules/fixed/financial_statements.h"
#include "app/reports/rules/fixed/history_report.h"
#include "app/reports/rules/generator/run.h"
#include "app/reports/rules/vat/vat_return.h"
#include "app/shell/rules/interlock.h"
#include "dentry/cards/card_file.h"
#include "fuzz/driver.h"
#include "fuzz/samples.h"
#include "net/message.h"
#include "platform/base/byte_stream.h"

using namespace records;

namespace fuzz {
namespace {

using namespace app;
using namespace platform;
using support::contentsOf;
using support::hasContents;

// What the targets on a sample company share. The company is built once for each worker, so a
// target that damages its files has to reset them at the start of each case.
class CompanyTarget : public Target {
protected:
    Outcome runDefinition(const std::string& bytes) {
        // The definition is filed in the company under a fixed name and then run by that name;
        // each call replaces the one before. The report goes to the job's path.
        putFile(generator::definitionPath(books, "TRIED"), bytes);
        return generator::RunReportDefinition(books, {"TRIED", "Title", job.path}, progress);
    }

    std::string anyDefinition(Dice& dice) {
        const auto type = static_cast<ReportType>(dice.below(kReportTypeCount));
        // The report's path serves as scratch space here: a sound definition is written there and
        // read back as bytes. A later report may overwrite it.
        EXPECT_TRUE(writeDefinition(job.path, sampleDefinition(type, dice.below(100))));
        return readFile(job.path).value();
    }

    SampleCompany books;
    Progress progress;
    // Built from the books and the progress, so both must be declared before it.
    const ReportJob job{books, books.home().path("REPORT"), progress};
    // A fixed day, so that a case does not depend on when it is run.
    const DateNumber today = support::day("26/12/26");
};

// Whether a job succeeds on damaged books is not the question, so every outcome is dropped.
class DataFiles : public CompanyTarget {
    void tryCase(Dice& dice) override {
        using enum DataFile;
        // Undoes the damage and the changes of the case before, so that the outcome hangs on this
        // case's dice alone.
        books.reset();
        for (int files = 1 + dice.below(4); files > 0; --files) {
            const auto any = static_cast<DataFile>(dice.below(recfile::kStandardFileCount));
            // Three of the eight entries are any file and two are the postings, so the postings
            // are hit more often than the rest. The same file may come up twice and is then
            // damaged further.
            const std::string& path = books[dice.pick({any, any, any, Postings, Postings, Sales, Control, Setup})].path;
            putFile(path, dice.damaged(readFile(path).value()));
        }
        // Books that will not open are not read, but checking and fixing run either way, because
        // they are meant for damaged books.
        if (books.open(std::string(books.folder()))) {
            readEverything(dice);
            for (int jobs = 0; jobs < 3; ++jobs) (void)changeSomething(dice);
        }
        books.check();
        books.fix();
    }

    // Runs the reports and calculations over the damaged books. The reports share one output path,
    // so each replaces the one before, and only a crash or a hang counts.
    void readEverything(Dice& dice) {
        const LedgerType ledger = dice.pick({LedgerType::Customers, LedgerType::Suppliers, LedgerType::Nominal});
        DebitsAndCredits totals;
        vat::VatReturn vatReturn;
        (void)WriteBalancesReport(job, ledger, {});
        (void)WriteHistoryReport(job, ledger, {});
        (void)WriteTrialBalanceReport(job, totals);
        (void)WriteAuditTrailReport(job, {});
        (void)WriteDayBookReport(job, TransactionType::SI, {});
        (void)WriteBankStatementReport(job, {1, 2});
        (void)WriteFinancialStatement(job, static_cast<FinancialStatement>(dice.below(5)), kMonthsInYear);
        (void)period::writeAssetReport(books, job.path, progress);
        (void)vat::CalcVatReturn(books, {1, today}, vatReturn, progress);
        (void)ageAccounts(books, LedgerSide::Customer, std::vector{1, 2, 3, 4}, progress);
        (void)runDefinition(anyDefinition(dice));
    }

    Outcome changeSomething(Dice& dice) {
        using namespace period;
        const RecordNo number = 1 + dice.below(14);
        // A posting that cannot be read is replaced by an empty one, so that the change is still
        // tried.
        PostingRecord posting = books.posting(number).value_or(PostingRecord{});
        Remarks remarks;
        switch (dice.below(9)) {
            case 0: return closeMonth(books, {today, today, true, true, true, true}, progress, remarks);
            case 1: return closeYear(books, {today, true, true, 10}, job.path, progress, remarks);
            // The comma sets the amount first; the value returned is that of the correction.
            case 2: return posting.net = 1, PostCorrection(books, number, posting, today);
            case 3: return RefundInvoices(books, LedgerSide::Customer, {number}, today);
            case 4: return WriteOffAccount(books, LedgerSide::Customer, "ACME", today);
            case 5: return postContra(books, {1}, {5}, today);
            case 6: return deleteRecord(books, LedgerType::Customers, "BOLT");
            case 7: return medic::CompressDataFiles(books, progress);
            // Reached for 8, the last of the nine throws: the posting just read is entered once
            // more.
            default: return books.PostInYear(posting) ? done() : cancelled();
        }
    }
};

class Definitions : public CompanyTarget {
    // Only the definition is damaged. The books stay sound, so they need no reset.
    void tryCase(Dice& dice) override { (void)runDefinition(dice.damaged(anyDefinition(dice))); }
};

class Imports : public CompanyTarget {
    void tryCase(Dice& dice) override {
        books.reset();
        // One number picks both the sample and the kind it is imported as, so the samples must
        // stand in the order of ImportKind.
        const int kind = dice.below(kSampleImports.size());
        putFile(job.path, dice.damaged(kSampleImports[kind]));
        (void)importing::IMPORT(books, static_cast<importing::ImportKind>(kind), job.path);
        // The import may fail or succeed, but it must leave the books sound in either case.
        EXPECT_TRUE(booksAreSound(books, support::ControlAccounts::Ignored));
    }
};

// A restore writes nothing outside the company's folder, and nothing at all unless it succeeds.
class Backups : public Target {
public:
    // Prepares two sound volumes for the cases to damage: a compressed one made by the backup
    // itself, and an uncompressed one put together by hand.
    Backups() {
        putFile(company_ + "/MEMO/A.SLM", "A memo, a memo, and a memo.");
        putFile(company_ + "/TOLDATA/SALES.DTA", std::string(5000, ' ') + sampleBitmap(4));
        EXPECT_TRUE(backup::backUp({company_, volume_, "Company"}, drive_));
        compressed_ = readFile(volume_).value();

        ByteWriter out(uncompressed_);
        out.u16(20).u16(1).u16(100).zeros(10).zeroEndedText("C:\\");
        // The length in front of each entry counts 4 bytes of size, two numbers of 2, the name and
        // its closing zero, but not itself: "MEMO\A.SLM" has 10 characters, which makes 19. The
        // size of 5 is that of the text "bytes" that follows.
        for (const std::string_view name : {"MEMO\\A.SLM", "TOLDATA\\B.DTA"})
            out.u16(9 + name.size()).u32(5).u16(0x5A64).u16(0).zeroEndedText(name).bytes("bytes");
        out.u16(0xFFFF);
    }

private:
    void tryCase(Dice& dice) override {
        // An earlier case may have left restored files behind, so the folder is rebuilt with one
        // known file.
        removeTree(company_);
        putFile(company_ + "/TOLDATA/SALES.DTA", "as it was");
        putFile(volume_, dice.damaged(dice.oneIn(3) ? uncompressed_ : compressed_));
        // Taken after the damaged volume is written, so that the volume itself does not show up as
        // a change.
        const support::FolderContents before = contentsOf(home_.folder());

        // The damaged file decides which restore is used, not the sample it came from, since the
        // damage may alter what it looks like.
        const auto restore = backup::isUncompressedBackup(volume_) ? backup::RestoreUncompressed : backup::restore;
        // A successful restore may replace the company's folder, so the folder is put back before
        // the comparison, which then covers everything around it. After a failure the folder is
        // compared as the restore left it.
        if (restore(volume_, company_, drive_)) {
            removeTree(company_);
            putFile(company_ + "/TOLDATA/SALES.DTA", "as it was");
        }
        EXPECT_TRUE(hasContents(home_.folder(), before));
    }

    support::TempHome home_;
    // Derived from the home, as the volume's path is, so the home must be declared first.
    const std::string company_ = home_.path("books/company");
    const std::string volume_ = home_.path("KESTBACK.001");
    backup::VolumeSource drive_;
    std::string compressed_;
    std::string uncompressed_;
};

class HintCardsAndMessages : public Target {
    // Decodes damaged cards and a damaged message and drops the results. The lookup asks for
    // dialog 7, control 2, column 1, which the undamaged cards do contain.
    void tryCase(Dice& dice) override {
        const std::string cards = dentry::encodeHintCards(
            {{dentry::kToolbarCards, {{1, 0, "A button"}}}, {7, {{.text = "A dialog"}, {2, 1, "A column"}}}});
        (void)dentry::findHint(dentry::decodeHintCards(dice.damaged(cards)), 7, 2, 1);
        (void)net::decode(dice.damaged(net::encode({net::MessageType::Global, "ANN", "DESK", "Some data"})));
    }
};

// The message server's file of the holds that stations have on jobs, under requests of every kind.
class Interlocks : public CompanyTarget {
public:
    // Fills the queue with holds of two stations, asking for operation 20 twice from the same one,
    // and keeps the resulting file as the sound sample.
    Interlocks() {
        for (const int operation : {1, 9, 13, 20, 20, 38, 50}) (void)grant(request("DESK1", operation, "ACME"));
        (void)grant(request("DESK2", 20, "BOLT"));
        sound_ = readFile(books[DataFile::Queue].path).value();
    }

private:
    void tryCase(Dice& dice) override {
        constexpr int kOperations[] = {1, 7, 9, 13, 17, 18, 20, 22, 38, 39, 42, 43, 50};
        putFile(books[DataFile::Queue].path, dice.damaged(sound_));
        for (int requests = 1 + dice.below(6); requests > 0; --requests) {
            // One request in three gives a hold up instead of asking for it, by adding the release
            // flag to the operation.
            const int operation = dice.pick(kOperations) | (dice.oneIn(3) ? kReleaseInterlock : 0);
            const char* const station = dice.pick({"DESK1", "DESK2", "DESK3"});
            (void)grant(request(station, operation, dice.pick({"ACME", "BOLT"})), 1 + dice.below(3));
        }
    }

    static InterlockRecord request(const char* station, int operation, const char* key) {
        InterlockRecord request;
        request.logonName = "ANN";
        request.stationName = station;
        request.operation = static_cast<std::int16_t>(operation);
        request.key = key;
        return request;
    }

    bool grant(const InterlockRecord& request, int stations = 2) {
        // DESK3 counts as gone, so its requests and holds take the path of a station that is no
        // longer connected.
        const auto connected = [](std::string_view station) { return station != "DESK3"; };
        return GrantInterlock(books, request, {stations, 3, connected});
    }

    std::string sound_;
};

TEST(Fuzz, HintCardsAndMessages) {
    runCases<HintCardsAndMessages>(2000);
}

TEST(Fuzz, DataFiles) {
    // The count is only the default: FUZZ_CASES replaces it, and FUZZ_SECONDS sets it aside. It is
    // low here because each case runs many reports and jobs.
    runCases<DataFiles>(15);
}

TEST(Fuzz, Definitions) {
    runCases<Definitions>(60);
}

TEST(Fuzz, Imports) {
    runCases<Imports>(30);
}

TEST(Fuzz, Interlocks) {
    runCases<Interlocks>(200);
}

TEST(Fuzz, Backups) {
    runCases<Backups>(100);
}

}  // namespace
}  // namespace fuzz
