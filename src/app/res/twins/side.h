// What tells a customer's dialog from the supplier's twin of it.
#pragma once

#include "app/res/ids/ledgers.h"
#include "app/res/vocabulary.h"
#include "kit/records/accounts.h"

namespace app::res {

using records::LedgerType;

// Holds nothing but the side, so it is passed by value and can be a constant. Dialogs are written
// once in the customer's terms, and this turns each number, id, field and word into the supplier's
// where needed.
class Side {
public:
    constexpr explicit Side(records::LedgerSide side) : side_(side) {}

    // Both arguments must have one type, and both are worked out before the choice is made, so
    // neither may depend on the side being its own. String literals of different lengths are
    // accepted, because they arrive as pointers.
    template <class T>
    constexpr T pick(T customers, T suppliers) const {
        return side_ == records::LedgerSide::Customer ? customers : suppliers;
    }

    records::SideTraits traits() const { return traitsOf(side_); }
    LedgerType ledger() const { return traits().ledger; }
    int codeId() const { return pick(id::CustomerCode, id::SupplierCode); }
    // Expects the customer's field, never one already changed to the supplier's. supplierTwin is
    // called even for a customer, since it is an argument of pick, so it must accept every field
    // passed here.
    Field field(Field customers) const { return pick(customers, supplierTwin(customers)); }

    // Puts "Customer" or "Supplier" in front.
    std::string title(std::string_view rest) const { return pick("Customer", "Supplier") + std::string(rest); }
    std::string noun() const { return pick("customer", "supplier"); }
    const char* picture() const { return pick("cust1", "supp1"); }

    // Only the id depends on the side; the record structure is common to both.
    dentry::builder::Item accountBuffer() const {
        return dentry::builder::buffer(pick(id::CustomerBuffer, id::SupplierBuffer),
                                       sizeof(records::CustomerSupplierRecord));
    }

    // The reference of the account in the buffer, which may hold any characters, and its name.
    dentry::builder::Item reference() const {
        return dentry::builder::text(codeId(), records::Code::kWidth)
            .upperCase()
            .bound(field(Field::CustomerReference))
            .lookup(ledger())
            .card("Type the " + noun() + "'s reference, or press F4 to choose it from the list.");
    }
    dentry::builder::Item shownName() const {
        return dentry::builder::shown(id::Name).bound(field(Field::CustomerName));
    }

private:
    records::LedgerSide side_;
};

constexpr Side kCustomers{records::LedgerSide::Customer};
constexpr Side kSuppliers{records::LedgerSide::Supplier};

// Nominal and bank accounts have no twin, so their buffers need no Side and have one id each.
inline dentry::builder::Item nominalBuffer() {
    return dentry::builder::buffer(id::NominalBuffer, sizeof(records::NominalRecord));
}
inline dentry::builder::Item bankBuffer() {
    return dentry::builder::buffer(id::BankBuffer, sizeof(records::BankRecord));
}

}  // namespace app::res
