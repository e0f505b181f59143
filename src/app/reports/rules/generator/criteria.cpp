/*
 * Decides whether one cell of a report row meets a criterion typed as text. EvaluateCriteria sets
 * a CriteriaReader on the text, and its group() eats that text from the front: each operator and
 * the value after it go to CompareCriterion, which compares as the cell's type demands, and AND or
 * OR joins the answers. A comparison that does not suit the type counts as met, and so does a
 * criterion with no operator in it.
 */
#include "app/reports/rules/generator/criteria.h"

#include <optional>

#include "kit/utils/money.h"
#include "platform/base/text.h"

namespace app::generator {
namespace {

using namespace platform;

enum class Comparison { Equal, Different, AtMost, Below, AtLeast, Above, Contains, Lacks };
enum class Connector { None, And, Or };
using enum Comparison;

// In the order in which they are tried.
constexpr std::pair<std::string_view, Comparison> kOperators[] = {
    {"=", Equal},    {"!=", Different}, {"<=", AtMost},  {"<", Below},
    {">=", AtLeast}, {">", Above},      {"$", Contains}, {"!$", Lacks},
};
constexpr std::pair<std::string_view, Connector> kConnectors[] = {
    {"AND", Connector::And}, {"&", Connector::And}, {"OR", Connector::Or}, {"|", Connector::Or}};

constexpr std::size_t kDateLength = 6;
// Compared as text with the two digits of the year: 59 gives 2059, 60 gives 1960.
constexpr std::string_view kFirstYearOfLastCentury = "60";

// `order` is below, at or above 0 as the value is to the criterion.
bool holds(Comparison comparison, int order) {
    switch (comparison) {
        case Equal: return order == 0;
        case Different: return order != 0;
        case AtMost: return order <= 0;
        case Below: return order < 0;
        case AtLeast: return order >= 0;
        case Above: return order > 0;
        // Contains and Lacks get here only from amounts and whole numbers, which have no text to
        // search, so any number meets them.
        default: return true;
    }
}

int signOf(double difference) {
    return utils::isPositive(difference) - utils::isNegative(difference);
}

// A yes or no value is shown as Y or N, so NO stands for N: a blank would match no value at all.
bool flagHolds(Comparison comparison, std::string_view value, std::string_view criterion) {
    if ((criterion != "YES" && criterion != "NO") || (comparison != Equal && comparison != Different)) return true;
    return value.starts_with(criterion.front()) == (comparison == Equal);
}

bool textHolds(Comparison comparison, std::string value, std::string criterion, bool isDate) {
    // The star cuts both texts at its own place: AB* against ABCD compares AB with AB. A star
    // alone leaves two empty texts, which are equal.
    if (const std::size_t star = criterion.find('*'); star != std::string::npos) {
        criterion.resize(star);
        value = value.substr(0, star);
    }
    // A ? beyond the end of the value stays as it is, so AB? does not equal AB.
    for (std::size_t i = 0; i < std::min(value.size(), criterion.size()); ++i) {
        if (criterion[i] == '?') criterion[i] = value[i];
    }
    if (isDate) {
        if (value.size() != kDateLength || criterion.size() != kDateLength) return true;
        value = inDateOrder(value);
        criterion = inDateOrder(criterion);
    }
    if (comparison == Contains || comparison == Lacks)
        return (value.find(criterion) != std::string::npos) == (comparison == Contains);
    return holds(comparison, value.compare(criterion));
}

bool CompareCriterion(ValueType type, std::string& cell, std::string_view criterion, Comparison comparison) {
    if (isAmount(type)) return holds(comparison, signOf(leadingNumber(cell) - leadingNumber(criterion)));
    if (isWholeNumber(type)) {
        const long long value = leadingInteger(cell), limit = leadingInteger(criterion);
        // Two comparisons instead of a subtraction, which could overflow.
        return holds(comparison, (value > limit) - (value < limit));
    }

    const std::string wanted = upperCase(trimmed(criterion));
    switch (type) {
        case ValueType::Flag: return flagHolds(comparison, cell, wanted);
        case ValueType::Text:
        case ValueType::Date:
        case ValueType::TaxCode:
        case ValueType::ComputedText:
            cell = upperCase(cell);
            return textHolds(comparison, std::string(trimmed(cell)), wanted, type == ValueType::Date);
        default: return true;
    }
}

class CriteriaReader {
public:
    CriteriaReader(std::string_view criteria, ValueType type, std::string& cell)
        : rest_(criteria), type_(type), cell_(cell) {}

    // Reads to the end, or to the parenthesis that closes a nested group.
    bool group(bool nested) {
        std::optional<bool> result;
        Connector pending = Connector::None;
        // Only a nested group takes the parenthesis that ends it; at the top level a stray one is
        // skipped like any unknown character. A group left open ends with the text.
        while (!rest_.empty() && !(nested && take(")"))) {
            if (const auto connector = takeOneOf(kConnectors)) {
                pending = *connector;
            } else if (const std::optional<bool> next = term()) {
                // Terms with no connector between them do not join: the later one replaces the
                // result so far.
                if (!result || pending == Connector::None) {
                    result = next;
                } else {
                    // There is no precedence: for a cell of 1, =1 OR =2 AND =3 is (true or false)
                    // and false, so it is not met.
                    result = pending == Connector::And ? *result && *next : *result || *next;
                }
                pending = Connector::None;
            } else {
                // Blanks and unknown characters go one at a time, which also makes sure that the
                // loop ends.
                rest_.remove_prefix(1);
            }
        }
        return result.value_or(true);
    }

private:
    std::optional<bool> term() {
        if (take("(")) return group(true);
        const auto comparison = takeOneOf(kOperators);
        if (!comparison) return std::nullopt;
        return CompareCriterion(type_, cell_, value(), *comparison);
    }

    std::string_view value() {
        while (take(" ")) {
        }
        const bool quoted = take("\"");
        // Without quotes a value stops before a blank or a closing parenthesis, which is left for
        // group() to see. If no end is found, the value is all that remains.
        const std::string_view text = rest_.substr(0, rest_.find_first_of(quoted ? "\"" : " )"));
        rest_.remove_prefix(text.size());
        if (quoted) take("\"");
        return text;
    }

    bool take(std::string_view token) {
        const bool there = rest_.starts_with(token);
        if (there) rest_.remove_prefix(token.size());
        return there;
    }

    template <class Meaning, std::size_t Count>
    std::optional<Meaning> takeOneOf(const std::pair<std::string_view, Meaning> (&tokens)[Count]) {
        // The first match wins, so a token must stand before any shorter one that begins it: were
        // < tried before <=, the text <=5 would give the value =5.
        for (const auto& [token, meaning] : tokens) {
            if (take(token)) return meaning;
        }
        return std::nullopt;
    }

    std::string_view rest_;
    ValueType type_;
    std::string& cell_;
};

}  // namespace

bool EvaluateCriteria(std::string_view criteria, ValueType type, std::string& cell) {
    return CriteriaReader(criteria, type, cell).group(false);
}

// With its century, read as the dates that are typed are, so that 2001 comes after 1999.
std::string inDateOrder(std::string_view date) {
    if (date.size() != kDateLength) return std::string(date);
    const std::string_view day = date.substr(0, 2), month = date.substr(2, 2), year = date.substr(4);
    return std::string(year < kFirstYearOfLastCentury ? "20" : "19").append(year).append(month).append(day);
}

}  // namespace app::generator
