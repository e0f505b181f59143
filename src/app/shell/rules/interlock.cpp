#include "app/shell/rules/interlock.h"

#include <algorithm>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

// What the numbers stand for is up to the stations that ask.
constexpr int kExclusiveJobs[] = {1, 2, 3, 8, 14, 15, 16, 35, 37};
constexpr int kJobsPerKey[] = {20, 22, 23, 24};
constexpr int kPurge = 7;
// Any other job of this range conflicts with itself, and with its partners.
constexpr int kFirstSingleJob = 9;
constexpr int kLastSingleJob = 42;
constexpr std::pair<int, int> kPartners[] = {{13, 17}, {17, 38}, {18, 39}, {19, 40}};

constexpr RecordNo kFirstHold = 2;
constexpr InterlockRecord kFreeRecord{.state = InterlockState::Free};

template <class Table, class Value>
bool has(const Table& table, Value value) {
    return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

int operationOf(const InterlockRecord& record) {
    return static_cast<std::uint16_t>(record.operation.get()) & ~kReleaseInterlock;
}

bool sameStation(const InterlockRecord& one, const InterlockRecord& other) {
    return platform::equalIgnoringCase(one.stationName, other.stationName);
}

// The interlock file, as it was when the request came.
class Holds {
public:
    Holds(recfile::FileControlBlock& file, std::vector<InterlockRecord> records)
        : file_(file), records_(std::move(records)) {}

    std::vector<RecordNo> where(const std::function<bool(const InterlockRecord&)>& matches) const {
        std::vector<RecordNo> found;
        for (RecordNo number = kFirstHold; number <= std::ssize(records_); ++number) {
            if (isHeld(number) && matches(at(number))) found.push_back(number);
        }
        return found;
    }

    const InterlockRecord& at(RecordNo number) const { return records_[number - 1]; }
    bool release(RecordNo number) { return WRITEREC(file_, number, kFreeRecord); }

    bool add(InterlockRecord hold) {
        RecordNo number = kFirstHold;
        while (number <= std::ssize(records_) && isHeld(number)) ++number;
        hold.state = InterlockState::Held;
        return WRITEREC(file_, number, hold);
    }

private:
    bool isHeld(RecordNo number) const { return at(number).state.get() != InterlockState::Free; }

    recfile::FileControlBlock& file_;
    std::vector<InterlockRecord> records_;
};

// The hold that a release gives back, or 0.
RecordNo FindInterlockRecord(const Holds& holds, const InterlockRecord& request) {
    const int operation = operationOf(request);
    const auto found = holds.where([&](const InterlockRecord& hold) {
        return operationOf(hold) == operation && sameStation(hold, request) &&
               (!has(kJobsPerKey, operation) || hold.key == request.key);
    });
    return found.empty() ? 0 : found.front();
}

// These three are true when nothing stands in the way.
bool FindKeyInterlock(const Holds& holds, const InterlockRecord& request) {
    const auto takesKey = [&](const InterlockRecord& hold) {
        return operationOf(hold) == operationOf(request) && hold.key == request.key && !sameStation(hold, request);
    };
    return holds.where(takesKey).empty();
}

bool CheckInterlockClash(const Holds& holds, int operation) {
    const auto clashes = [operation](const InterlockRecord& hold) {
        const int held = operationOf(hold);
        return held == operation || has(kPartners, std::pair(std::min(held, operation), std::max(held, operation)));
    };
    return holds.where(clashes).empty();
}

bool PurgeStaleInterlocks(Holds& holds, const ConnectedStations& stations) {
    if (stations.count > stations.maximum) return false;
    const auto isExclusive = [](const InterlockRecord& hold) { return has(kExclusiveJobs, operationOf(hold)); };
    for (const RecordNo number : holds.where(isExclusive)) {
        if (stations.includes(holds.at(number).stationName) || !holds.release(number)) return false;
    }
    return true;
}

bool mayStart(const Holds& holds, const InterlockRecord& request, const ConnectedStations& stations) {
    const int operation = operationOf(request);
    if (has(kExclusiveJobs, operation)) return stations.count == 1;
    if (has(kJobsPerKey, operation)) return FindKeyInterlock(holds, request);
    return operation < kFirstSingleJob || operation > kLastSingleJob || CheckInterlockClash(holds, operation);
}

std::optional<std::vector<InterlockRecord>> readOrCreate(recfile::FileControlBlock& file) {
    if (!platform::fileExists(file.path) && !FILETRUNCATE(file)) return std::nullopt;
    if (countRecords(file) == 0 && !WRITEREC(file, 1, kFreeRecord)) return std::nullopt;
    return recfile::readAll<InterlockRecord>(file);
}

}  // namespace

bool GrantInterlock(Books& books, const InterlockRecord& request, const ConnectedStations& stations) {
    auto records = readOrCreate(books[DataFile::Queue]);
    if (!records) return false;
    Holds holds(books[DataFile::Queue], std::move(*records));

    if (request.operation.get() & kReleaseInterlock) {
        const RecordNo hold = FindInterlockRecord(holds, request);
        return hold != 0 && holds.release(hold);
    }
    if (operationOf(request) == kPurge) return PurgeStaleInterlocks(holds, stations);
    if (!mayStart(holds, request, stations)) return false;
    holds.add(request);  // the job may go ahead even if its hold cannot be noted
    return true;
}

}  // namespace app
