// The register of fixed assets, and how each loses its value.
#pragma once

#include <span>

#include "app/shell/rules/books.h"
#include "kit/records/periodic.h"

namespace app::period {

// "S", "R" or "W"; and back, in either case.
[[nodiscard]] std::string letterOf(records::DepreciationMethod method);
[[nodiscard]] std::optional<records::DepreciationMethod> methodOf(std::string_view letter);

// This month's charge.
[[nodiscard]] double CalcDepreciation(const records::AssetRecord& asset);

// The asset as it must be after an edit: its rate within bounds, and worth its cost until first depreciated.
[[nodiscard]] records::AssetRecord withinLimits(records::AssetRecord asset);

struct Valuation {
    double cost = 0;
    double value = 0;
    double charge = 0;  // this month's

    [[nodiscard]] double depreciation() const;
};
[[nodiscard]] Valuation valuationOf(std::span<const records::AssetRecord> assets);

// Replaces the whole register, if every asset is complete. `opened` is the register as the list was read when it was
// opened. The depreciation posted (the count, the date and the value it lowered) belongs to the month end: where one
// ran since, an asset as it was opened keeps what the file now holds. Refused when the register was changed in any
// other way meanwhile.
Outcome saveAssets(Books& books, const std::vector<records::AssetRecord>& opened,
                   std::vector<records::AssetRecord> assets);

}  // namespace app::period
