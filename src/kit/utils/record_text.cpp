#include "kit/utils/record_text.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "kit/records/effects.h"
#include "platform/base/text.h"

namespace utils {
namespace {

using Type = FieldRun::Type;

std::size_t atLeastZero(int count) {
    return static_cast<std::size_t>(std::max(count, 0));
}

std::string _DoubleToString(double value, int places) {
    return platform::format("%.*f", places, value);
}

template <class Number>
std::optional<std::string> takeNumber(std::string_view& record) {
    Number value{};
    if (record.size() < sizeof value) return std::nullopt;
    std::memcpy(&value, record.data(), sizeof value);
    record.remove_prefix(sizeof value);
    return _DoubleToString(static_cast<double>(value), std::is_integral_v<Number> ? 0 : 2);
}

std::optional<std::string> takeValue(const FieldRun& run, std::string_view& record) {
    switch (run.type) {
        case Type::Int16: return takeNumber<std::int16_t>(record);
        case Type::Int32: return takeNumber<std::int32_t>(record);
        case Type::Byte: return takeNumber<std::uint8_t>(record);
        case Type::Double: return takeNumber<double>(record);
        case Type::Text: {
            const std::string_view field = record.substr(0, atLeastZero(run.count));
            if (field.size() < atLeastZero(run.count)) break;
            record.remove_prefix(field.size());
            return std::string(field.substr(0, field.find('\0')));
        }
    }
    return std::nullopt;
}

template <class Number>
std::string storedAs(auto value) {
    return std::string(records::bytesOf(records::Stored<Number>(static_cast<Number>(value))));
}

std::optional<std::string> storedValue(Type type, std::string_view text) {
    switch (type) {
        case Type::Int16: return storedAs<std::int16_t>(platform::leadingInteger(text));
        case Type::Int32: return storedAs<std::int32_t>(platform::leadingInteger(text));
        case Type::Byte: return storedAs<std::uint8_t>(platform::leadingInteger(text));
        case Type::Double: return storedAs<double>(platform::leadingNumber(text));
        case Type::Text: return std::string(text) + '\0';
    }
    return std::nullopt;
}

}  // namespace

void FILLUP(std::string& text, int size) {
    text.resize(atLeastZero(size - 1), ' ');
}

std::size_t CLEANUP(std::string& text) {
    const std::size_t length = text.size();
    text.resize(platform::trimmedRight(text).size());
    return length;
}

std::string STRINGCHAR(int count, char character) {
    return std::string(atLeastZero(count), character);
}

std::string_view TRANTYPE(records::TransactionType type) {
    return records::isTransactionType(type) ? records::effectOf(type).code : "";
}

records::TransactionType TYPETRAN(std::string_view code) {
    const auto& effects = records::kTransactionEffects;
    const auto found = std::ranges::find(effects, code, &records::TransactionEffect::code);
    return static_cast<records::TransactionType>(found == effects.end() ? 0 : found - effects.begin());
}

bool RECORDTOSTRING(char separator, std::span<const FieldRun> layout, std::string& text, std::string_view record) {
    text.clear();
    for (const FieldRun& run : layout) {
        for (int left = run.type == Type::Text ? 1 : run.count; left > 0; --left) {
            const auto value = takeValue(run, record);
            if (!value) return false;
            text += *value + separator;
        }
    }
    return true;
}

bool STRINGTORECORD(char separator, std::span<const FieldRun> layout, std::string_view text, std::span<char> record) {
    for (const FieldRun& run : layout) {
        for (int left = run.count; left > 0 && !text.empty(); --left) {
            const std::string_view value = text.substr(0, text.find(separator));
            text.remove_prefix(std::min(value.size() + 1, text.size()));

            const auto bytes = storedValue(run.type, value);
            if (!bytes || bytes->size() > record.size()) return false;
            std::ranges::copy(*bytes, record.begin());
            record = record.subspan(bytes->size());
        }
    }
    return true;
}

void _DEBUG(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    platform::OutputDebugString(platform::vformat(pattern, values));
    va_end(values);
}

}  // namespace utils
