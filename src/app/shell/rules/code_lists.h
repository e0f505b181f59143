// The company's numbered lists: departments, currencies, product categories and tax codes.
#pragma once

#include "app/shell/rules/books.h"

namespace app {

enum class CodeList { Departments, Currencies, ProductCategories };

struct CodeEntry {
    int number = 0;
    std::string name;
    std::string country;  // these two only of a currency
    std::string countryCode;
};

// Departments count from 0, and the others from 1. What a short file lacks reads as blank.
[[nodiscard]] std::optional<std::vector<CodeEntry>> readCodeList(Books& books, CodeList list);
// Replaces the file whole.
Outcome writeCodeList(Books& books, CodeList list, const std::vector<CodeEntry>& entries);

[[nodiscard]] DataFile fileOf(CodeList list);

using TaxCodes = std::array<records::TaxCodeEntry, records::kTaxCodeCount>;
// Rates are kept to two places.
Outcome saveTaxCodes(Books& books, const TaxCodes& codes);

}  // namespace app
