// The list of the variables that a layout may name, as the variable module stores it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// The resource of the variable module that holds the list.
constexpr std::string_view kVariablesType = "SRCHVARDATA";
constexpr int kVariablesId = 1;

// What a layout is printed for. A variable names the kinds that offer it by adding these together.
enum DocumentKind : std::uint16_t {
    Sales = 1,
    Purchase = 2,
    Bank = 4,
    Invoice = 8,
    Statement = 16,
    Delivery = 32,
    Remittance = 64,
};

// Which of a variable's fields a kind of document reads.
enum KindColumn { SalesColumn, PurchaseColumn, BankColumn, SpareColumn, StatementColumn, kKindColumns };

constexpr KindColumn columnOf(DocumentKind kind) {
    switch (kind) {
        case Purchase:
        case Remittance: return PurchaseColumn;
        case Bank: return BankColumn;
        case Statement: return StatementColumn;
        default: return SalesColumn;
    }
}

struct LayoutVariableDef {
    std::string name;  // in capitals
    int width = 0;
    std::array<std::uint16_t, kKindColumns> fields{};  // 0 where the kind has none
    int number = 0;                                    // the rule that gives the value
    std::uint16_t kinds = 0;

    bool operator==(const LayoutVariableDef&) const = default;
};

std::string encodeVariables(std::span<const LayoutVariableDef> variables);
std::vector<LayoutVariableDef> decodeVariables(std::string_view bytes);

}  // namespace layout
