#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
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

constexpr int kInvoices = 100'000;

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

// The reads and writes that posting an invoice cannot do without, and the flushes that an action of
// kPostingsToAnAction of them needs: the journal, the four files that an invoice changes, and the journal's void.
double bareCalls(app::Books& books) {
    BareFile control(books[DataFile::Control]), postings(books[DataFile::Postings]);
    BareFile customerKeys(books[DataFile::SalesIndex]), customers(books[DataFile::Sales]);
    BareFile nominalKeys(books[DataFile::NominalIndex]), nominals(books[DataFile::Nominal]);
    constexpr int kJournalBatch = 64 * 1024;
    BareFile journal(platform::joinPath(books.dataFolder(), "BARE.JNL"), kJournalBatch);
    const auto calls = [&] {
        for (int n = 0; n < kInvoices; ++n) {
            customerKeys.search(n);
            nominalKeys.search(n);
            postings.write(kInvoices + n);
            postings.amend(n);
            postings.amend(n / 2);
            customers.amend(n);
            for (int account = 0; account < 3; ++account) nominals.amend(account);
            control.amend(0);
            if (n % kPostingsToAnAction != kPostingsToAnAction - 1) continue;
            journal.write(0);
            journal.flush();
            for (BareFile* file : {&postings, &customers, &nominals, &control}) file->flush();
            journal.write(0);
            journal.flush();
        }
    };
    return seconds(calls, 1);
}

const Figure kPosting("posting", 2, [] {
    double posting = HUGE_VAL, bare = HUGE_VAL;
    for (int turn = 0; turn < 3; ++turn) {
        support::TempCompany company;
        fill(company, {kUsualCustomers, 0});
        posting = std::min(posting, seconds([&] { trade(company, kInvoices, kUsualCustomers); }, 1));
        bare = std::min(bare, bareCalls(company));
    }
    return posting / bare;
});

// Every flush costs the disk a turn. An invoice costs one for the journal, one for each file it changes (the audit
// trail, the customer, the nominal accounts and the control record) and one for the void: six, since each of those
// files must be on the disk before the journal is voided, and the void before the action counts as done.
const Figure kPostingFlushes("posting-flushes", 4, [] {
    support::TempCompany company;
    fill(company, {kUsualCustomers, 0});
    int flushes = 0;
    platform::setFileCallWatch([&](const platform::FileCallDetail& call) {
        flushes += call.call == platform::FileCall::Flush;
        return true;
    });
    PostingRecord invoice = nthInvoice(0, kUsualCustomers);
    const bool posted = post::TRANSACTIONPOST(company.files, company.company, company.control, invoice) != 0;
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
                         call.resizes});
        return true;
    });
    work();
    platform::setFileCallWatch(nullptr);
    return calls;
}

// Makes the same writes and flushes with the bare system calls, on files of the same names.
double replay(app::Books& books, const std::vector<FileCall>& calls) {
    std::map<std::string, int> open;
    std::string bytes;
    for (const FileCall& call : calls) {
        if (open.contains(call.name)) continue;
        const std::string path = call.name.starts_with('/') && !platform::fileExists(books.dataFolder() + call.name)
                                     ? call.name
                                     : books.dataFolder() + call.name;
        open[call.name] = ::open(path.c_str(), platform::folderExists(path) ? O_RDONLY : O_RDWR | O_CREAT, 0600);
        require(open[call.name] >= 0, "opening " + path);
    }
    for (const FileCall& call : calls) bytes.resize(std::max(bytes.size(), static_cast<std::size_t>(call.length)));
    const double time = seconds(
        [&] {
            for (const FileCall& call : calls) {
                const int file = open[call.name];
                if (call.call == platform::FileCall::Flush)
                    require(fdatasync(file) == 0, "fdatasync");
                else if (call.resizes)
                    require(ftruncate(file, call.offset) == 0, "ftruncate");
                else
                    require(pwrite(file, bytes.data(), static_cast<std::size_t>(call.length), call.offset) >= 0,
                            "pwrite");
            }
        },
        1);
    for (const auto& [name, file] : open) close(file);
    return time;
}

const Figure kPostingFloor("posting-floor", 1.5, [] {
    constexpr int kFloorInvoices = kInvoices / 10;
    double posting = HUGE_VAL, bare = HUGE_VAL;
    for (int turn = 0; turn < 3; ++turn) {
        support::TempCompany timed, recorded, replayed;
        for (support::TempCompany* company : {&timed, &recorded, &replayed}) fill(*company, {kUsualCustomers, 0});
        posting = std::min(posting, seconds([&] { trade(timed, kFloorInvoices, kUsualCustomers); }, 1));
        const std::vector<FileCall> calls =
            callsOf(recorded, [&] { trade(recorded, kFloorInvoices, kUsualCustomers); });
        bare = std::min(bare, replay(replayed, calls));
    }
    return posting / bare;
});

const Figure kPostingGrowth("posting-growth", 1.5, [] {
    return growth(10'000, 1'000'000,
                  [](app::Books& books) { return seconds([&] { trade(books, 2'000, kUsualCustomers); }, 7); });
});

}  // namespace
}  // namespace bench
