#include "app/reports/rules/generator/expression.h"

#include <cmath>
#include <utility>

#include "app/res/texts/designer.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app::generator {
namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kNumerals = "0123456789.";
constexpr std::string_view kOperators = "+-*/";
constexpr std::string_view kPunctuation = " ()";

bool isAmong(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

double applied(char operation, double left, double right) {
    switch (operation) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '/': return right == 0 ? NAN : left / right;
        default: return right;
    }
}

// Takes from `rest` what it reads: up to the end, or the parenthesis that closes this group.
double evaluateGroup(std::string_view& rest, std::span<const std::string> earlier) {
    double accumulator = 0;
    double operand = 0;
    char pending = 0;
    while (!rest.empty()) {
        const char c = rest.front();
        const std::string_view token = rest.substr(0, isAmong(c, kNumerals) ? rest.find_first_not_of(kNumerals) : 1);
        rest.remove_prefix(token.size());

        if (c == ')') break;
        if (c == '(') {
            operand = evaluateGroup(rest, earlier);
        } else if (isAmong(c, kNumerals)) {
            operand = platform::leadingNumber(token);
        } else if (isAmong(c, kOperators)) {
            accumulator = applied(std::exchange(pending, c), accumulator, std::exchange(operand, 0));
        } else if (const auto line = lineOfLetter(c); line && *line < std::ssize(earlier)) {
            operand = platform::leadingNumber(earlier[*line]);
        }
    }
    const double result = applied(pending, accumulator, operand);
    return std::isfinite(result) ? utils::ROUND(result) : NAN;
}

}  // namespace

char letterOfLine(int line) {
    return line >= 0 && line < kLetteredLines ? kLetters[line] : kLostLine;
}

std::optional<int> lineOfLetter(char letter) {
    if (!isAmong(letter, kLetters)) return std::nullopt;
    return static_cast<int>(kLetters.find(letter));
}

double EvaluateCalculatedField(std::string_view expression, std::span<const std::string> earlier) {
    const double value = evaluateGroup(expression, earlier);
    return std::isfinite(value) ? value : 0;
}

Outcome CheckCalculatedField(std::string_view expression, const ReportDefinition& definition, int line) {
    for (const char c : expression) {
        if (isAmong(c, kNumerals) || isAmong(c, kOperators) || isAmong(c, kPunctuation)) continue;
        const std::optional<int> named = lineOfLetter(c);
        if (!named) return refused(msg::IllegalCharacters);
        if (*named >= line || *named >= std::ssize(definition.lines)) return refused(msg::OnlyPreviousEntries);

        const ReportLineDesign& operand = definition.lines[*named];
        if (operand.name.empty() || !isNumeric(definition.variableOf(operand).type))
            return refused(msg::OnlyNumericEntries);
    }
    return done();
}

// Each letter follows the line it names to that line's new place; a letter of a line that is gone becomes the lost
// mark, which saving refuses. Moving every letter by one would leave a reference to a line above the change naming
// the line before it, and the report would add up the wrong columns without a word.
void followMovedLines(ReportLineList& lines, std::string_view formerLetters) {
    for (ReportLineDesign& line : lines) {
        if (!line.calculated()) continue;
        for (char& c : line.name) {
            if (!lineOfLetter(c)) continue;
            c = isAmong(c, formerLetters) ? letterOfLine(static_cast<int>(formerLetters.find(c))) : kLostLine;
        }
    }
}

Outcome prepareForSaving(ReportLineList& lines) {
    std::string kept;
    for (int line = 0; line < std::ssize(lines); ++line) {
        if (!lines[line].name.empty()) kept += letterOfLine(line);
    }
    std::erase_if(lines, [](const ReportLineDesign& line) { return line.name.empty(); });
    followMovedLines(lines, kept);

    for (const ReportLineDesign& line : lines) {
        if (line.calculated() && isAmong(kLostLine, line.name)) return refused(msg::IllegalCharacters, line.name);
    }
    return done();
}

}  // namespace app::generator
