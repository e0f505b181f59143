/*
 * Reads and writes the company's numbered lists, three of them as files of their own and the tax
 * codes as part of the control record. A file stores no numbers: an entry's place decides its
 * number, both when read and when written. Each write runs inside an action, and its outcome tells
 * whether it took effect.
 */
#include "app/shell/rules/code_lists.h"

#include "app/shell/rules/folders.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/replacement.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

template <class Record>
std::optional<std::vector<CodeEntry>> readEntries(recfile::FileControlBlock& file, int firstNumber, int count) {
    auto stored = recfile::readAll<Record>(file);
    if (!stored) return std::nullopt;
    // This also drops records beyond `count`, so the result has exactly `count` entries, whatever
    // the length of the file.
    stored->resize(count);

    std::vector<CodeEntry> entries;
    for (const Record& record : *stored) {
        CodeEntry& entry = entries.emplace_back(CodeEntry{firstNumber++, record.name.str()});
        if constexpr (std::is_same_v<Record, CurrencyRecord>) {
            entry.country = record.country.str();
            entry.countryCode = record.countryCode.str();
        }
    }
    return entries;
}

// CodeEntry::number is not looked at. The caller must pass the full list in order, since a missing
// entry would move all later ones down by one number.
template <class Record>
bool writeEntries(recfile::FileControlBlock& file, const std::vector<CodeEntry>& entries) {
    std::vector<Record> stored;
    for (const CodeEntry& entry : entries) {
        Record& record = stored.emplace_back();
        record.name = entry.name;
        if constexpr (std::is_same_v<Record, CurrencyRecord>) {
            record.country = entry.country;
            record.countryCode = entry.countryCode;
        }
    }
    return replaceAll(file, stored);
}

Outcome storeTaxCodes(Books& books, const TaxCodes& codes) {
    const TaxCodes before = books.control.taxCodes;
    books.control.taxCodes = codes;
    // By way of its text, so that the rate is the nearest number to what the list shows.
    for (TaxCodeEntry& code : books.control.taxCodes) {
        // A rate typed as 17.456 is kept as 17.46.
        code.rate = platform::leadingNumber(utils::amountText(utils::ROUND(code.rate)));
    }
    if (!books.saveControl()) {
        // The copy in memory must not show codes that never reached the disk, as later postings
        // and saves work from it.
        books.control.taxCodes = before;
        return writeFailure(books, DataFile::Control);
    }
    books.noteChange({LedgerType::Control, ChangeAction::PostingsMade});
    return done();
}

}  // namespace

DataFile fileOf(CodeList list) {
    if (list == CodeList::Departments) return DataFile::Departments;
    // Whatever is neither departments nor currencies falls through to the stock categories; a new
    // kind of list needs its own case here and in the two functions below.
    return list == CodeList::Currencies ? DataFile::Currencies : DataFile::StockCategories;
}

std::optional<std::vector<CodeEntry>> readCodeList(Books& books, CodeList list) {
    recfile::FileControlBlock& file = books[fileOf(list)];
    // The third record is thus department 2, whereas the third currency is number 3.
    if (list == CodeList::Departments) return readEntries<DepartmentRecord>(file, 0, kDepartmentCount);
    if (list == CodeList::Currencies) return readEntries<CurrencyRecord>(file, 1, kCurrencyCount);
    return readEntries<StockCategoryRecord>(file, 1, kStockCategoryCount);
}

Outcome writeCodeList(Books& books, CodeList list, const std::vector<CodeEntry>& entries) {
    // The record type chosen here must match the file that fileOf() gives, or records of the wrong
    // layout would be written.
    const auto write = list == CodeList::Departments  ? writeEntries<DepartmentRecord>
                       : list == CodeList::Currencies ? writeEntries<CurrencyRecord>
                                                      : writeEntries<StockCategoryRecord>;
    return asOneAction(
        books, [&] { return write(books[fileOf(list)], entries) ? done() : writeFailure(books, fileOf(list)); });
}

Outcome saveTaxCodes(Books& books, const TaxCodes& codes) {
    return wholeOrNothing(books, [&] { return storeTaxCodes(books, codes); });
}

}  // namespace app
