/*
 * Converts a column's stored value to and from the text of its cell, by handing each cell kind to
 * the field routines as the field kind that format() picks. Yes/no and hours need their own
 * parsing, so setText deals with them first. A view without storage reads as zero or empty text,
 * and ignores what is set.
 */
#include "dentry/grid/cell_value.h"

#include <vector>

#include "dentry/core/field_kind.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

namespace dentry {

using namespace platform;

namespace {

constexpr int kDateLength = 10;

}  // namespace

bool isAmountKind(CellKind kind) {
    return kind == CellKind::Amount || kind == CellKind::SignedAmount || kind == CellKind::Hours;
}

bool isTextKind(CellKind kind) {
    return kind == CellKind::Text || kind == CellKind::Date || kind == CellKind::TaxCode || kind == CellKind::Code ||
           kind == CellKind::Digits || kind == CellKind::ProductCode;
}

// A cell is stored as the field that is most like it.
FieldFormat CellValue::format() const {
    if (isAmountKind(kind_)) return {FieldKind::Amount, width_, decimals_};
    switch (kind_) {
        case CellKind::Date: return {FieldKind::Date, kDateLength + 1};
        case CellKind::Integer:
        case CellKind::YesNo: return {FieldKind::Integer, width_};
        case CellKind::Hundredths: return {FieldKind::Hundredths, width_};
        case CellKind::Long: return {FieldKind::Long, width_};
        // Text takes one more than the column's width: a width of 8 gives a format of 9. A date
        // ignores the width.
        default: return {isTextKind(kind_) ? FieldKind::Text : FieldKind::None, width_ + 1};
    }
}

std::size_t CellValue::sizeOf(CellKind kind, int width) {
    return storageSize(CellValue(kind, width, nullptr).format());
}

double CellValue::amount() const {
    return storage_ ? loadNumber(storage_, storageOf(format())) : 0;
}

int CellValue::number() const {
    // The cast drops any fraction, so 2.9 gives 2.
    return static_cast<int>(amount());
}

std::string CellValue::text() const {
    // Leading blanks belong to a text, but in a number they are only alignment.
    const std::string shown = cellText();
    return std::string(isTextKind(kind_) ? trimmedRight(shown) : trimmed(shown));
}

void CellValue::setAmount(double amount) const {
    if (storage_) storeNumber(storage_, storageOf(format()), amount);
}

void CellValue::setNumber(int number) const {
    setAmount(number);
}

void CellValue::setText(std::string_view text) const {
    if (!storage_) return;
    if (kind_ == CellKind::YesNo) {
        // Only a capital Y in first place counts as yes; "yes" and empty text store 0.
        setNumber(text.starts_with('Y'));
    } else if (kind_ == CellKind::Hours) {
        // Text that is not a number of hours leaves the stored value alone.
        if (const auto hours = parseHours(text)) setAmount(utils::ROUND(*hours, decimals_));
    } else {
        parseField(storage_, format(), text);
    }
}

std::string CellValue::cellText() const {
    if (!storage_) return {};
    if (kind_ == CellKind::YesNo) return number() ? "Y" : "N";
    if (isTextKind(kind_)) return loadText(storage_, format());
    // Adding zero turns a negative zero into a plain one.
    if (isAmountKind(kind_)) return platform::format("%*.*f", width_, decimals_, amount() + 0.0);
    return formatField(storage_, format(), false);
}

// Kinds other than text are compared by the number they store, so "5" and "5.00" are the same
// amount.
bool sameCellValue(CellKind kind, std::string_view before, std::string_view after) {
    if (isTextKind(kind)) return trimmedRight(before) == trimmedRight(after);

    std::vector<std::byte> scratch(CellValue::sizeOf(kind, 0));
    // A kind without storage has nothing to compare, and counts as changed.
    if (scratch.empty()) return false;
    const CellValue value(kind, 0, scratch.data());
    value.setText(before);
    const double stored = value.amount();
    value.setText(after);
    return value.amount() == stored;
}

}  // namespace dentry
