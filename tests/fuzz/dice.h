// Chance that can be repeated: the same seed gives the same throws on every machine.
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

namespace fuzz {

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // From 0; and 0 when there is nothing below the limit.
    int below(std::integral auto limit) { return limit > 0 ? static_cast<int>(engine_() % limit) : 0; }
    bool oneIn(int times) { return below(times) == 0; }

    template <class Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

    // The bytes with a few faults or many: mostly values changed where they stand, now and then a stretch lost or
    // added.
    std::string damaged(std::string bytes);

private:
    std::string awkwardBytes();
    void changeNumberInText(std::string& bytes, std::size_t from);

    std::mt19937 engine_;
};

}  // namespace fuzz
