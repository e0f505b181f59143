// The criteria by which a user narrows each list: per field a use flag, a comparison and one or two values.
#pragma once

#include "kit/records/stored.h"

namespace records {

enum class Comparison : Byte { Equal, NotEqual, Less, Greater, Between };

// The value to compare with. Only Between looks at the second.
template <class Value>
struct Bounds {
    Value first;
    Value second;
};

using AmountBounds = Bounds<Double>;
using NumberBounds = Bounds<Int32>;
using ShortBounds = Bounds<Int16>;

struct CustomerSupplierCriteria {
    // Indexes `used` and `comparison`.
    enum Criterion {
        ByReference,
        ByName,
        ByAddress,
        ByAnalysis = ByAddress + 5,
        ByTurnoverMonth = ByAnalysis + 3,
        ByTurnoverYear,
        ByCreditLimit,
        ByBalance,
        Count,
    };

    std::array<Byte, Count> used{};
    Byte allAccounts = 0;  // ticked in a new company; remembered, but narrows nothing
    Byte overCreditLimit = 0;
    std::array<Byte, 5> owingInPeriod{};  // current, 30, 60, 90 and 120 days
    std::array<Comparison, Count> comparison{};
    Bounds<Code> reference;
    Name name;
    Address address;
    std::array<Bounds<Name>, 3> analysis;
    AmountBounds turnoverMonth;
    AmountBounds turnoverYear;
    AmountBounds creditLimit;
    AmountBounds balance;
};
static_assert(sizeof(CustomerSupplierCriteria) == 485 && offsetof(CustomerSupplierCriteria, reference) == 35 &&
              offsetof(CustomerSupplierCriteria, turnoverMonth) == 421);

struct NominalCriteria {
    enum Criterion { ByCode, ByName, ByBalance, Count };

    std::array<Byte, Count> used{};
    std::array<Comparison, Count> comparison{};
    Bounds<Code> code;
    Name name;
    AmountBounds balance;  // compared without their signs
};
static_assert(sizeof(NominalCriteria) == 67 && offsetof(NominalCriteria, balance) == 51);

// The product, invoice and order criteria are edited and kept, but no list is narrowed by them.
struct ProductCriteria {
    static constexpr int Count = 16;

    std::array<Byte, Count> used{};
    std::array<Comparison, Count> comparison{};
    Bounds<Text<15>> code;
    Name description;
    AmountBounds salesPrice;
    AmountBounds costPrice;
    Int16 category;
    Text<9> unit;
    Text<17> location;
    Int16 department;
    Bounds<Code> supplier;
    Int16 taxCode;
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

    std::array<Byte, Count> used{};
    std::array<Comparison, Count> comparison{};
    NumberBounds number;
    Bounds<Code> account;
    ShortBounds date;
    AmountBounds total;
    Int16 kind;
};
static_assert(sizeof(InvoiceCriteria) == 58 && offsetof(InvoiceCriteria, date) == 36);

// Of sales orders and of purchase orders.
struct OrderCriteria {
    static constexpr int Count = 5;

    std::array<Byte, Count> used{};
    Byte status = 0;
    std::array<Comparison, Count> comparison{};
    Byte unused = 0;
    NumberBounds number;
    Bounds<Code> account;
    ShortBounds date;
    AmountBounds total;
};
static_assert(sizeof(OrderCriteria) == 54 && offsetof(OrderCriteria, date) == 34);

}  // namespace records
