// The typed value bound to a grid column, and its conversion from and to the text of a cell.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dentry/grid/columns.h"

namespace dentry {

struct FieldFormat;

// A view of a column's storage. Setting it changes no cell until the cell or its line is updated.
class CellValue {
public:
    CellValue() = default;
    CellValue(CellKind kind, int width, void* storage) : kind_(kind), width_(width), storage_(storage) {}

    // The bytes that a value needs; 0 for a kind that has none.
    static std::size_t sizeOf(CellKind kind, int width);

    double amount() const;     // the amount kinds and hours
    int number() const;        // integers, hundredths and yes/no
    std::string text() const;  // as its cell shows it, without the blanks that pad it

    void setAmount(double amount) const;
    void setNumber(int number) const;
    void setText(std::string_view text) const;  // any kind: converted as if it had been typed

    // What a cell shows for the value: amounts right-aligned in the storage width.
    std::string cellText() const;

    void setDecimals(int places) { decimals_ = places; }
    void* data() const { return storage_; }

private:
    FieldFormat format() const;

    CellKind kind_ = CellKind::None;
    int width_ = 0;
    int decimals_ = 2;
    void* storage_ = nullptr;
};

bool isAmountKind(CellKind kind);
bool isTextKind(CellKind kind);

// Whether two texts would be stored as the same value.
bool sameCellValue(CellKind kind, std::string_view before, std::string_view after);

}  // namespace dentry
