#include "app/shell/rules/field_map.h"

#include <span>
#include <unordered_map>

#include "app/shell/rules/working_cells.h"
#include "kit/records/accounts.h"
#include "kit/records/company.h"
#include "kit/records/document.h"
#include "kit/records/posting.h"
#include "kit/records/product.h"

namespace app {
namespace {

using namespace records;
using enum Field;
using Places = std::unordered_map<Field, FieldPlace>;

// Learns where fields lie from the members of a specimen record.
template <class Record>
class Mapper {
public:
    Mapper(Places& places, FieldHome home) : places_(places), home_(home) {}

    const Record& specimen() const { return specimen_; }

    // Gives consecutive numbers to the members, and to every value in those that are arrays or ranges.
    template <class... Members>
    void operator()(Field first, const Members&... members) {
        next_ = first;
        (add(members), ...);
    }

    // The same for one member of every element of an array.
    template <class Element, std::size_t Count, class Member>
    void each(Field first, const std::array<Element, Count>& elements, Member Element::*member) {
        next_ = first;
        for (const Element& element : elements) add(element.*member);
    }

    // For what is not a member of its own: `size` bytes, `skip` bytes after the start of a member.
    void overlay(Field field, const void* member, std::size_t skip, std::size_t size) {
        places_[field] = {home_, offsetOf(member) + skip, size};
    }

private:
    std::size_t offsetOf(const void* member) const {
        return static_cast<std::size_t>(static_cast<const char*>(member) - reinterpret_cast<const char*>(&specimen_));
    }

    template <class Value>
    void add(const Value& value) {
        overlay(next_, &value, 0, sizeof value);
        next_ = next_ + 1;
    }
    template <class Value>
    void add(const Bounds<Value>& range) {
        add(range.first);
        add(range.second);
    }
    template <class Value, std::size_t Count>
    void add(const std::array<Value, Count>& values) {
        for (const Value& value : values) add(value);
    }
    template <class Value, std::size_t Count>
    void add(std::span<const Value, Count> values) {
        for (const Value& value : values) add(value);
    }

    Places& places_;
    FieldHome home_;
    Record specimen_{};
    Field next_ = None;
};

void mapAccount(Places& places, FieldHome home, Field first) {
    Mapper<CustomerSupplierRecord> map(places, home);
    const auto& r = map.specimen();
    map(first, r.reference, r.name, r.address, r.contact, r.telephone, r.fax, r.analysis, r.balance, r.creditLimit,
        r.turnoverYear, r.turnoverMonth, r.turnoverLastYear, r.firstPosting, r.lastPosting, r.lastActive, r.currency,
        r.settlementDiscount, r.dueDays, r.terms, r.defaultNominal, r.department, r.taxCode, r.taxId);
}

void mapNominal(Places& places) {
    Mapper<NominalRecord> map(places, FieldHome::Nominal);
    const auto& r = map.specimen();
    map(NominalCode, r.code, r.name, r.kind, r.balance, r.periods, r.lastYear, r.budgets, r.firstPosting,
        r.lastPosting);
}

void mapBank(Places& places) {
    Mapper<BankRecord> map(places, FieldHome::Bank);
    const auto& r = map.specimen();
    map(BankCode, r.code, r.name, r.accountNumber, r.accountName, r.address, r.currency, r.sortCode, r.nextCheque,
        r.nextDeposit, r.nextWithdrawal);
}

void mapPosting(Places& places) {
    Mapper<PostingRecord> map(places, FieldHome::Posting);
    const auto& r = map.specimen();
    map(PostingType, r.type, r.account, r.nominal, r.details, r.reference, r.paymentReference, r.chequeNumber,
        r.bankReconciled, r.vatReconciled, r.date, r.datePaid, r.department, r.taxCode, r.net, r.tax, r.amountPaid,
        r.paidAtLastClear, r.paid, r.nextOfAccount, r.nextOfNominal);
}

void mapProduct(Places& places) {
    Mapper<ProductRecord> map(places, FieldHome::Product);
    const auto& r = map.specimen();
    map(ProductCode, r.code, r.description, r.department, r.taxCode);
    map(ProductNominal, r.nominal, r.unit, r.salesPrice, r.lastCostPrice, r.reorderLevel, r.reorderQuantity, r.inStock,
        r.onOrder, r.allocated, r.discountRates[0], r.supplier, r.partReference, r.location, r.lastIssueDate,
        r.lastPurchaseDate, r.assemblyLevel, r.components, r.componentQuantities[0]);
    map.each(ProductMonthQuantity, r.thisYear, &ProductMonth::quantity);
    map.each(ProductMonthValue, r.thisYear, &ProductMonth::salesValue);
    map.each(ProductMonthCost, r.thisYear, &ProductMonth::costValue);
    map.each(ProductBudgetQuantity, r.budgets, &ProductBudget::quantity);
    map.each(ProductBudgetValue, r.budgets, &ProductBudget::value);
    map.each(ProductLastYearQuantity, r.lastYear, &ProductMonth::quantity);
    map.each(ProductLastYearValue, r.lastYear, &ProductMonth::salesValue);
    map.each(ProductLastYearCost, r.lastYear, &ProductMonth::costValue);
    map(ProductFirstMovement, r.firstMovement, r.lastMovement, r.linkCount, r.category, r.nonStock);
}

void mapMovement(Places& places) {
    Mapper<StockMovementRecord> map(places, FieldHome::Movement);
    const auto& r = map.specimen();
    map(MovementStockCode, r.product, r.details, r.reference, r.quantity, r.costPrice, r.salesPrice, r.quantityUsed,
        r.type, r.date, r.next);
}

void mapDocument(Places& places) {
    Mapper<DocumentRecord> map(places, FieldHome::Document);
    const auto& r = map.specimen();
    map(DocumentNumber, r.number, r.account, r.name, r.address, r.deliveryAddress);
    map(DocumentSpareText, r.deliveryReference, r.net, r.tax);
    map(DocumentSettlementDiscount, r.settlementDiscount, r.amountPaid, r.date, r.settlementDays, r.dueDate, r.kind,
        r.printed, r.posted, r.firstItem, r.orderNumber, r.customerOrderNumber, r.telephone, r.notes,
        r.paymentReference, r.takenBy, r.carriageTaxCode, r.carriageDepartment, r.carriageNet, r.carriageTax,
        r.carriageNominal, r.globalNominal, r.globalDepartment, r.globalTaxCode, r.globalDescription, r.status);
}

void mapItem(Places& places) {
    constexpr int kFreeTextLines = 5;
    Mapper<DocumentItemRecord> map(places, FieldHome::Item);
    const auto& r = map.specimen();
    map(ItemStockCode, r.product, r.description, r.unit, r.quantity, r.unitPrice, r.discount);
    map(ItemAllocated, r.allocated, r.delivered, r.toDeliver, r.comments);
    for (int line = 0; line < kFreeTextLines; ++line) {
        map.overlay(ItemFreeText + line, &r, line * sizeof(Name), sizeof(Name));
    }
    map(ItemTaxRate, r.taxRate, r.net, r.tax);
    map(ItemNominal, r.nominal);
    map(ItemSpareFlag, r.flag, r.department, r.taxCode, r.lineNumber, r.next);
}

void mapCompany(Places& places) {
    Mapper<CompanyRecord> map(places, FieldHome::Company);
    const auto& r = map.specimen();
    const auto mapDefaults = [&map](Field first, const AccountDefaults& d) {
        map(first, d.department, d.creditLimit, d.terms, d.dueDays, d.settlementDiscount, d.nominal, d.taxCode,
            d.currency, d.analysisLabels);
    };
    const StockDefaults& stock = r.stockDefaults;

    map(CompanyName, r.name, r.address);
    map.overlay(CompanyPassword, &r.password, 0, sizeof r.password);
    map(CompanyAddressLabel, r.addressLabels);
    mapDefaults(CustomerDefaultDepartment, r.customerDefaults);
    mapDefaults(SupplierDefaultDepartment, r.supplierDefaults);
    map(ProductDefaultNominal, stock.nominal, stock.department, stock.taxCode, stock.units, stock.category);
    map(OutputToDisplay, r.output.display, r.output.printer, r.output.file);
    map(OutputToPreview, r.output.preview);
    map(YearFirstMonth, r.firstMonth, r.startYear, r.optionBytes, r.cashAccounting, r.pageThrow);
}

void mapAccountCriteria(Mapper<ListCriteria>& map, const CustomerSupplierCriteria& c, Field (*side)(Field)) {
    const auto& reference = c.reference.first.bytes;
    map(side(CustomerCriteriaUsed), c.used, c.allAccounts, c.overCreditLimit, c.owingInPeriod,
        std::span(c.comparison).first<3>(), c.comparison, std::span(reference).first<3>(), c.reference, c.name,
        c.address);
    map(side(CustomerCriteriaAnalysis), c.analysis, c.turnoverMonth, c.turnoverYear);
    map(side(CustomerCriteriaCreditLimit), c.creditLimit, c.balance);
}

void mapCriteria(Places& places) {
    Mapper<ListCriteria> map(places, FieldHome::Criteria);
    const auto& r = map.specimen();
    mapAccountCriteria(map, r.customers, [](Field field) { return field; });
    mapAccountCriteria(map, r.suppliers, supplierTwin);
    map(CustomerCriteriaFirstAnalysis, r.customers.analysis[0].first);
    map(NominalCriteriaUsed, r.nominal.used, r.nominal.comparison, r.nominal.code, r.nominal.name, r.nominal.balance);

    const ProductCriteria& p = r.products;
    map(ProductCriteriaUsed, p.used, std::span(p.comparison).first<8>());
    map(ProductCriteriaLateOperator, std::span(p.comparison).last<8>(), p.code, p.description, p.salesPrice,
        p.costPrice, p.category, p.unit, p.location, p.department, p.supplier, p.taxCode, p.inStock, p.onOrder,
        p.allocated, p.partReference, p.lastIssueDate, p.lastPurchaseDate);

    const InvoiceCriteria& i = r.invoices;
    map(InvoiceCriteriaUsed, i.used, i.comparison, i.number, i.account, i.date, i.total, i.kind);

    const auto mapOrders = [&map](Field firstFlag, Field firstValue, const OrderCriteria& o) {
        map(firstFlag, o.used, o.status, o.comparison);
        map(firstValue, o.number, o.account, o.date, o.total);
    };
    mapOrders(SalesOrderCriteriaUsed, SalesOrderCriteriaNumber, r.salesOrders);
    mapOrders(PurchaseOrderCriteriaUsed, PurchaseOrderCriteriaNumber, r.purchaseOrders);
}

void mapWorkingCells(Places& places) {
    Mapper<ReportFieldChoices> choices(places, FieldHome::ReportChoices);
    const auto& chosen = choices.specimen();
    choices(CustomerReportChoice, chosen.customers, chosen.suppliers, chosen.nominal);
    choices(SpareFlag, chosen.spare);

    Mapper<MergeCells> merge(places, FieldHome::Merge);
    const auto& cells = merge.specimen();
    merge(MergeToday, cells.today, cells.fromDate, cells.toDate, cells.value, cells.aged, cells.agedSecond);
    merge(MergeCredit, cells.credit, cells.runningBalance, cells.marker);
    merge(MergeDocumentType, cells.documentType, cells.documentReference);
    merge(MergeDocumentTotal, cells.documentTotal, cells.paymentDate);
    merge(MergeRecordCounter, cells.recordCounter);
    merge(MergeSpare, cells.spare);

    Mapper<ShortWorkRecord> small(places, FieldHome::ShortWork);
    small(ShortWorkText, small.specimen().texts, small.specimen().amounts, small.specimen().numbers);
    Mapper<LongWorkRecord> large(places, FieldHome::LongWork);
    large(LongWorkText, large.specimen().texts, large.specimen().numbers, large.specimen().amounts);
}

Places allPlaces() {
    Places places;
    mapAccount(places, FieldHome::Customer, CustomerReference);
    mapAccount(places, FieldHome::Supplier, SupplierReference);
    for (const auto mapRecord : {mapNominal, mapBank, mapPosting, mapProduct, mapMovement, mapDocument, mapItem,
                                 mapCompany, mapCriteria, mapWorkingCells}) {
        mapRecord(places);
    }
    return places;
}

}  // namespace

std::optional<FieldPlace> placeOf(Field field) {
    static const Places kPlaces = allPlaces();
    const auto found = kPlaces.find(field);
    return found == kPlaces.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace app
