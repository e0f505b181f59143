/*
 * Decides which postings feed each summed box of the VAT return, and in which column of the box's
 * breakdown they stand. A posting belongs to a box when sideOf gives the box's side and the box's
 * takesCode accepts its tax code. TransactionGroup then picks the column, and groupTitle and
 * cellTitle find the words for that column on the same side. The table and the words are constant,
 * so no call here depends on an earlier one.
 */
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
// Not the opposite of isPurchase: an ordinary code passes both, and the side of the box then tells
// a sale from a purchase.
bool isSale(int code) {
    return !isEcPurchaseCode(code);
}
bool isPurchase(int code) {
    return !isEcSale(code);
}
// EC sales are kept out of the tax of box 1, though isSale lets them into the net of box 6.
bool isTaxedSale(int code) {
    return isSale(code) && !isEcSale(code);
}
// Acquisitions at the standard rate stay in, so the tax that box 2 shows as due can be reclaimed
// in box 4.
bool isTaxedPurchase(int code) {
    return isPurchase(code) && code != kEcZeroRatedPurchaseCode;
}

struct GroupWords {
    std::string_view salesTitle;
    std::string_view purchaseTitle;
    std::string_view VatsalesWord;
    std::string_view VatpurchaseWord;
};

// Both tables follow the order of Group. Under cash accounting Credits, index 1, is below the size
// of the shorter table and takes its words there, while Bank, index 2, falls back on kUsual[2].
const GroupWords& wordsOf(Group group, bool cashAccounting) {
    static constexpr GroupWords kUsual[kGroupCount] = {
        {msg::VatSalesInvoicesColumn.text, msg::VatPurchaseInvoicesColumn.text, msg::VatInvoicesWord.text,
         msg::VatInvoicesWord.text},
        {msg::VatSalesCreditsColumn.text, msg::VatPurchaseCreditsColumn.text, msg::VatCreditsWord.text,
         msg::VatCreditsWord.text},
        {msg::VatBankReceiptsColumn.text, msg::VatBankPaymentsColumn.text, msg::VatBankWord.text,
         msg::VatBankWord.text},
        {msg::VatCashReceiptsColumn.text, msg::VatCashPaymentsColumn.text, msg::VatCashWord.text,
         msg::VatCashWord.text},
        {msg::VatJournalCreditsColumn.text, msg::VatJournalDebitsColumn.text, msg::VatJournalsWord.text,
         msg::VatJournalsWord.text},
    };
    static constexpr GroupWords kCashAccounting[] = {
        {msg::VatSalesReceiptsColumn.text, msg::VatPurchasePaymentsColumn.text, msg::VatReceiptsWord.text,
         msg::VatPaymentsWord.text},
        {msg::VatSalesOnAccountColumn.text, msg::VatPurchaseOnAccountColumn.text, msg::VatOnAccountWord.text,
         msg::VatOnAccountWord.text},
    };
    const auto index = static_cast<std::size_t>(group);
    return cashAccounting && index < std::size(kCashAccounting) ? kCashAccounting[index] : kUsual[index];
}

}  // namespace

// The place in this table, not the number on the form, indexes the breakdowns of a return and the
// box of a Cell: box 4 stands at index 2.
const std::array<Box, kBoxCount> kBoxes{{
    {1, Customer, Figure::Tax, isTaxedSale, msg::VatBox1Title.text, msg::VatBox1Description.text,
     msg::VatBox1PageTitle.text, msg::VatCellSales.text, msg::VatCellTaxSuffix.text},
    {2, Supplier, Figure::Tax, isAcquisition, msg::VatBox2Title.text, msg::VatBox2Description.text,
     msg::VatBox2PageTitle.text, msg::VatCellAcquisitions.text, msg::VatCellTaxSuffix.text},
    {4, Supplier, Figure::Tax, isTaxedPurchase, msg::VatBox4Title.text, msg::VatBox4Description.text,
     msg::VatBox4PageTitle.text, msg::VatCellPurchase.text, msg::VatCellTaxSuffix.text},
    {6, Customer, Figure::Net, isSale, msg::VatBox6Title.text, msg::VatBox6Description.text, msg::VatBox6PageTitle.text,
     msg::VatCellSales.text, msg::VatCellNetSuffix.text},
    {7, Supplier, Figure::Net, isPurchase, msg::VatBox7Title.text, msg::VatBox7Description.text,
     msg::VatBox7PageTitle.text, msg::VatCellPurchase.text, msg::VatCellNetSuffix.text},
    {8, Customer, Figure::Net, isEcSale, msg::VatBox8Title.text, msg::VatBox8Description.text,
     msg::VatBox8PageTitle.text, msg::VatCellEcSales.text, ""},
    {9, Supplier, Figure::Net, isEcPurchaseCode, msg::VatBox9Title.text, msg::VatBox9Description.text,
     msg::VatBox9PageTitle.text, msg::VatCellEcPurchase.text, ""},
}};

std::vector<int> listedCodes(const ControlRecord& control, const Box& box) {
    std::vector<int> codes;
    for (int code = 0; code < kTaxCodeCount; ++code) {
        // Boxes 8 and 9 list their EC codes even when these are not in use; the boxes up to 7
        // leave such codes out.
        const bool shown = box.number > kLastGeneralBox || control.taxCode(code).inUse;
        if (shown && code != kOutsideVatTaxCode && box.takesCode(code)) codes.push_back(code);
    }
    return codes;
}

Group TransactionGroup(TransactionType type) {
    const TransactionEffect& effect = effectOf(type);
    // Types with a ledger side are settled first: the side's invoice and payment types share the
    // first column, and its other types go to Credits.
    if (effect.side) {
        const SideTraits side = traitsOf(*effect.side);
        return type == side.invoice || type == side.payment ? Group::Invoices : Group::Credits;
    }
    if (isJournal(type)) return Group::Journals;
    return effect.bankIn == BankIn::PettyCash ? Group::Cash : Group::Bank;
}

// The tax account decides, not the ledger, so bank, cash and journal types get a side too.
LedgerSide sideOf(TransactionType type) {
    return effectOf(type).taxAccount == ControlSlot::SalesTax ? Customer : Supplier;
}

std::string_view groupTitle(LedgerSide side, Group group, bool cashAccounting) {
    const GroupWords& words = wordsOf(group, cashAccounting);
    return side == Customer ? words.salesTitle : words.purchaseTitle;
}

// The suffix is joined without a space and must bring its own: "Purchase", "Bank" and " - VAT"
// make "Purchase Bank - VAT".
std::string cellTitle(const Box& box, Group group, bool cashAccounting) {
    const GroupWords& words = wordsOf(group, cashAccounting);
    return std::string(box.subject)
        .append(" ")
        .append(box.side == Customer ? words.VatsalesWord : words.VatpurchaseWord)
        .append(box.suffix);
}

}  // namespace app::vat
