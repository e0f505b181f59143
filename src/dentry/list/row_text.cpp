#include "dentry/list/row_text.h"

#include "platform/base/text.h"

namespace dentry {

using namespace platform;

namespace {

constexpr int kFirstYearOfLastCentury = 60;

// A number that rises with the date in "DD/MM/YY"; 0 for anything else.
int dateOrder(std::string_view date) {
    if (date.size() < std::string_view("DD/MM/YY").size()) return 0;
    const int day = parseInt(date.substr(0, 2));
    const int month = parseInt(date.substr(3, 2));
    int year = parseInt(date.substr(6));
    if (day == 0) return 0;
    if (year < 100) year += year < kFirstYearOfLastCentury ? 2000 : 1900;
    return (year * 100 + month) * 100 + day;
}

}  // namespace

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
        case ListKind::Amount: return {parseDouble(cell)};
        case ListKind::Integer:
        case ListKind::Long: return {static_cast<double>(parseInt(cell))};
        case ListKind::Date: return {static_cast<double>(dateOrder(trim(cell)))};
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
