#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "bench/figure.h"
#include "bench/large_books.h"
#include "kit/post/post.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"

namespace bench {
namespace {

using app::DataFile;
using records::PostingRecord;

// Enough for the first and last actions to count for little, and few enough for many turns.
constexpr int kInvoices = 20'000;
// What the journal holds of an action of kPostingsToAnAction invoices, the old bytes and the new, about; and how many
// such actions make a run of the journal long enough to end.
constexpr int kJournalBatch = 150 * 1024;
constexpr int kActionsToARun = 7;

// A data file reached by the bare system calls.
class BareFile {
public:
    explicit BareFile(recfile::FileControlBlock& file)
        : descriptor_(open(file.path.c_str(), O_RDWR)), count_(RECCOUNT(file)), record_(file.recordLength, '\0') {}
    explicit BareFile(const std::string& path, int length)
        : descriptor_(open(path.c_str(), O_RDWR | O_CREAT, 0600)), count_(1), record_(length, '\0') {}
    BareFile(const BareFile&) = delete;
    BareFile& operator=(const BareFile&) = delete;
    ~BareFile() { close(descriptor_); }

    void read(int n) { require(pread(descriptor_, record_.data(), record_.size(), offset(n % count_)) > 0, "pread"); }
    void write(int n) { require(pwrite(descriptor_, record_.data(), record_.size(), offset(n)) > 0, "pwrite"); }
    void flush() { require(fdatasync(descriptor_) == 0, "fdatasync"); }
    int descriptor() const { return descriptor_; }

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

// Puts fresh books of that size in place of the ones held, removing those first.
support::TempCompany& freshBooks(std::unique_ptr<support::TempCompany>& company, BookSize size) {
    company.reset();
    company = std::make_unique<support::TempCompany>();
    fill(*company, size);
    return *company;
}

// Posts that many invoices into fresh books of no postings, made before each run.
Timed postingInto(int count) {
    const auto company = std::make_shared<std::unique_ptr<support::TempCompany>>();
    const auto fresh = [company] { freshBooks(*company, {kUsualCustomers, 0}); };
    return {[company, all = invoices(count, kUsualCustomers)] { post(**company, all); }, fresh};
}

// The reads and writes that posting an invoice cannot do without, and the flushes that an action of
// kPostingsToAnAction of them needs: the journal's, and the four files that an invoice changes once a run of
// kActionsToARun actions ends, with the journal's void. Like the posting, they write into fresh books made before each
// run, so that both sides find the disk alike.
Timed bareCalls() {
    struct Bare {
        std::optional<BareFile> control, postings, customerKeys, customers, nominalKeys, nominals, journal;
        std::unique_ptr<support::TempCompany> company;

        // The four files that an invoice changes are waited for at once, as posting waits for them.
        void flushTogether() {
            const int files[] = {postings->descriptor(), customers->descriptor(), nominals->descriptor(),
                                 control->descriptor()};
            require(platform::flushDescriptorsTogether(files) == 0, "fdatasync");
        }
    };
    const auto bare = std::make_shared<Bare>();
    const auto fresh = [bare] {
        for (auto* file : {&bare->control, &bare->postings, &bare->customerKeys, &bare->customers, &bare->nominalKeys,
                           &bare->nominals, &bare->journal})
            file->reset();
        app::Books& books = freshBooks(bare->company, {kUsualCustomers, kInvoices});
        bare->control.emplace(books[DataFile::Control]);
        bare->postings.emplace(books[DataFile::Postings]);
        bare->customerKeys.emplace(books[DataFile::SalesIndex]);
        bare->customers.emplace(books[DataFile::Sales]);
        bare->nominalKeys.emplace(books[DataFile::NominalIndex]);
        bare->nominals.emplace(books[DataFile::Nominal]);
        bare->journal.emplace(platform::joinPath(books.dataFolder(), "BARE.JNL"), kJournalBatch);
    };
    const auto calls = [bare] {
        for (int n = 0; n < kInvoices; ++n) {
            bare->customerKeys->search(n);
            bare->nominalKeys->search(n);
            bare->postings->write(kInvoices + n);
            bare->postings->amend(n);
            bare->postings->amend(n / 2);
            bare->customers->amend(n);
            for (int account = 0; account < 3; ++account) bare->nominals->amend(account);
            bare->control->amend(0);
            if (n % kPostingsToAnAction != kPostingsToAnAction - 1) continue;
            bare->journal->write(0);
            bare->journal->flush();
            if (n / kPostingsToAnAction % kActionsToARun != kActionsToARun - 1) continue;
            bare->flushTogether();
            bare->journal->write(0);
            bare->journal->flush();
        }
    };
    return {calls, fresh};
}

// Both make flushes, and the waits for them are the point, so the clock counts.
const Figure kPosting("posting", 2, [] { return steadyRatio(postingInto(kInvoices), bareCalls(), Clock::Run); });

// An invoice costs one flush, the journal's: its batch holds the new bytes whole beside the old, and must be on the
// disk before any file changes in place. The files it changes (the audit trail, the customer, the nominal accounts
// and the control record) are flushed together only when the run of actions that it joins ends, with the run's void,
// since play-back after a power cut puts the run's new bytes in place again. None would mean a finished action undone
// by a power cut. An invoice that ends a run costs six flushes, the four files' waited for together.
const Figure kPostingFlushes("posting-flushes", 1, [] {
    support::TempCompany company;
    fill(company, {kUsualCustomers, 0});
    int flushes = 0;
    platform::setFileCallWatch([&](const platform::FileCallDetail& call) {
        flushes += call.call == platform::FileCall::Flush;
        return true;
    });
    PostingRecord invoice = nthInvoice(0, kUsualCustomers);
    const bool posted = bool(post::TRANSACTIONPOST(company.files, company.company, company.control, invoice));
    platform::setFileCallWatch(nullptr);
    require(posted, "posting an invoice");
    return flushes;
});

// What posting writes and flushes, by the name of the file in the data folder.
struct FileCall {
    std::string name;
    platform::FileCall call;
    std::int64_t offset;
    std::int64_t length;
    bool resizes;
    bool together;  // a flush waited for at once with the one before
};

std::vector<FileCall> callsOf(app::Books& books, const std::function<void()>& work) {
    std::vector<FileCall> calls;
    platform::setFileCallWatch([&](const platform::FileCallDetail& call) {
        if (call.descriptor < 0 || (call.call != platform::FileCall::Write && call.call != platform::FileCall::Flush))
            return true;
        std::string path(4096, '\0');
        const auto length =
            readlink(("/proc/self/fd/" + std::to_string(call.descriptor)).c_str(), path.data(), path.size());
        path.resize(static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
        const bool inFolder = path.starts_with(books.dataFolder());
        calls.push_back({inFolder ? path.substr(books.dataFolder().size()) : path, call.call, call.offset, call.length,
                         call.resizes, call.together});
        return true;
    });
    work();
    platform::setFileCallWatch(nullptr);
    return calls;
}

// Makes the same writes and flushes with the bare system calls, on files of the same names in fresh books made
// before each run.
Timed replaying(std::vector<FileCall> recorded) {
    struct Replay {
        std::vector<FileCall> calls;
        std::unique_ptr<support::TempCompany> company;
        std::map<std::string, int> open;
        std::string bytes;

        void closeAll() {
            for (const auto& [name, file] : open) close(file);
            open.clear();
        }
        ~Replay() { closeAll(); }
    };
    const auto replay = std::make_shared<Replay>();
    replay->calls = std::move(recorded);
    for (const FileCall& call : replay->calls)
        replay->bytes.resize(std::max(replay->bytes.size(), static_cast<std::size_t>(call.length)));

    const auto fresh = [replay] {
        replay->closeAll();
        const std::string folder(freshBooks(replay->company, {kUsualCustomers, 0}).dataFolder());
        for (const FileCall& call : replay->calls) {
            if (replay->open.contains(call.name)) continue;
            const std::string path = call.name.starts_with('/') && !platform::fileExists(folder + call.name)
                                         ? call.name
                                         : folder + call.name;
            const int file = ::open(path.c_str(), platform::folderExists(path) ? O_RDONLY : O_RDWR | O_CREAT, 0600);
            require(file >= 0, "opening " + path);
            replay->open[call.name] = file;
        }
    };
    const auto calls = [replay] {
        std::vector<int> together;
        for (auto call = replay->calls.begin(); call != replay->calls.end(); ++call) {
            const int file = replay->open[call->name];
            if (call->call == platform::FileCall::Flush) {
                // Flushes that posting waited for at once are waited for so here too, by the same threads.
                together.push_back(file);
                if (std::next(call) != replay->calls.end() && std::next(call)->together) continue;
                require(platform::flushDescriptorsTogether(together) == 0, "fdatasync");
                together.clear();
            } else if (call->resizes) {
                require(ftruncate(file, call->offset) == 0, "ftruncate");
            } else {
                require(pwrite(file, replay->bytes.data(), static_cast<std::size_t>(call->length), call->offset) >= 0,
                        "pwrite");
            }
        }
    };
    return {calls, fresh};
}

// Both make the same flushes, whose waits are the point, so the clock counts. With one wait an action, posting's own
// work weighs as much as the replay: an action of kPostingsToAnAction invoices spends about 0.06 ms beginning, 0.27 ms
// posting them through its page memory and 0.15 ms encoding and summing its journal, beside about 0.6 ms of writes and
// the flush that both make. The limit guards that, with room for a slower machine.
const Figure kPostingFloor("posting-floor", 2.5, [] {
    constexpr int kFloorInvoices = kInvoices / 2;
    support::TempCompany recorded;
    fill(recorded, {kUsualCustomers, 0});
    std::vector<FileCall> calls = callsOf(recorded, [&] { trade(recorded, kFloorInvoices, kUsualCustomers); });
    return steadyRatio(postingInto(kFloorInvoices), replaying(std::move(calls)), Clock::Run);
});

// Posting flushes, so the clock counts. Both books grow by what each run posts, which is little beside them.
const Figure kPostingGrowth("posting-growth", 1.5, [] {
    return steadyGrowth(
        10'000, 1'000'000,
        [](support::TempCompany& company) {
            return Timed{[&company, all = invoices(2'000, kUsualCustomers)] { post(company, all); }};
        },
        Clock::Run);
});

}  // namespace
}  // namespace bench
