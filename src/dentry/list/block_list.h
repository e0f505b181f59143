// A sequence kept in short blocks, so that inserting in the middle of a long one moves only a little of it.
#pragma once

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

namespace dentry {

// The first of `count` places for which the test holds, given that it holds for all after that one.
template <class Test>
int firstWhere(int count, Test holds) {
    int low = 0;
    for (int high = count; low < high;) {
        const int middle = std::midpoint(low, high);
        if (holds(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

template <class T>
class BlockList {
public:
    BlockList() = default;
    explicit BlockList(std::vector<T> values) : size_(static_cast<int>(values.size())) {
        const auto from = [&](int index) { return std::make_move_iterator(values.begin() + std::min(index, size_)); };
        for (int start = 0; start < size_; start += kBlockLength)
            addBlock(std::ssize(blocks_), start, std::vector<T>(from(start), from(start + kBlockLength)));
    }

    int size() const { return size_; }

    T& operator[](int index) {
        const int block = blockOf(index);
        return blocks_[block][index - starts_[block]];
    }
    const T& operator[](int index) const { return const_cast<BlockList&>(*this)[index]; }

    // As the function of this name, for a test that is given a value and its index.
    template <class Test>
    int firstWhere(Test holds) {
        const auto holdsIn = [&](int block, int offset) {
            return holds(blocks_[block][offset], starts_[block] + offset);
        };
        const int block = dentry::firstWhere(std::ssize(blocks_), [&](int at) { return holdsIn(at, 0); }) - 1;
        if (block < 0) return 0;
        return starts_[block] +
               dentry::firstWhere(std::ssize(blocks_[block]), [&](int at) { return holdsIn(block, at); });
    }

    void insert(int index, T value) {
        if (blocks_.empty()) addBlock(0, 0, {});
        const int block = blockOf(index);
        blocks_[block].insert(blocks_[block].begin() + (index - starts_[block]), std::move(value));
        resized(block, 1);
        if (blocks_[block].size() > kBlockLength) split(block);
    }

    void erase(int index) {
        const int block = blockOf(index);
        blocks_[block].erase(blocks_[block].begin() + (index - starts_[block]));
        resized(block, -1);
        if (blocks_[block].empty()) {
            blocks_.erase(blocks_.begin() + block);
            starts_.erase(starts_.begin() + block);
        }
    }

private:
    static constexpr std::size_t kBlockLength = 1024;

    int blockOf(int index) const {
        return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), index) - starts_.begin()) - 1;
    }

    void resized(int block, int change) {
        size_ += change;
        for (std::size_t later = block + 1; later < starts_.size(); ++later) starts_[later] += change;
    }

    void addBlock(int block, int start, std::vector<T> values) {
        blocks_.insert(blocks_.begin() + block, std::move(values));
        starts_.insert(starts_.begin() + block, start);
    }

    void split(int block) {
        std::vector<T>& full = blocks_[block];
        const auto middle = full.begin() + kBlockLength / 2;
        std::vector<T> rest(std::make_move_iterator(middle), std::make_move_iterator(full.end()));
        full.erase(middle, full.end());
        addBlock(block + 1, starts_[block] + kBlockLength / 2, std::move(rest));
    }

    std::vector<std::vector<T>> blocks_;
    std::vector<int> starts_;
    int size_ = 0;
};

}  // namespace dentry
