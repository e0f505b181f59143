// The criteria by which a user narrows each list: per field a use flag, a comparison and one or two values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/records/stored.h"

namespace records {

enum class Comparison : std::uint8_t { Equal, NotEqual, Less, Greater, Between };

// The value to compare with. Only Between looks at the second.
template <class Value>
struct Bounds {
    Value first;
    Value second;
};

using AmountBounds = Bounds<Stored<double>>;
using NumberBounds = Bounds<Stored<std::int32_t>>;
using ShortBounds = Bounds<Stored<std::int16_t>>;

struct CustomerSupplierCriteria {
    // Indexes `used` and `comparison`.
    enum Criterion {
        Reference,
        Name,
        Address,
        Analysis = Address + 5,
        TurnoverMonth = Analysis + 3,
        TurnoverYear,
        CreditLimit,
        Balance,
        Count,
    };

    std::array<std::uint8_t, Count> used;
    std::uint8_t allAccounts;  // ticked in a new company; remembered, but narrows nothing
    std::uint8_t overCreditLimit;
    std::array<std::uint8_t, 5> owingInPeriod;  // current, 30, 60, 90 and 120 days
    std::array<Comparison, Count> comparison;
    Bounds<Text<7>> reference;
    Text<31> name;
    std::array<Text<31>, 5> address;
    std::array<Bounds<Text<31>>, 3> analysis;
    AmountBounds turnoverMonth;
    AmountBounds turnoverYear;
    AmountBounds creditLimit;
    AmountBounds balance;
};
static_assert(sizeof(CustomerSupplierCriteria) == 485 && offsetof(CustomerSupplierCriteria, reference) == 35 &&
              offsetof(CustomerSupplierCriteria, turnoverMonth) == 421);

struct NominalCriteria {
    enum Criterion { Code, Name, Balance, Count };

    std::array<std::uint8_t, Count> used;
    std::array<Comparison, Count> comparison;
    Bounds<Text<7>> code;
    Text<31> name;
    AmountBounds balance;  // compared without their signs
};
static_assert(sizeof(NominalCriteria) == 67 && offsetof(NominalCriteria, balance) == 51);

// The product, invoice and order criteria are edited and kept, but no list is narrowed by them.
struct ProductCriteria {
    static constexpr int Count = 16;

    std::array<std::uint8_t, Count> used;
    std::array<Comparison, Count> comparison;
    Bounds<Text<15>> code;
    Text<31> description;
    AmountBounds salesPrice;
    AmountBounds costPrice;
    Stored<std::int16_t> category;
    Text<9> unit;
    Text<17> location;
    Stored<std::int16_t> department;
    Bounds<Text<7>> supplier;
    Stored<std::int16_t> taxCode;
    AmountBounds inStock;
    AmountBounds onOrder;
    AmountBounds allocated;
    Bounds<Text<17>> partReference;
    ShortBounds lastIssueDate;
    ShortBounds lastPurchaseDate;
};
static_assert(sizeof(ProductCriteria) == 261 && offsetof(ProductCriteria, category) == 125 &&
              offsetof(ProductCriteria, inStock) == 171 && offsetof(ProductCriteria, lastIssueDate) == 253);

struct InvoiceCriteria {
    static constexpr int Count = 7;

    std::array<std::uint8_t, Count> used;
    std::array<Comparison, Count> comparison;
    NumberBounds number;
    Bounds<Text<7>> account;
    ShortBounds date;
    AmountBounds total;
    Stored<std::int16_t> kind;
};
static_assert(sizeof(InvoiceCriteria) == 58 && offsetof(InvoiceCriteria, date) == 36);

// Of sales orders and of purchase orders.
struct OrderCriteria {
    static constexpr int Count = 5;

    std::array<std::uint8_t, Count> used;
    std::uint8_t status;
    std::array<Comparison, Count> comparison;
    std::uint8_t unused;
    NumberBounds number;
    Bounds<Text<7>> account;
    ShortBounds date;
    AmountBounds total;
};
static_assert(sizeof(OrderCriteria) == 54 && offsetof(OrderCriteria, date) == 34);

}  // namespace records
