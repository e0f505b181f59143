// The texts of the report generator.
#pragma once

#include "app/res/texts/reports.h"

namespace app::msg {

// Supplies the report generator's refusals, chiefly for calculated fields, which may draw only on
// numeric entries placed before them, and short captions for spooling and for selecting and
// sorting records.
constexpr Msg CantLoadResourceData{118, "Can't Load DEntry Resource Data"};
constexpr Msg IllegalCharacters{3229, "Illegal characters in calculated field."};
constexpr Msg OnlyPreviousEntries{3230, "A Calculated Field can only reference a previous entry."};
constexpr Msg OnlyNumericEntries{3231, "A Calculated Field can only reference numeric entries."};
constexpr Msg GeneratorSpooling{4091, "Spooling"};
constexpr Msg RecordSelect{4100, "Record Select"};
constexpr Msg RecordSort{4101, "Record Sort"};

}  // namespace app::msg
