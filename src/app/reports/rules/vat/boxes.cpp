#include "app/reports/rules/vat/boxes.h"

#include "app/shell/rules/vat_mark.h"
#include "kit/records/effects.h"

using namespace records;

namespace app::vat {

using enum LedgerSide;

namespace {

bool isEcSale(int code) {
    return code == kEcSalesCode;
}
bool isAcquisition(int code) {
    return code == kEcStandardPurchaseCode;
}
bool isSale(int code) {
    return !isEcPurchaseCode(code);
}
bool isPurchase(int code) {
    return !isEcSale(code);
}
bool isTaxedSale(int code) {
    return isSale(code) && !isEcSale(code);
}
bool isTaxedPurchase(int code) {
    return isPurchase(code) && code != kEcZeroRatedPurchaseCode;
}

struct GroupWords {
    std::string_view salesTitle;
    std::string_view purchaseTitle;
    std::string_view salesWord;
    std::string_view purchaseWord;
};

const GroupWords& wordsOf(Group group, bool cashAccounting) {
    static constexpr GroupWords kUsual[kGroupCount] = {
        {"Sales Invoices", "Purchase Invoices", "Invoices", "Invoices"},
        {"Sales Credits", "Purchase Credits", "Credits", "Credits"},
        {"Bank Receipts", "Bank Payments", "Bank", "Bank"},
        {"Cash Receipts", "Cash Payments", "Cash", "Cash"},
        {"Journal Credits", "Journal Debits", "Journals", "Journals"},
    };
    static constexpr GroupWords kCashAccounting[] = {
        {"Sales Receipts", "Purchase Payments", "Receipts", "Payments"},
        {"Sales On Account", "Purchase On Account", "On Account", "On Account"},
    };
    const auto index = static_cast<std::size_t>(group);
    return cashAccounting && index < std::size(kCashAccounting) ? kCashAccounting[index] : kUsual[index];
}

}  // namespace

const std::array<Box, kBoxCount> kBoxes{{
    {1, Customer, Figure::Tax, isTaxedSale, "VAT due on Sales", "VAT due in this period on sales",
     "VAT due in this period on Sales", "Sales", " - VAT"},
    {2, Supplier, Figure::Tax, isAcquisition, "VAT due on EC Acquisitions", "VAT due in this period on EC Acquisitions",
     "VAT due in this period on EC acquisitions", "Acquisitions", " - VAT"},
    {4, Supplier, Figure::Tax, isTaxedPurchase, "VAT reclaimed on Purchases",
     "VAT reclaimed in this period on purchases", "VAT reclaimed in this period on Purchases", "Purchase", " - VAT"},
    {6, Customer, Figure::Net, isSale, "Total net Sales", "Total value of sales excluding any VAT",
     "Total value of Sales, excluding VAT", "Sales", " - NET"},
    {7, Supplier, Figure::Net, isPurchase, "Total net Purchases", "Total value of purchases excluding any VAT",
     "Total value of Purchases, excluding VAT", "Purchase", " - NET"},
    {8, Customer, Figure::Net, isEcSale, "Total EC Sales, excluding VAT", "Total value of all EC sales, excluding VAT",
     "Total value of EC Sales, excluding VAT", "EC Sales", ""},
    {9, Supplier, Figure::Net, isEcPurchaseCode, "Total EC Purchases, excluding VAT",
     "Total value of all EC purchases, excluding VAT", "Total value of EC Purchases, excluding VAT", "EC Purchase", ""},
}};

std::vector<int> listedCodes(const ControlRecord& control, const Box& box) {
    std::vector<int> codes;
    for (int code = 0; code < kTaxCodeCount; ++code) {
        const bool shown = box.number > kLastGeneralBox || control.taxCode(code).inUse;
        if (shown && code != kOutsideVatTaxCode && box.takesCode(code)) codes.push_back(code);
    }
    return codes;
}

Group TransactionGroup(TransactionType type) {
    const TransactionEffect& effect = effectOf(type);
    if (effect.side) {
        const SideTraits side = traitsOf(*effect.side);
        return type == side.invoice || type == side.payment ? Group::Invoices : Group::Credits;
    }
    if (isJournal(type)) return Group::Journals;
    return effect.bankIn == BankIn::PettyCash ? Group::Cash : Group::Bank;
}

LedgerSide sideOf(TransactionType type) {
    return effectOf(type).taxAccount == ControlSlot::SalesTax ? Customer : Supplier;
}

std::string_view groupTitle(LedgerSide side, Group group, bool cashAccounting) {
    const GroupWords& words = wordsOf(group, cashAccounting);
    return side == Customer ? words.salesTitle : words.purchaseTitle;
}

std::string cellTitle(const Box& box, Group group, bool cashAccounting) {
    const GroupWords& words = wordsOf(group, cashAccounting);
    return std::string(box.subject)
        .append(" ")
        .append(box.side == Customer ? words.salesWord : words.purchaseWord)
        .append(box.suffix);
}

}  // namespace app::vat
