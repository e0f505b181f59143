// Saves a report in another form. The target is replaced whole or not at all, and is never the file being read.
#pragma once

#include "print/format/character_grid.h"

namespace print {

// A refusal, for a target that is the very file being read. Its result is Cancelled.
Status checkDistinct(std::string_view source, std::string_view target);

Status copyReport(std::string_view source, std::string_view target, const Progress& progress = {});

constexpr int kStandardLinesPerPage = 66;

// Pages of plain text, each under the heading and ended by a form feed.
Status SaveAsText(ReportFile& report, std::string_view target, const CharacterGrid& grid, int linesPerPage,
                  const Progress& progress = {});

// The detail lines alone.
Status SaveAsCsv(ReportFile& report, std::string_view target, const Progress& progress = {});
bool offersCsv(const ReportFile& report);
std::string ToCsvLine(std::string_view line, std::span<const ReportColumn> columns);

// True for the name of a report that is deleted once it has been shown.
bool isTemporaryReport(std::string_view path);

}  // namespace print
