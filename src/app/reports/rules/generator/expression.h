// Calculated fields: arithmetic over earlier lines, which are named by their letters.
#pragma once

#include <span>

#include "app/reports/rules/generator/definition.h"

namespace app::generator {

// Stands in an expression for a line that has been deleted.
constexpr char kLostLine = '?';

// Lines count from 0: 'A' to 'Z', then 'a' to 'z'.
constexpr int kLetteredLines = 52;
[[nodiscard]] char letterOfLine(int line);
[[nodiscard]] std::optional<int> lineOfLetter(char letter);

// Works from left to right, with no precedence but that of parentheses. `earlier` are the cells of the lines before
// the field's own. A division by zero makes the whole field 0.
[[nodiscard]] double EvaluateCalculatedField(std::string_view expression, std::span<const std::string> earlier);

// For an expression that is to stand on that line of the definition.
Outcome CheckCalculatedField(std::string_view expression, const ReportDefinition& definition, int line);

// After lines have been inserted or deleted, makes every expression name the same lines as before. `formerLetters`
// has, for each line, the letter that it had; a blank for a new one.
void followMovedLines(ReportLineList& lines, std::string_view formerLetters);

// Drops the lines that have no name, and refuses an expression that names a line which is gone.
Outcome prepareForSaving(ReportLineList& lines);

}  // namespace app::generator
