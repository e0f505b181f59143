#include "dentry/list/row_text.h"

#include "kit/utils/dates.h"
#include "platform/base/text.h"

namespace dentry {

using namespace platform;

RowCell cellOfRow(std::string_view row, int index) {
    for (; index > 0; --index) {
        const auto tab = row.find('\t');
        if (tab == row.npos) return {};
        row.remove_prefix(tab + 1);
    }
    const std::string_view cell = row.substr(0, row.find('\t'));
    const auto colour = cell.find('\r');
    if (colour == cell.npos) return {cell};
    return {cell.substr(0, colour), cell.substr(colour + 1)};
}

SortValue sortValue(ListKind kind, std::string_view cell) {
    switch (kind) {
        case ListKind::Amount: return {leadingNumber(cell)};
        case ListKind::Integer:
        case ListKind::Long: return {static_cast<double>(leadingInteger(cell))};
        // By the day's number, which keeps 2000 after 1999 where year, month, day as text would not. A date that
        // cannot be read, a blank one included, counts as 0 and comes first, as blanks do among texts.
        case ListKind::Date: return {static_cast<double>(utils::DATESTRINGTONUMBER(cell))};
        case ListKind::Text: break;
    }
    return {0, std::string(cell)};
}

std::weak_ordering compareValues(const SortValue& left, const SortValue& right) {
    if (left.number != right.number) {
        return left.number < right.number ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    return lstrcmp(left.text, right.text) <=> 0;
}

}  // namespace dentry
