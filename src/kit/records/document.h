// Invoices, sales orders and purchase orders: a header, and the chain of its items.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kit/records/stored.h"

namespace records {

enum class InvoiceKind : std::uint8_t { Product, FromOrder, Service, CreditNote };

// For a purchase order, "allocated" reads "on order".
enum class OrderStatus : std::uint8_t {
    Open,
    PartAllocated,
    Allocated,
    Cancelled,
    PartDelivered,
    PartDeliveredPartAllocated,
    PartDeliveredAllocated,
    PartDeliveredCancelled,
    Complete,
};

struct DocumentRecord {
    Stored<std::int32_t> number;
    Text<7> account;
    Text<31> name;
    std::array<Text<31>, 5> address;
    std::array<Text<31>, 5> deliveryAddress;
    Text<11> deliveryReference;
    Text<8> orderNumber;
    Text<31> takenBy;
    Text<7> customerOrderNumber;
    Text<31> telephone;
    std::array<Text<31>, 3> notes;
    Text<7> paymentReference;
    Text<7> carriageNominal;
    Text<7> globalNominal;
    Text<31> globalDescription;
    InvoiceKind kind;
    Stored<double> net;
    Stored<double> tax;
    Stored<double> settlementDiscount;  // percent
    Stored<double> amountPaid;
    Stored<double> carriageNet;
    Stored<double> carriageTax;
    Stored<std::int16_t> date;
    Stored<std::int16_t> settlementDays;
    Stored<std::int16_t> dueDate;
    Stored<std::int16_t> carriageTaxCode;
    Stored<std::int16_t> carriageDepartment;
    Stored<std::int16_t> globalTaxCode;
    Stored<std::int16_t> globalDepartment;
    Stored<std::int32_t> firstItem;
    std::uint8_t printed;
    std::uint8_t posted;
    OrderStatus status;
    Stored<std::uint32_t> updateCounter;

    double total() const { return net + tax + carriageNet + carriageTax; }
};
static_assert(sizeof(DocumentRecord) == 659 && offsetof(DocumentRecord, orderNumber) == 363 &&
              offsetof(DocumentRecord, kind) == 585 && offsetof(DocumentRecord, firstItem) == 648);

// Record 1 of an item file belongs to no document: its link starts the chain of free records.
struct DocumentItemRecord {
    static constexpr int kTextLines = 4;

    Text<15> product;  // blank for a line without one
    Text<31> description;
    std::array<Text<31>, 2> comments;
    Text<9> unit;
    Stored<double> quantity;
    Stored<double> allocated;
    Stored<double> delivered;
    Stored<double> toDeliver;
    Stored<double> unitPrice;
    Stored<double> discount;  // percent
    Stored<std::int16_t> lineNumber;
    Stored<double> taxRate;
    Stored<double> net;
    Stored<double> tax;
    Text<7> nominal;
    std::uint8_t flag;
    Stored<std::int16_t> department;
    Stored<std::int16_t> taxCode;
    Stored<std::int32_t> next;  // of the same document; 0 ends the chain

    // An item of a service invoice holds lines of free text in place of the product and its quantities.
    Text<31> textLine(int line) const {
        Text<31> text;
        std::memcpy(&text, reinterpret_cast<const char*>(this) + line * sizeof text, sizeof text);
        return text;
    }
};
static_assert(sizeof(DocumentItemRecord) == 207 && offsetof(DocumentItemRecord, quantity) == 117 &&
              offsetof(DocumentItemRecord, taxRate) == 167 && offsetof(DocumentItemRecord, next) == 203);

}  // namespace records
