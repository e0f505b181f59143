#include "app/shell/rules/passwords.h"

#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace app {
namespace {

constexpr std::size_t kPasswordLength = sizeof(records::StoredPassword) - 1;

// The byte that passwords are scrambled with is a setting (ScrambleByte in the Tolbane section of KEST.INI), not a
// key built into the program; its default reads the passwords that companies already hold.
char scrambleByte() {
    constexpr int kDefault = 0x81;
    const char chosen = static_cast<char>(platform::GetPrivateProfileInt("Tolbane", "ScrambleByte", kDefault));
    return chosen != 0 ? chosen : static_cast<char>(kDefault);  // 0 would leave passwords in the clear
}

}  // namespace

void ScramblePassword(std::span<char> text) {
    const char key = scrambleByte();
    for (char& c : text) c ^= key;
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
