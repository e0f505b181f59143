/*
 * Checks the packing and unpacking of backups, against fixed streams and by round trips. `through`
 * feeds a whole buffer to either direction in pieces of a chosen size and collects the output, so
 * the tests see only bytes in and bytes out, or no output where the work reports failure.
 */
#include "platform/base/compress/compress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Result {
    std::optional<Bytes> output;
    bool readPastEnd = false;
};

Result through(bool (*work)(const ByteSource&, const ByteSink&), const Bytes& input, std::size_t bytesPerRead = 5000) {
    Result run{Bytes{}};
    std::size_t next = 0;
    const bool sound = work(
        [&](std::span<std::uint8_t> buffer) {
            const std::size_t count = std::min({buffer.size(), bytesPerRead, input.size() - next});
            std::copy_n(input.data() + next, count, buffer.data());
            next += count;
            // Overwritten at each read, so it ends up true only if the last read found nothing
            // left.
            run.readPastEnd = count == 0;
            return count;
        },
        [&](std::span<const std::uint8_t> block) {
            run.output->insert(run.output->end(), block.begin(), block.end());
            return true;
        });
    if (!sound) run.output.reset();
    return run;
}

// `values` is both the seed and the number of different bytes, so the same call gives the same
// bytes on every run.
Bytes noise(std::size_t size, unsigned values) {
    std::mt19937 random(values);
    Bytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() % values);
    return bytes;
}

const std::string_view kText = "AIAIAIAIAIAIA";
const Bytes kPlain(kText.begin(), kText.end());
const Bytes kPacked = {0x00, 0x06, 0x82, 0x24, 0x25, 0x0f, 0x02, 0xfe, 0x01};

TEST(Compressor, KeepsToTheFormatOfExistingBackups) {
    // This stream and kPacked differ but unpack to the same 13 letters; implode has to produce
    // only kPacked.
    EXPECT_EQ(through(explode, {0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f}).output, kPlain);
    EXPECT_EQ(through(explode, kPacked).output, kPlain);
    EXPECT_EQ(through(implode, kPlain).output, kPacked);
}

TEST(Compressor, GivesBackWhatWentInAndNeverAsksForMoreThanTheStream) {
    Bytes repeatedAtFullReach = noise(4096, 256);
    // Each byte repeats the one 4096 places before it, so a match is found only by looking back
    // that far.
    for (std::size_t i = 0; i < 200'000; ++i) repeatedAtFullReach.push_back(repeatedAtFullReach[i]);

    for (const Bytes& plain :
         {Bytes{}, Bytes{7}, Bytes(300'000, ' '), noise(150'000, 256), noise(150'000, 3), repeatedAtFullReach}) {
        for (const std::size_t bytesPerRead : {1, 100'000}) {
            const auto back = through(explode, *through(implode, plain, bytesPerRead).output, bytesPerRead);
            EXPECT_TRUE(back.output == plain) << plain.size();
            EXPECT_FALSE(back.readPastEnd);
        }
    }
    // 204,096 bytes go in. The 4096 of noise hardly shrink, so the repeats must cost less than
    // 3000.
    EXPECT_LT(through(implode, repeatedAtFullReach).output->size(), 7000U);
}

TEST(Compressor, RefusesUnsoundStreams) {
    // Tries every shorter beginning of the stream, the empty one included.
    for (auto end = kPacked.begin(); end != kPacked.end(); ++end)
        EXPECT_FALSE(through(explode, Bytes(kPacked.begin(), end)).output) << "cut short";

    const std::pair<int, int> changes[] = {{0, 1}, {1, 3}, {1, 7}, {2, 0x83}};  // the last: a copy before the start
    for (const auto& [place, value] : changes) {
        Bytes changed = kPacked;
        changed[place] = static_cast<std::uint8_t>(value);
        EXPECT_FALSE(through(explode, changed).output) << place << " = " << value;
    }
}

}  // namespace
}  // namespace platform
