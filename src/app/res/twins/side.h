// What tells a customer's dialog from the supplier's twin of it.
#pragma once

#include "app/res/ids/ledgers.h"
#include "app/res/vocabulary.h"
#include "kit/records/accounts.h"

namespace app::res {

using records::LedgerType;

class Side {
public:
    constexpr explicit Side(records::LedgerSide side) : side_(side) {}

    template <class T>
    constexpr T pick(T customers, T suppliers) const {
        return side_ == records::LedgerSide::Customer ? customers : suppliers;
    }

    records::SideTraits traits() const { return traitsOf(side_); }
    LedgerType ledger() const { return traits().ledger; }
    int codeId() const { return pick(id::CustomerCode, id::SupplierCode); }
    Field field(Field customers) const { return pick(customers, supplierTwin(customers)); }

    // Puts "Customer" or "Supplier" in front.
    std::string title(std::string_view rest) const { return pick("Customer", "Supplier") + std::string(rest); }
    std::string noun() const { return pick("customer", "supplier"); }
    const char* picture() const { return pick("cust1", "supp1"); }

    Item accountBuffer() const {
        return buffer(pick(id::CustomerBuffer, id::SupplierBuffer), sizeof(records::CustomerSupplierRecord));
    }

    // The reference of the account in the buffer, which may hold any characters, and its name.
    Item reference() const {
        return text(codeId(), records::Code::kWidth)
            .upperCase()
            .bound(field(Field::CustomerReference))
            .lookup(ledger())
            .card("Type the " + noun() + "'s reference, or press F4 to choose it from the list.");
    }
    Item shownName() const { return shown(id::Name).bound(field(Field::CustomerName)); }

private:
    records::LedgerSide side_;
};

constexpr Side kCustomers{records::LedgerSide::Customer};
constexpr Side kSuppliers{records::LedgerSide::Supplier};

inline Item nominalBuffer() {
    return buffer(id::NominalBuffer, sizeof(records::NominalRecord));
}
inline Item bankBuffer() {
    return buffer(id::BankBuffer, sizeof(records::BankRecord));
}

}  // namespace app::res
