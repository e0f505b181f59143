// Which records of a ledger meet the user's criteria.
#pragma once

#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"

namespace app {

// "=", "!=", "<", ">" and "<>"; empty for a value that is none of them.
[[nodiscard]] std::string_view comparisonText(records::Comparison comparison);

// For Equal and NotEqual, "SM*" stands for every text that begins so, and "$LTD" for every text whose capitals
// contain it. Case is otherwise ignored, and Between leaves out both ends.
[[nodiscard]] bool textMeets(std::string_view text, records::Comparison comparison, std::string_view first,
                             std::string_view second = {});
[[nodiscard]] bool amountMeets(double amount, records::Comparison comparison, double first, double second = 0);

[[nodiscard]] bool TestCriteria(Books& books, records::LedgerSide side,
                                const records::CustomerSupplierCriteria& criteria,
                                const records::CustomerSupplierRecord& account);
[[nodiscard]] bool TestCriteria(const records::NominalCriteria& criteria, const records::NominalRecord& account);

struct ListedPositions {
    std::vector<records::RecordNo> positions;
    // False when an account, or a posting that its test needed, could not be read: the list may lack it.
    bool whole = true;
};

// The positions in the ledger's key file of the records that its list shows. Without criteria, and in a ledger that
// is never narrowed, that is all of them. Nothing when the key file cannot be read.
[[nodiscard]] std::optional<ListedPositions> listedPositions(Books& books, records::LedgerType ledger,
                                                             const records::ListCriteria* criteria, Progress& progress);
[[nodiscard]] bool isListed(Books& books, records::LedgerType ledger, const records::ListCriteria* criteria,
                            std::string_view key);

}  // namespace app
