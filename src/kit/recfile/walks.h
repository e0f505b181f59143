// Going through records: along a chain of links, or in the order of the file.
#pragma once

#include <algorithm>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "kit/recfile/file.h"

namespace recfile {

enum class WalkEnd {
    Complete,
    Stopped,     // by the visitor
    Unreadable,  // a read failed, or a link led outside the file
    Looped,      // a link led to a record already passed
};

[[nodiscard]] constexpr bool isBroken(WalkEnd end) {
    return end == WalkEnd::Unreadable || end == WalkEnd::Looped;
}

// The record numbers that a walk has passed.
class PassedRecords {
public:
    // False when the number has been passed before.
    [[nodiscard]] bool pass(RecordNo number) {
        if (ascending_.empty() || number > ascending_.back()) {
            ascending_.push_back(number);
            return true;
        }
        return !std::binary_search(ascending_.begin(), ascending_.end(), number) && others_.insert(number).second;
    }

private:
    std::vector<RecordNo> ascending_;  // a sound chain only ever leads forwards
    std::unordered_set<RecordNo> others_;
};

// A visitor takes a record's number and the record. It returns nothing, or false to stop the walk.
template <class Visitor, class Record>
bool visitRecord(Visitor& visit, RecordNo number, Record& record) {
    if constexpr (std::is_void_v<decltype(visit(number, record))>) {
        visit(number, record);
        return true;
    } else {
        return visit(number, record);
    }
}

// Reads the records of a chain. Where one link leads only a little way on, as the postings of a busy nominal account
// do, the next read takes a page of records at once, and the records after it come from that page, until this program
// changes the file. Not inside an action, which keeps pages itself.
template <StoredRecord Record>
class ChainReader {
public:
    explicit ChainReader(FileControlBlock& file) : file_(file) {
        if (!file.undoLog) onFile_ = RECCOUNT(file);
    }

    [[nodiscard]] bool read(RecordNo number, Record& record) {
        const bool near = number > last_ && number - last_ < kWindow;
        last_ = number;
        if (file_.changes != changes_) window_.clear();
        if (number >= first_ && number < first_ + std::ssize(window_)) {
            record = window_[static_cast<std::size_t>(number - first_)];
            return true;
        }
        if (!near || file_.undoLog || number < 1 || number > onFile_) return READREC(file_, number, record);

        const RecordNo count = std::min(kWindow, onFile_ - number + 1);
        window_.resize(static_cast<std::size_t>(count));
        first_ = number;
        changes_ = file_.changes;
        if (!readRecords(file_, number, count, window_.data())) {
            window_.clear();
            return READREC(file_, number, record);
        }
        record = window_.front();
        return true;
    }

private:
    static constexpr RecordNo kWindow = std::max<RecordNo>(1, 4096 / sizeof(Record));

    FileControlBlock& file_;
    RecordNo onFile_ = 0;  // when the walk began: a record beyond is read alone
    RecordNo last_ = 0;
    RecordNo first_ = 0;
    std::uint64_t changes_ = 0;  // of the file when the page was read
    std::vector<Record> window_;
};

// Follows `link` on from record `number` until it is 0, beyond the records already passed on the way there.
template <StoredRecord Record, class Visitor>
[[nodiscard]] WalkEnd walkOn(FileControlBlock& file, RecordNo number, records::Link Record::*link, Visitor& visit,
                             PassedRecords& passed) {
    if (number == 0) return WalkEnd::Complete;
    const FileHandle open = holdForReading(file);
    if (!open) return WalkEnd::Unreadable;

    ChainReader<Record> reader(file);
    Record record;
    for (RecordNo next = 0; number != 0; number = next) {
        if (!passed.pass(number)) return WalkEnd::Looped;
        if (!reader.read(number, record)) return WalkEnd::Unreadable;
        next = record.*link;
        if (!visitRecord(visit, number, record)) return WalkEnd::Stopped;
    }
    return WalkEnd::Complete;
}

// Follows `link` from record `first` until it is 0. It ends whatever the file holds.
template <StoredRecord Record, class Visitor>
[[nodiscard]] WalkEnd walkChain(FileControlBlock& file, RecordNo first, records::Link Record::*link, Visitor&& visit) {
    PassedRecords passed;
    return walkOn(file, first, link, visit, passed);
}

// How many records a read in the file's order takes at once: some 64 KB of them.
template <StoredRecord Record>
constexpr RecordNo kRecordsAtOnce = 1 + 64 * 1024 / sizeof(Record);

// Visits the records from `first` to `last`, reading many at a time: the visitor does not see what it has just
// written to a record further on.
template <StoredRecord Record, class Visitor>
[[nodiscard]] WalkEnd scanRecords(FileControlBlock& file, RecordNo first, RecordNo last, Visitor&& visit) {
    constexpr RecordNo kAtOnce = kRecordsAtOnce<Record>;
    if (first > last) return WalkEnd::Complete;
    const FileHandle open = holdForReading(file);
    if (!open || first < 1 || file.recordLength != sizeof(Record)) return WalkEnd::Unreadable;

    std::vector<Record> batch;
    for (RecordNo done = first - 1; done < last;) {
        const RecordNo count = std::min(last - done, kAtOnce);
        batch.resize(static_cast<std::size_t>(count));
        if (!readRecords(file, done + 1, count, batch.data())) return WalkEnd::Unreadable;
        for (Record& record : batch)
            if (!visitRecord(visit, ++done, record)) return WalkEnd::Stopped;
    }
    return WalkEnd::Complete;
}

}  // namespace recfile
