// Every kind of action, cut off at each change to the disk in turn, by a kill or by a power cut: when the books are
// opened again, with no Data Medic, they are byte for byte as before the action or as after it.
//
// To add an action, add a row to kActions: what it needs in the books first, and the action itself.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "app/ledgers/rules/allocation/allocation_posting.h"
#include "app/ledgers/rules/bank/bank_postings.h"
#include "app/ledgers/rules/batch.h"
#include "app/ledgers/rules/master_records.h"
#include "app/ledgers/rules/monthly/prepayments.h"
#include "app/ledgers/rules/monthly/recurring.h"
#include "app/maintenance/patient.h"
#include "app/maintenance/rules/backup/backup.h"
#include "app/maintenance/rules/backup/restore.h"
#include "app/maintenance/rules/backup/staged_files.h"
#include "app/maintenance/rules/import/import.h"
#include "app/period/rules/audit_clear.h"
#include "app/period/rules/correction.h"
#include "app/period/rules/month_end.h"
#include "app/period/rules/settlements.h"
#include "app/period/rules/year_end.h"
#include "app/res/texts/books_in_use.h"
#include "app/shell/rules/companies.h"
#include "app/shell/rules/company_register.h"
#include "app/shell/rules/folders.h"
#include "kit/recfile/replacement.h"
#include "kit/recfile/rollback.h"
#include "scenarios/faults/processes.h"
#include "support/file_faults.h"

using namespace records;

namespace app {
namespace {

using namespace support;
using enum TransactionType;
using medic::Lines;
using medic::Patient;

// The day the books are checked on, so that nothing is dated after it.
const DateNumber kToday = day("26/12/26");

struct ActionKind {
    const char* name;
    std::function<void(Patient&)> prepare;  // before the state that the action starts from
    std::function<bool(Patient&)> act;
};

void PrintTo(const ActionKind& kind, std::ostream* out) {
    *out << kind.name;
}

bool receive(Patient& books, LedgerSide side, const char* account) {
    const PaymentHeading heading{side, account, "1200", kToday, "R1"};
    Allocation allocation{.items = outstandingItems(books, side, account).value()};
    return allocation.PayLineInFull(0) && PostReceiptAllocation(books, heading, allocation);
}

bool clearAuditTrail(Patient& books, bool withYearEnd) {
    Progress progress;
    period::Remarks remarks;
    if (withYearEnd)
        return bool(
            period::closeYear(books, {kToday, true, true, 10}, books.home().path("YEAR.TMP"), progress, remarks));
    return bool(period::ClearAuditTrail(books, day("01/06/26"), progress, remarks));
}

// Postings early in the year that a clear can take away.
void tradeInSpring(Patient& books) {
    books.enter({SI, "BOLT", "4002", 70, 0, "01/03/26"});
    for (int journal = 0; journal < 3; ++journal) books.journal("7100", "2109", 10, "02/03/26");
}

Batch journals() {
    Batch batch{.type = JD, .date = kToday, .reference = "J1"};
    batch.lines = {
        {.nominal = "7100", .net = 30}, {.nominal = "7200", .net = 12}, {.nominal = "1200", .net = 42, .credit = true}};
    return batch;
}

const std::string kVolume = "SAFE.001";
const std::string kUncompressedVolume = "KESTBACK.001";

std::string word(std::size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

// An older, uncompressed backup of every file in the company's folder, as one volume that names that folder.
void backUpUncompressed(const std::string& company, const std::string& volume) {
    const std::string folder = company + "\\";
    std::string stream = word(17 + folder.size()) + word(1) + word(100) + std::string(10, 'x') + folder + '\0';
    for (const auto& [name, bytes] : contentsOf(company)) {
        std::string path = name;
        std::ranges::replace(path, '/', '\\');
        stream += word(path.size() + 9) + word(bytes.size()) + word(bytes.size() >> 16) + word(0x5A64) + word(0) +
                  path + '\0' + bytes;
    }
    ASSERT_TRUE(platform::replaceFile(volume, stream + word(0xFFFF)));
}

// Books that have changed since they were backed up.
void backUpThenTrade(Patient& books, bool compressed) {
    backup::VolumeSource drive;
    if (compressed)
        ASSERT_TRUE(backup::backUp({books.folder(), books.home().path(kVolume)}, drive));
    else
        backUpUncompressed(std::string(books.folder()), books.home().path(kUncompressedVolume));
    books.addCustomer("LATER");
    books.enter({SI, "LATER", "4000", 500});
}

const ActionKind kActions[] = {
    {"CustomerReceipt", nullptr, [](Patient& books) { return receive(books, LedgerSide::Customer, "ACME"); }},
    {"SupplierPayment", nullptr, [](Patient& books) { return receive(books, LedgerSide::Supplier, "MILL"); }},
    {"Contra", nullptr, [](Patient& books) { return bool(period::postContra(books, {1}, {5}, kToday)); }},
    {"WriteOffAccount", nullptr,
     [](Patient& books) { return bool(period::WriteOffAccount(books, LedgerSide::Customer, "ACME", kToday)); }},
    {"WriteOffTransaction", nullptr,
     [](Patient& books) {
         Progress progress;
         return bool(period::WriteOffTransactions(books, LedgerSide::Customer, {2}, kToday, progress));
     }},
    {"Correction", nullptr,
     [](Patient& books) {
         PostingRecord edited = books.posting(1).value();
         edited.net = 90;
         edited.details = "Corrected";
         return bool(period::PostCorrection(books, 1, edited, kToday));
     }},
    {"BankTransfer", nullptr,
     [](Patient& books) {
         return bool(PostBankTransfer(books, {"1200", "1210", "T", "Transfer", kToday, 50}));
     }},
    {"YearEnd", nullptr,
     [](Patient& books) {
         Progress progress;
         period::Remarks remarks;
         return bool(
             period::closeYear(books, {kToday, false, true, 10}, books.home().path("YEAR.TMP"), progress, remarks));
     }},
    {"YearEndWithClear", tradeInSpring, [](Patient& books) { return clearAuditTrail(books, true); }},
    {"JournalBatch", nullptr,
     [](Patient& books) {
         Progress progress;
         return bool(postBatch(books, journals(), progress).outcome);
     }},
    {"InvoiceBatch", nullptr,
     [](Patient& books) {
         Progress progress;
         Batch invoice{.type = SI, .account = "ACME", .date = kToday};
         for (const char* nominal : {"4000", "4002"})
             invoice.lines.push_back({.nominal = nominal, .net = 100, .tax = 20, .taxCode = 1});
         return bool(postBatch(books, invoice, progress).outcome);
     }},
    {"Recurring",
     [](Patient& books) {
         ASSERT_TRUE(WriteRecurringFile(
             books, {},
             {{.type = BP, .nominal = Code("7100"), .bank = Code("1200"), .net = 9, .nextDate = day("01/12/26")},
              {.type = JD, .nominal = Code("7200"), .net = 5, .nextDate = day("01/12/26")},
              {.type = JC, .nominal = Code("2109"), .net = 5, .nextDate = day("01/12/26")}}));
     },
     [](Patient& books) { return PostDueRecurringEntries(books, kToday).empty(); }},
    {"Compress", [](Patient& books) { ASSERT_TRUE(deleteRecord(books, LedgerType::Customers, "BOLT")); },
     [](Patient& books) {
         Progress progress;
         return bool(medic::CompressDataFiles(books, progress));
     }},
    {"CompressNominal", [](Patient& books) { ASSERT_TRUE(deleteRecord(books, LedgerType::Nominal, "0011")); },
     [](Patient& books) {
         Progress progress;
         return bool(medic::CompressDataFiles(books, progress));
     }},
    {"Relink",
     [](Patient& books) {
         books.change<CustomerSupplierRecord>(DataFile::Sales, 3, [](auto& account) { account.firstPosting = 0; });
     },
     [](Patient& books) {
         medic::ProblemFlags relink;
         relink.set(medic::Flag::PostingLinksDamaged);
         medic::WillingUser user;
         medic::RunRepairs(books, relink, user);
         return user.errors.empty();
     }},
    {"RelinkAboveALastNumberTooLow",
     [](Patient& books) {
         books.change<ControlRecord>(DataFile::Control, 1, [](ControlRecord& control) { control.lastPosting = 10; });
         ASSERT_TRUE(books.loadControl());
     },
     [](Patient& books) {
         medic::ProblemFlags relink;
         relink.set(medic::Flag::PostingLinksDamaged);
         medic::WillingUser user;
         medic::RunRepairs(books, relink, user);
         return user.errors.empty() && books.control.lastPosting == 13;
     }},
    {"Import",
     [](Patient& books) {
         ASSERT_TRUE(platform::replaceFile(books.home().path("lines.csv"),
                                           "SI,ACME,4000,0,011226,I1,Goods,100,T1,20\nBP,,7100,0,021226,R1,Rent,50\n"
                                           "SA,ACME,,0,031226,P1,Cheque,30,T9,0\n"));
     },
     [](Patient& books) {
         const auto result =
             importing::IMPORT(books, importing::ImportKind::Transactions, books.home().path("lines.csv"));
         return result.report && result.complaint.empty();
     }},
    {"Clear", tradeInSpring, [](Patient& books) { return clearAuditTrail(books, false); }},
    {"SavePrepayments",
     [](Patient& books) {
         ASSERT_TRUE(replaceAll(
             books[DataFile::Prepayments],
             std::vector{PrepayAccrualRecord{
                 .details = Name("Rent"), .nominal = Code("7100"), .value = 1200, .months = 12, .monthsPosted = 3}}));
     },
     [](Patient& books) {
         const auto opened = *recfile::readAll<PrepayAccrualRecord>(books[DataFile::Prepayments]);
         PrepayAccrualRecord insurance = opened.front();
         insurance.details = Name("Insurance");
         insurance.monthsPosted = 0;
         return bool(savePrepayments(books, DataFile::Prepayments, opened, {opened.front(), insurance}));
     }},
    {"Restore", [](Patient& books) { backUpThenTrade(books, true); },
     [](Patient& books) {
         backup::VolumeSource drive;
         return bool(backup::restore(books.home().path(kVolume), books.folder(), drive));
     }},
    {"RestoreUncompressed", [](Patient& books) { backUpThenTrade(books, false); },
     [](Patient& books) {
         backup::VolumeSource drive;
         return bool(backup::RestoreUncompressed(books.home().path(kUncompressedVolume), books.folder(), drive));
     }},
};

// How the action is cut off.
enum class Cut { Kill, PowerCut };

// At a power cut, what was written since the file's last flush may not be on the disk. This puts back, in the program
// that is about to die, what each write and change of length did away with since then.
class UnflushedWrites {
public:
    bool watch(const platform::FileCallDetail& call) {
        const bool flushes = call.call == platform::FileCall::Flush;
        if (call.descriptor < 0 || (!flushes && call.call != platform::FileCall::Write)) return true;
        struct stat status {};
        if (fstat(call.descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return true;
        Changes& file = files_[{status.st_dev, status.st_ino}];
        if (flushes) return file.undo.clear(), true;
        // A file of its own, so as to share no lock with the program's.
        const std::string path = "/proc/self/fd/" + std::to_string(call.descriptor);
        if (file.descriptor < 0) file.descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);

        const std::int64_t from = call.offset;
        const std::int64_t to =
            call.resizes ? status.st_size : std::min<std::int64_t>(call.offset + call.length, status.st_size);
        Undo undo{.offset = from, .sizeBefore = status.st_size, .resizes = call.resizes};
        if (to > from) {
            undo.bytes.resize(static_cast<std::size_t>(to - from));
            if (pread(file.descriptor, undo.bytes.data(), undo.bytes.size(), from) != std::ssize(undo.bytes))
                undo.bytes.clear();
        }
        file.undo.push_back(std::move(undo));
        return true;
    }

    void dropAll() {
        for (auto& [identity, file] : files_) {
            for (auto undo = file.undo.rbegin(); undo != file.undo.rend(); ++undo) {
                if (undo->resizes) (void)!ftruncate(file.descriptor, undo->sizeBefore);
                (void)!pwrite(file.descriptor, undo->bytes.data(), undo->bytes.size(), undo->offset);
                if (!undo->resizes) (void)!ftruncate(file.descriptor, undo->sizeBefore);
            }
        }
    }

private:
    struct Undo {
        std::int64_t offset;
        std::int64_t sizeBefore;
        bool resizes;
        std::string bytes;
    };
    struct Changes {
        int descriptor = -1;
        std::vector<Undo> undo;
    };
    std::map<std::pair<dev_t, ino_t>, Changes> files_;
};

// A new name, a removal and a rename are on the disk only once their folder is flushed, so a power cut may undo any
// made since. This undoes all of them, last first, in the program that is about to die: a file that a rename or a
// removal did away with is kept meanwhile under a second name in a folder of its own.
class UnflushedNames {
public:
    explicit UnflushedNames(std::string keep) : keep_(std::move(keep)) {
        std::filesystem::remove_all(keep_);
        std::filesystem::create_directories(keep_);
    }

    void watch(const platform::FileCallDetail& call) {
        using enum platform::FileCall;
        if (call.call == Flush) return forgetFlushed(call.descriptor);
        if (call.path.empty()) return;
        if (call.call == Open && !std::filesystem::exists(call.path)) {
            changes_.push_back({.kind = Change::Made, .path = std::string(call.path), .folder = folderOf(call.path)});
        } else if (call.call == Remove && isFile(call.path)) {
            changes_.push_back({.kind = Change::Removed,
                                .path = std::string(call.path),
                                .kept = keepAside(call.path),
                                .folder = folderOf(call.path)});
        } else if (call.call == Rename && isFile(call.path)) {
            changes_.push_back({.kind = call.links ? Change::Linked : Change::Renamed,
                                .path = std::string(call.path),
                                .target = std::string(call.target),
                                .kept = isFile(call.target) ? keepAside(call.target) : "",
                                .folder = folderOf(call.target)});
        }
    }

    void dropAll() {
        for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
            std::error_code ignored;
            if (change->kind == Change::Renamed) std::filesystem::rename(change->target, change->path, ignored);
            if (change->kind == Change::Linked) std::filesystem::remove(change->target, ignored);
            if (change->kind == Change::Made) std::filesystem::remove(change->path, ignored);
            const std::string& putBack = change->kind == Change::Removed ? change->path : change->target;
            if (!change->kept.empty()) std::filesystem::create_hard_link(change->kept, putBack, ignored);
        }
    }

private:
    struct Change {
        enum Kind { Made, Removed, Renamed, Linked } kind;
        std::string path;
        std::string target;  // of a rename
        std::string kept;    // the second name of the file it did away with, if any
        std::pair<dev_t, ino_t> folder;
    };

    static bool isFile(std::string_view path) { return std::filesystem::is_regular_file(path); }

    static std::pair<dev_t, ino_t> identity(const struct stat& status) { return {status.st_dev, status.st_ino}; }

    static std::pair<dev_t, ino_t> folderOf(std::string_view path) {
        struct stat status {};
        const std::string folder = std::filesystem::absolute(path).parent_path();
        return stat(folder.c_str(), &status) == 0 ? identity(status) : std::pair<dev_t, ino_t>{};
    }

    std::string keepAside(std::string_view path) {
        std::string kept = keep_ + "/" + std::to_string(++keptAside_);
        std::error_code ignored;
        std::filesystem::create_hard_link(path, kept, ignored);
        return kept;
    }

    void forgetFlushed(int descriptor) {
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode)) return;
        std::erase_if(changes_, [&](const Change& change) { return change.folder == identity(status); });
    }

    std::string keep_;
    int keptAside_ = 0;
    std::vector<Change> changes_;
};

// Runs the action in a program of its own that dies at the nth change to the disk, or at its nth flush as the power
// fails. False when the action got to its end first; after a power cut the power then fails at once, so what the
// action did must be on the disk by the time it ends.
bool cutOff(Cut cut, int nth, const std::function<bool()>& act, const std::string& keepAside) {
    if (cut == Cut::Kill) return killedAtChange(nth, act);
    const Process::End end = Process([&] {
                                 UnflushedWrites unflushed;
                                 UnflushedNames names(keepAside);
                                 platform::setFileCallWatch([&](const platform::FileCallDetail& call) {
                                     if (call.call == platform::FileCall::Flush && --nth == 0) {
                                         unflushed.dropAll();
                                         names.dropAll();
                                         raise(SIGKILL);
                                     }
                                     names.watch(call);
                                     return unflushed.watch(call);
                                 });
                                 const bool done = act();
                                 unflushed.dropAll();
                                 names.dropAll();
                                 return done;
                             }).wait();
    EXPECT_NE(end, Process::End::Failed);
    return end == Process::End::Killed;
}

// Where the books lie: an action on a folder shared over a network has its files flushed before it is done.
enum class Disk { ThisMachine, Shared };

class Durability : public testing::TestWithParam<std::tuple<ActionKind, Cut, Disk>> {
protected:
    Durability() {
        platform::treatEveryFolderAsShared(std::get<2>(GetParam()) == Disk::Shared);
        books.trade();
        if (action().prepare) action().prepare(books);
    }
    ~Durability() override { platform::treatEveryFolderAsShared(false); }

    const ActionKind& action() const { return std::get<0>(GetParam()); }

    void restart() { ASSERT_TRUE(books.open(std::string(books.folder()))); }

    // The books, without the reports that an action such as an import writes beside them: a report is written once
    // the books stand, or left unfinished when the program dies, and is no part of them.
    FolderContents booksNow() {
        const std::string reports = companyFolder(books.folder(), FolderKind::Reports);
        std::filesystem::remove_all(reports);
        std::filesystem::create_directory(reports);
        return contentsOf(books.folder());
    }

    Patient books;
};

TEST_P(Durability, LeavesTheBooksAsBeforeOrAsAfter) {
    const Cut cut = std::get<1>(GetParam());
    // What Data Medic says of the books before and after, where the action itself leaves something to remark.
    const FolderContents before = booksNow();
    const Lines remarksBefore = books.check();
    ASSERT_TRUE(action().act(books));
    const FolderContents after = booksNow();
    const Lines remarksAfter = books.check();
    ASSERT_TRUE(before != after);

    int points = 1;
    for (bool killed = true; killed && !HasFailure(); ++points) {
        restoreContents(books.folder(), before);
        // The program to be cut off is another copy: this one does not keep the books open meanwhile.
        books.letGo();
        killed = cutOff(
            cut, points, [&] { return action().act(books); }, books.home().path("kept aside"));
        SCOPED_TRACE(std::string(cut == Cut::Kill ? "killed" : "power cut") + " at " + std::to_string(points));
        restart();
        (void)booksNow();
        const bool old = hasContents(books.folder(), before), complete = hasContents(books.folder(), after);
        EXPECT_TRUE(killed ? old || complete : complete) << hasContents(books.folder(), before).message();
        EXPECT_EQ(books.check(), old ? remarksBefore : remarksAfter);
    }
    EXPECT_GT(points, 2);
}

// An action's void need not wait for the disk, since play-back tells a finished action by its new bytes. A change
// outside any action, made after it to a file it changed, must then not be undone with it when the power fails after
// both and before that void reached the disk.
TEST(PowerCutAfterAnAction, KeepsAChangeMadeOutsideAnyActionAfterIt) {
    Patient books;
    books.trade();
    const auto act = [&] {
        if (!receive(books, LedgerSide::Customer, "ACME")) return false;
        recfile::FileControlBlock& postings = books[DataFile::Postings];
        PostingRecord first = books.posting(1).value();
        first.details = Name("Changed outside an action");
        return recfile::WRITEREC(postings, 1, first) && recfile::flushFile(postings);
    };
    const FolderContents before = contentsOf(books.folder());
    ASSERT_TRUE(act());
    const FolderContents after = contentsOf(books.folder());
    restoreContents(books.folder(), before);
    books.letGo();
    constexpr int kNoCutMeanwhile = 1000;
    EXPECT_FALSE(cutOff(Cut::PowerCut, kNoCutMeanwhile, act, books.home().path("kept aside")));
    ASSERT_TRUE(books.open(std::string(books.folder())));
    EXPECT_TRUE(hasContents(books.folder(), after));
}

std::string nameOf(const testing::TestParamInfo<Durability::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == Cut::Kill ? "Killed" : "PowerCut");
}

INSTANTIATE_TEST_SUITE_P(EveryAction, Durability,
                         testing::Combine(testing::ValuesIn(kActions), testing::Values(Cut::Kill, Cut::PowerCut),
                                          testing::Values(Disk::ThisMachine)),
                         nameOf);

// The actions that change only what they hold back, whose commit differs on a shared folder.
std::vector<ActionKind> actionsNamed(std::initializer_list<std::string_view> names) {
    std::vector<ActionKind> named;
    for (const ActionKind& kind : kActions)
        if (std::ranges::find(names, kind.name) != names.end()) named.push_back(kind);
    return named;
}

INSTANTIATE_TEST_SUITE_P(OnASharedFolder, Durability,
                         testing::Combine(testing::ValuesIn(actionsNamed({"CustomerReceipt", "InvoiceBatch",
                                                                          "BankTransfer", "Recurring"})),
                                          testing::Values(Cut::PowerCut), testing::Values(Disk::Shared)),
                         nameOf);

// A restore cut off after it put a file in place beside the books is undone when they are next opened, and the name
// it put back there is on the disk before the journal is voided: the power failing once play-back is over leaves the
// file as it was before the restore, not the restored one beside the books as they were.
TEST(PlayBack, PutsEveryFolderWhoseNamesItChangedOnTheDisk) {
    TempCompany company;
    const std::string layout = platform::joinPath(companyFolder(company.folder(), FolderKind::Letter), "MINE.LYT");
    ASSERT_TRUE(platform::replaceFile(layout, "before"));
    company.letGo();
    EXPECT_EQ(
        Process([&] {
            recfile::Action action(company.files);
            backup::StagedFiles staged;
            staged.joinAction(company.dataFolder());
            if (!action || !staged.begin(layout) || !staged.write(0, "restored") || !staged.finish() || staged.commit())
                return false;
            raise(SIGKILL);
            return true;
        }).wait(),
        Process::End::Killed);
    ASSERT_EQ(platform::readFile(layout), "restored");

    EXPECT_EQ(Process([&] {
                  UnflushedNames names(company.home().path("kept aside"));
                  platform::setFileCallWatch([&](const platform::FileCallDetail& call) {
                      names.watch(call);
                      return true;
                  });
                  const bool undone = recfile::recoverBooks(company.dataFolder()) == recfile::PlayBack::Undone;
                  names.dropAll();
                  raise(SIGKILL);
                  return undone;
              }).wait(),
              Process::End::Killed);
    EXPECT_EQ(platform::readFile(layout), "before");
}

// Deleting a company, cut off at each change and at each flush, leaves its books whole and listed, or gone; deleting
// it again then leaves nothing of it.
TEST(DeletingACompany, LeavesItsBooksWholeOrGone) {
    TempHome home;
    const std::string elsewhere = home.path("elsewhere");
    for (const Cut cut : {Cut::Kill, Cut::PowerCut}) {
        int points = 1;
        for (bool killed = true; killed && !testing::Test::HasFailure(); ++points) {
            SCOPED_TRACE(std::string(cut == Cut::Kill ? "killed" : "power cut") + " at " + std::to_string(points));
            std::filesystem::remove_all(elsewhere);
            FolderContents before;
            {
                TempCompany company("elsewhere");
                company.addCustomer("ACME");
                company.enter({SI, "ACME", "4000", 100, 20});
                ASSERT_TRUE(CompanyRegister().add(company.folder()));
                before = contentsOf(elsewhere);
            }
            killed = cutOff(
                cut, points, [&] { return bool(DeleteCompany(elsewhere)); }, home.path("kept aside"));
            if (platform::fileExists(setupFileOf(elsewhere))) {
                EXPECT_TRUE(hasContents(elsewhere, before));
                EXPECT_TRUE(CompanyRegister().lists(elsewhere));
            } else {
                EXPECT_FALSE(platform::folderExists(companyFolder(elsewhere, FolderKind::Data)));
            }
            ASSERT_TRUE(DeleteCompany(elsewhere));
            EXPECT_TRUE(!std::filesystem::exists(elsewhere) || contentsOf(elsewhere).empty());
            EXPECT_FALSE(CompanyRegister().lists(elsewhere));
        }
        EXPECT_GT(points, 3);
    }
}

// Actions that put nothing in place before their commit follow one another in the journal as one run, whose files
// are flushed only once it ends, here by an action of another kind. Cut off anywhere along the way, the books are as
// after the last action that finished, or the one under way.
TEST(ARunOfActions, LeavesTheBooksAsAfterTheLastThatFinished) {
    Patient books;
    books.trade();
    ASSERT_TRUE(deleteRecord(books, LedgerType::Customers, "BOLT"));
    Progress progress;
    const std::vector<std::function<bool()>> actions = {
        [&] { return receive(books, LedgerSide::Customer, "ACME"); },
        [&] { return bool(postBatch(books, journals(), progress).outcome); },
        [&] { return receive(books, LedgerSide::Supplier, "MILL"); },
        [&] { return bool(medic::CompressDataFiles(books, progress)); },
        [&] {
            return bool(PostBankTransfer(books, {"1200", "1210", "T", "Transfer", kToday, 50}));
        },
    };
    std::vector<FolderContents> states = {contentsOf(books.folder())};
    for (const auto& act : actions) {
        ASSERT_TRUE(act());
        states.push_back(contentsOf(books.folder()));
    }

    for (const Cut cut : {Cut::Kill, Cut::PowerCut}) {
        bool killed = true;
        for (int points = 1; killed && !HasFailure(); ++points) {
            SCOPED_TRACE(std::string(cut == Cut::Kill ? "killed" : "power cut") + " at " + std::to_string(points));
            restoreContents(books.folder(), states.front());
            books.letGo();
            // The program cut off tells of each action it finished, by a byte down a pipe.
            int finished[2];
            ASSERT_EQ(pipe2(finished, O_NONBLOCK), 0);
            const auto all = [&] {
                for (const auto& act : actions)
                    if (!act() || write(finished[1], "", 1) != 1) return false;
                return true;
            };
            killed = cutOff(cut, points, all, books.home().path("kept aside"));
            char told[8];
            const auto count = std::max<ssize_t>(read(finished[0], told, sizeof told), 0);
            close(finished[0]);
            close(finished[1]);
            ASSERT_TRUE(books.open(std::string(books.folder())));
            const auto state = std::ranges::find(states, contentsOf(books.folder()));
            ASSERT_NE(state, states.end());
            const auto reached = state - states.begin();
            EXPECT_TRUE(reached == count || (killed && reached == count + 1)) << reached << " after " << count;
        }
        EXPECT_TRUE(!killed);
    }
}

// An action that fails after it sealed its batch after another's in the run leaves nothing of itself for play-back to
// put in place, whichever file call fails: another copy that opens the books finds them as after the first.
TEST(ARunOfActions, KeepsNothingOfAnActionThatFailedInIt) {
    Patient books;
    books.trade();
    const FolderContents before = contentsOf(books.folder());
    int failures = 0;
    for (bool reached = true; reached && !HasFailure(); ++failures) {
        SCOPED_TRACE("file call " + std::to_string(failures + 1));
        restoreContents(books.folder(), before);
        ASSERT_TRUE(books.open(std::string(books.folder())));
        ASSERT_TRUE(receive(books, LedgerSide::Customer, "ACME"));
        const FolderContents afterFirst = contentsOf(books.folder());
        bool failed = false;
        {
            const FailingFileCall failing(failures + 1);
            failed = !PostBankTransfer(books, {"1200", "1210", "T", "Transfer", kToday, 50});
            reached = failing.happened();
        }
        const FolderContents left = contentsOf(books.folder());
        if (failed) {
            EXPECT_TRUE(left == afterFirst);
        }
        // Another copy, as if this one had died with the run unflushed.
        const Process::End end =
            Process([&] { return recfile::recoverBooks(books.dataFolder()) == recfile::PlayBack::Finished; }).wait();
        EXPECT_EQ(end, Process::End::Succeeded);
        EXPECT_TRUE(contentsOf(books.folder()) == left);
    }
    EXPECT_GT(failures, 10);
}

// While one copy is in the middle of an action, another that tries one waits a moment, then says the books are busy,
// and has changed nothing; once the first is done, the second can post.
TEST(TwoCopies, TheSecondIsToldTheBooksAreBusy) {
    TempCompany company;
    company.addCustomer("ACME");
    Batch invoice{.type = SI, .account = "ACME", .date = kToday};
    invoice.lines.push_back({.nominal = "4000", .net = 10, .tax = 2, .taxCode = 1});
    const auto postInAnotherCopy = [&](Msg expected) {
        return Process([&] {
                   Books other;
                   Progress progress;
                   return other.open(company.folder()) &&
                          postBatch(other, invoice, progress).outcome.message == expected;
               }).wait() == Process::End::Succeeded;
    };

    for (int time = 0; time < 3; ++time) {
        {
            recfile::Action busy(company.files);
            ASSERT_TRUE(busy);
            company.journal("7100", "1200", 1);
            const FolderContents during = contentsOf(company.folder());
            EXPECT_TRUE(postInAnotherCopy(msg::BooksBusy));
            EXPECT_TRUE(hasContents(company.folder(), during));
            ASSERT_TRUE(busy.commit());
        }
        EXPECT_TRUE(postInAnotherCopy(Msg{}));
    }
    ASSERT_TRUE(company.open(company.folder()));
    EXPECT_EQ(company.customerPence("ACME"), 3 * 1200);
    EXPECT_EQ(company.nominalPence("7100"), 3 * 100);
    EXPECT_TRUE(booksAreSound(company));
}

// Work that needs the books to itself is refused, says why, and changes nothing while another copy has them open; and
// a copy cannot open them while another has them to itself.
TEST(TwoCopies, WorkThatNeedsTheBooksToItselfWaitsForTheOtherToClose) {
    Patient company;
    company.trade();
    backUpThenTrade(company, true);
    backUpUncompressed(std::string(company.folder()), company.home().path(kUncompressedVolume));
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    char signal = 0;
    const auto monthEnd = [&] {
        Progress progress;
        period::Remarks remarks;
        return period::closeMonth(company, {.today = kToday}, progress, remarks);
    };
    backup::VolumeSource drive;
    const std::pair<Msg, std::function<Outcome()>> work[] = {
        {msg::MonthEndAlone, monthEnd},
        {msg::RestoringAlone, [&] { return backup::restore(company.home().path(kVolume), company.folder(), drive); }},
        {msg::RestoringAlone,
         [&] {
             return backup::RestoreUncompressed(company.home().path(kUncompressedVolume), company.folder(), drive);
         }},
        {msg::DeletingAlone, [&] { return DeleteCompany(company.folder()); }},
    };

    company.letGo();
    const Process other([&] {
        Books books;
        const bool opened = books.open(company.folder());
        return write(toParent[1], &signal, 1) == 1 && read(toChild[0], &signal, 1) == 1 && opened;
    });
    ASSERT_EQ(read(toParent[0], &signal, 1), 1);
    ASSERT_TRUE(company.open(company.folder()));
    const FolderContents before = contentsOf(company.home().folder());
    for (const auto& [alone, act] : work) {
        SCOPED_TRACE(alone.text);
        const Outcome refused = act();
        EXPECT_EQ(refused.message, alone);
        EXPECT_EQ(refused.detail, msg::CloseOtherCopies.text);
        EXPECT_TRUE(hasContents(company.home().folder(), before));
    }
    ASSERT_EQ(write(toChild[1], &signal, 1), 1);
    EXPECT_EQ(other.wait(), Process::End::Succeeded);
    EXPECT_TRUE(monthEnd());

    {
        const recfile::BooksToItself alone(company.dataFolder());
        ASSERT_TRUE(alone);
        EXPECT_EQ(Process([&] {
                      Books books;
                      return !books.open(company.folder()) && books.heldElsewhere();
                  }).wait(),
                  Process::End::Succeeded);
    }
    for (const int end : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(end);
}

}  // namespace
}  // namespace app
