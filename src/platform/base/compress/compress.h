// The compressor of the backup volumes: a stream of literals and of copies from the last 4096 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace platform {

// Fills the start of the buffer and gives the number of bytes delivered; 0 means that there are no more.
using ByteSource = std::function<std::size_t(std::span<std::uint8_t>)>;

// Takes a block of bytes; false stops the work.
using ByteSink = std::function<bool(std::span<const std::uint8_t>)>;

// The most that `implode` hands to its sink at once.
constexpr std::size_t kImplodedBlockSize = 4096;

// Compresses everything that `read` delivers. False when `write` refused a block.
[[nodiscard]] bool implode(const ByteSource& read, const ByteSink& write);

// Unpacks one stream. False when it is unsound or cut short, or `write` refused a block.
// `read` is called only when the stream cannot go on without more, so it may ask for the next disk.
[[nodiscard]] bool explode(const ByteSource& read, const ByteSink& write);

}  // namespace platform
