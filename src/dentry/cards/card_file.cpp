// The file is a count, that many directory entries, and the blocks. A block is its card records and then their texts.
#include "dentry/cards/card_file.h"

#include <optional>

#include "platform/base/byte_stream.h"
#include "platform/base/files.h"

namespace dentry {
namespace {

using platform::ByteReader;
using platform::ByteWriter;

constexpr std::size_t kCountSize = 2;
constexpr std::size_t kEntrySize = 12;
constexpr std::size_t kCardRecordSize = 10;
constexpr std::size_t kUnusedInRecord = 2;

std::string encodeBlock(const std::vector<HintCard>& cards) {
    std::string records;
    std::string texts;
    for (const HintCard& card : cards) {
        const std::size_t offset = cards.size() * kCardRecordSize + texts.size();
        ByteWriter(records).u16(card.control).u16(card.column).u16(card.text.size()).u16(offset).zeros(kUnusedInRecord);
        texts += card.text;
    }
    return records + texts;
}

std::optional<std::vector<HintCard>> decodeBlock(std::string_view block, int count) {
    std::vector<HintCard> cards;
    ByteReader records(block);
    while (std::ssize(cards) < count) {
        HintCard card{records.i16(), records.u16()};
        const std::size_t length = records.u16();
        ByteReader text(block, records.u16());
        records.skip(kUnusedInRecord);
        card.text = text.bytes(length);
        if (!records.ok() || !text.ok()) return std::nullopt;
        cards.push_back(std::move(card));
    }
    return cards;
}

}  // namespace

std::string encodeHintCards(const HintCards& cards) {
    std::string directory;
    std::string blocks;
    ByteWriter entries(directory);
    entries.u16(cards.size());
    for (const auto& [dialog, own] : cards) {
        const std::string block = encodeBlock(own);
        const std::size_t offset = kCountSize + cards.size() * kEntrySize + blocks.size();
        entries.u16(dialog).u16(own.size()).u32(offset).u32(block.size());
        blocks += block;
    }
    return directory + blocks;
}

// Each entry is read on its own: a damaged block leaves its own dialog without cards, and the first entry of a
// dialog is the one that counts. The directory ends where the file does.
HintCards decodeHintCards(std::string_view bytes) {
    HintCards cards;
    ByteReader directory(bytes);
    for (int left = directory.u16(); left > 0; --left) {
        const int dialog = directory.i16();
        const int count = directory.u16();
        ByteReader block(bytes, directory.u32());
        auto own = decodeBlock(block.bytes(directory.u32()), count);
        if (!directory.ok()) break;
        cards.emplace(dialog, block.ok() && own ? std::move(*own) : std::vector<HintCard>{});
    }
    return cards;
}

HintCards ReadQCardFile(std::string_view path) {
    return decodeHintCards(platform::readFile(path).value_or(""));
}

std::string_view findHint(const HintCards& cards, int dialog, int control, int column) {
    const auto block = cards.find(dialog);
    if (block == cards.end()) return {};
    for (const HintCard& card : block->second) {
        if (card.control == control && card.column == column) return card.text;
    }
    return {};
}

}  // namespace dentry
