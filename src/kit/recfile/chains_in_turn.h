// Walking the chains of many accounts one after another, with the records of the next ones gathered beforehand.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "kit/recfile/walks.h"
#include "platform/base/files.h"

namespace recfile {

// Walks many chains in turn, as a report on every customer walks each one's postings. Those lie far apart, each
// among the postings of other accounts, and reading them one at a time costs a call to the system for each. So the
// chains of the next accounts are gathered together before the first of them is walked, reading the file in order a
// stretch at a time, until some megabytes are held; their walks then come from memory.
//
// Gathering follows only links that lead forwards, as every link of a sound chain does. A chain that leads back or
// out of the file, that does not begin where it began when it was gathered, or that did not fit, is walked alone as
// walkChain walks it. So is every chain once the file has changed since it was gathered: in this program, or in its
// size or the time of its last change. Not inside an action.
template <StoredRecord Record>
class ChainsInTurn {
public:
    // Where the chain of each turn's account begins.
    using FirstOf = std::function<RecordNo(std::size_t turn)>;

    // How many records are held at most: some sixteen megabytes of postings.
    static constexpr std::size_t kMostHeld = std::size_t{1} << 17;

    ChainsInTurn(FileControlBlock& file, records::Link Record::*link, std::size_t turns, FirstOf firstOf,
                 std::size_t mostHeld = kMostHeld)
        : file_(file), link_(link), turns_(turns), firstOf_(std::move(firstOf)), mostHeld_(mostHeld) {}

    // Walks the chain from `first`, the chain of the account whose turn it is, as walkChain would.
    template <class Visitor>
    [[nodiscard]] WalkEnd walk(std::size_t turn, RecordNo first, Visitor&& visit) {
        Chain* chain = gathered(turn, first);
        if (!chain) return walkChain(file_, first, link_, visit);
        for (std::size_t at = 0; at < chain->records.size(); ++at) {
            if (file_.changes != changes_) return walkRest(*chain, at, visit);
            Held& held = chain->records[at];
            if (!visitRecord(visit, held.number, held.record)) return WalkEnd::Stopped;
        }
        return WalkEnd::Complete;
    }

private:
    // A read costs as much as copying a few more kilobytes, so records closer than this are read together.
    static constexpr RecordNo kGap = std::max<RecordNo>(1, (8 << 10) / sizeof(Record));
    // Beyond the last record due, a read takes this many more, for links that lead only a little way on.
    static constexpr RecordNo kSlack = std::max<RecordNo>(1, (4 << 10) / sizeof(Record));
    // The most that one read takes.
    static constexpr RecordNo kStretch = std::max<RecordNo>(1, (64 << 10) / sizeof(Record));
    // Chains differ in length, so a gathering aims at this part of the most it may hold.
    static constexpr double kAimedPart = 0.75;

    struct Held {
        RecordNo number;
        Record record;
    };
    struct Chain {
        RecordNo first = 0;
        bool whole = false;  // gathered to its end
        std::vector<Held> records;
    };
    // A record that a chain being gathered comes to next.
    struct Due {
        RecordNo number;
        std::uint32_t chain;  // of those gathered

        auto operator<=>(const Due&) const = default;
    };
    enum class Followed { ToTheEnds, Overflowed, Unreadable };

    Chain* gathered(std::size_t turn, RecordNo first) {
        if (turn >= turns_) return nullptr;
        if (turn < begin_ || turn >= begin_ + chains_.size()) gather(turn);
        usable_ = usable_ && stillAsGathered();
        Chain& chain = chains_[turn - begin_];
        return usable_ && chain.whole && chain.first == first ? &chain : nullptr;
    }

    bool stillAsGathered() const {
        if (file_.changes != changes_ || file_.undoLog) return false;
        const FileHandle open = holdForReading(file_);
        return open && open->stamp() == stamp_;
    }

    // The visitor has changed the file on the way, so what is left of the chain is read afresh.
    template <class Visitor>
    WalkEnd walkRest(const Chain& chain, std::size_t at, Visitor& visit) {
        PassedRecords passed;
        for (std::size_t done = 0; done < at; ++done) static_cast<void>(passed.pass(chain.records[done].number));
        return walkOn(file_, chain.records[at].number, link_, visit, passed);
    }

    // Gathers the chains of as many turns from this one on as are likely to fit.
    void gather(std::size_t turn) {
        const FileHandle open = holdForReading(file_);
        const bool readable = open && !file_.undoLog && file_.recordLength == sizeof(Record);
        stamp_ = readable ? open->stamp() : std::nullopt;
        changes_ = file_.changes;
        const auto onFile = static_cast<RecordNo>(stamp_ ? stamp_->size / file_.recordLength : 0);
        if (perTurn_ == 0) perTurn_ = std::max(1.0, static_cast<double>(onFile) / static_cast<double>(turns_));

        const double fits = static_cast<double>(mostHeld_) * kAimedPart / perTurn_;
        begin_ = turn;
        chains_.resize(std::clamp<std::size_t>(static_cast<std::size_t>(fits), 1, turns_ - turn));
        for (std::size_t at = 0; at < chains_.size(); ++at) {
            Chain& chain = chains_[at];
            chain.first = stamp_ ? firstOf_(turn + at) : 0;
            chain.whole = chain.first == 0;
            chain.records.clear();
        }
        usable_ = stamp_ && follow(onFile) != Followed::Unreadable;
        for (Chain& chain : chains_)
            if (!chain.whole) chain.records.clear();
    }

    // Reads the file in order from the first record due, following every chain's links as it comes to them.
    Followed follow(RecordNo onFile) {
        for (std::vector<Due>& stretch : stretches_) stretch.clear();
        stretches_.resize(static_cast<std::size_t>(onFile / kStretch) + 1);
        std::size_t lowest = stretches_.size(), highest = 0;
        const auto await = [&](RecordNo number, std::uint32_t chain) {
            const auto stretch = static_cast<std::size_t>((number - 1) / kStretch);
            stretches_[stretch].push_back({number, chain});
            lowest = std::min(lowest, stretch);
            highest = std::max(highest, stretch);
        };
        RecordNo lowestFirst = onFile;
        for (std::size_t at = 0; at < chains_.size(); ++at) {
            const RecordNo first = chains_[at].first;
            if (first < 1 || first > onFile) continue;
            await(first, static_cast<std::uint32_t>(at));
            lowestFirst = std::min(lowestFirst, first);
        }

        std::size_t held = 0;
        for (std::size_t stretch = lowest; stretch <= highest; ++stretch) {
            while (!stretches_[stretch].empty()) {
                due_.swap(stretches_[stretch]);
                stretches_[stretch].clear();
                std::ranges::sort(due_);
                const auto stretchEnd = static_cast<RecordNo>((stretch + 1) * kStretch);
                for (std::size_t run = 0, end = 0; run < due_.size(); run = end) {
                    for (end = run + 1; end < due_.size() && due_[end].number - due_[end - 1].number <= kGap;) ++end;
                    const RecordNo from = due_[run].number;
                    const RecordNo to = std::min({due_[end - 1].number + kSlack, stretchEnd, onFile});
                    read_.resize(static_cast<std::size_t>(to - from + 1));
                    if (!readRecords(file_, from, to - from + 1, read_.data())) return Followed::Unreadable;

                    std::priority_queue<Due, std::vector<Due>, std::greater<>> next(due_.begin() + run,
                                                                                    due_.begin() + end);
                    while (!next.empty()) {
                        const Due due = next.top();
                        next.pop();
                        Chain& chain = chains_[due.chain];
                        const Record& record = read_[static_cast<std::size_t>(due.number - from)];
                        chain.records.push_back({due.number, record});
                        if (++held > mostHeld_) return overflowed(held, due.number, lowestFirst, onFile);
                        const RecordNo link = record.*link_;
                        if (link == 0)
                            chain.whole = true;
                        else if (link <= due.number || link > onFile)  // walked alone, to say how it ends
                            held -= std::exchange(chain.records, {}).size();
                        else if (link <= to)
                            next.push({link, due.chain});
                        else
                            await(link, due.chain);
                    }
                }
            }
        }
        perTurn_ = std::max(1.0, static_cast<double>(held) / static_cast<double>(chains_.size()));
        return Followed::ToTheEnds;
    }

    // The chains hold more than was thought: the next gathering takes fewer, as many as this one's part suggests.
    Followed overflowed(std::size_t held, RecordNo reached, RecordNo lowestFirst, RecordNo onFile) {
        const double part =
            static_cast<double>(reached - lowestFirst + 1) / static_cast<double>(onFile - lowestFirst + 1);
        const double seen = static_cast<double>(held) / part / static_cast<double>(chains_.size());
        perTurn_ = std::max(perTurn_ / kAimedPart, seen);
        return Followed::Overflowed;
    }

    FileControlBlock& file_;
    records::Link Record::*link_;
    std::size_t turns_;
    FirstOf firstOf_;
    std::size_t mostHeld_;

    std::size_t begin_ = 0;  // the turn of the first chain gathered
    std::vector<Chain> chains_;
    bool usable_ = false;
    std::optional<platform::FileStamp> stamp_;  // of the file when they were gathered
    std::uint64_t changes_ = 0;
    double perTurn_ = 0;  // how many records a chain is thought to hold

    std::vector<std::vector<Due>> stretches_;  // what is due in each stretch of the file
    std::vector<Due> due_;
    std::vector<Record> read_;
};

}  // namespace recfile
