// Invoices, sales orders and purchase orders: a header, and the chain of its items.
#pragma once

#include <cstring>

#include "kit/records/stored.h"

namespace records {

enum class InvoiceKind : Byte { Product, FromOrder, Service, CreditNote };

// For a purchase order, "allocated" reads "on order".
enum class OrderStatus : Byte {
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
    Int32 number;
    Code account;
    Name name;
    Address address;
    Address deliveryAddress;
    Text<11> deliveryReference;
    Text<8> orderNumber;
    Name takenBy;
    Text<7> customerOrderNumber;
    Name telephone;
    std::array<Name, 3> notes;
    Text<7> paymentReference;
    Code carriageNominal;
    Code globalNominal;
    Name globalDescription;
    InvoiceKind kind{};
    Double net;
    Double tax;
    Double settlementDiscount;  // percent
    Double amountPaid;
    Double carriageNet;
    Double carriageTax;
    Date date;
    Int16 settlementDays;
    Date dueDate;
    Int16 carriageTaxCode;
    Int16 carriageDepartment;
    Int16 globalTaxCode;
    Int16 globalDepartment;
    Link firstItem;
    Byte printed = 0;
    Byte posted = 0;
    OrderStatus status{};
    Stored<std::uint32_t> updateCounter;

    double total() const { return net + tax + carriageNet + carriageTax; }
};
static_assert(sizeof(DocumentRecord) == 659 && offsetof(DocumentRecord, orderNumber) == 363 &&
              offsetof(DocumentRecord, kind) == 585 && offsetof(DocumentRecord, firstItem) == 648);

// Record 1 of an item file belongs to no document: its link starts the chain of free records.
struct DocumentItemRecord {
    static constexpr int kTextLines = 4;

    Text<15> product;  // blank for a line without one
    Name description;
    std::array<Name, 2> comments;
    Text<9> unit;
    Double quantity;
    Double allocated;
    Double delivered;
    Double toDeliver;
    Double unitPrice;
    Double discount;  // percent
    Int16 lineNumber;
    Double taxRate;
    Double net;
    Double tax;
    Code nominal;
    Byte flag = 0;
    Int16 department;
    Int16 taxCode;
    Link next;  // of the same document; 0 ends the chain

    // An item of a service invoice holds lines of free text in place of the product and its quantities.
    Name textLine(int line) const {
        Name text;
        std::memcpy(&text, reinterpret_cast<const char*>(this) + line * sizeof text, sizeof text);
        return text;
    }
};
static_assert(sizeof(DocumentItemRecord) == 207 && offsetof(DocumentItemRecord, quantity) == 117 &&
              offsetof(DocumentItemRecord, taxRate) == 167 && offsetof(DocumentItemRecord, next) == 203);

}  // namespace records
