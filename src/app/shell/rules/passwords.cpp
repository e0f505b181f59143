#include "app/shell/rules/passwords.h"

#include "platform/base/text.h"

namespace app {
namespace {

constexpr std::size_t kPasswordLength = sizeof(records::StoredPassword) - 1;

// The byte that passwords are scrambled with. It is fixed, not a setting: the passwords live in the company's files,
// which every station and every user shares, so a value that one of them could change would leave the others unable
// to read any password, the supervisor's too. It is the value that the stored passwords have always been written with.
constexpr char kScrambleByte = static_cast<char>(0x81);

}  // namespace

void ScramblePassword(std::span<char> text) {
    for (char& c : text) c ^= kScrambleByte;
}

records::StoredPassword storedPassword(std::string_view password) {
    records::StoredPassword stored{};
    platform::padded(password, kPasswordLength).copy(stored.data(), kPasswordLength);
    ScramblePassword({stored.data(), kPasswordLength});
    return stored;
}

std::string plainPassword(const records::StoredPassword& stored) {
    if (stored == records::StoredPassword{}) return {};
    std::string password(stored.data(), kPasswordLength);
    ScramblePassword(password);
    return std::string(platform::trimmedRight(password));
}

}  // namespace app
