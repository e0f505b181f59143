// Writes a ledger's data file and key file afresh. Use it inside an action, so that the two stand or fall together.
#pragma once

#include <algorithm>

#include "app/maintenance/rules/check/field_rules.h"
#include "kit/recfile/replacement.h"
#include "platform/base/text.h"

namespace app::medic {

// Those of a file that is missing are none; nothing means that it could not be read.
std::optional<records::RecordNo> recordsIn(recfile::FileControlBlock& file);

// The control record names accounts by their record numbers, which a rewriting changes; their codes stay.
// There are none without a whole control record.
using ControlAccountCodes = std::vector<records::Code>;

[[nodiscard]] bool RecordControlAccountCodes(Books& books, ControlAccountCodes& codes);
[[nodiscard]] bool RestoreControlAccountLinks(Books& books, const ControlAccountCodes& codes);

// The records go into the data file in the order of their keys, and no free entry remains.
template <records::StoredRecord Record>
[[nodiscard]] bool rewriteLedger(Books& books, records::LedgerType ledger, const std::vector<Record>& records) {
    recfile::FileControlBlock& keyFile = books[recfile::GETINDEXFILENUMBER(ledger)];
    std::vector<std::pair<std::string, const Record*>> sorted;
    for (const Record& record : records)
        sorted.emplace_back(platform::padded(keyOf(record), keyWidth(keyFile)), &record);
    std::ranges::stable_sort(sorted,
                             [](const auto& a, const auto& b) { return platform::lstrcmp(a.first, b.first) < 0; });

    ControlAccountCodes codes;
    if (ledger == records::LedgerType::Nominal && !RecordControlAccountCodes(books, codes)) return false;

    recfile::Replacement keys(keyFile);
    recfile::Replacement data(books[recfile::GETDATAFILENUMBER(ledger)]);
    records::RecordNo number = 0;
    for (const auto& [key, record] : sorted) {
        keys.appendBytes(encodeEntry(keyFile, key, ++number));
        data.append(*record);
    }
    return data.commit() && keys.commit() && RestoreControlAccountLinks(books, codes);
}

}  // namespace app::medic
