// What a check of the data files found: how many problems, and which repairs they call for.
#pragma once

#include <array>
#include <bitset>
#include <cmath>

#include "app/shell/rules/books.h"

namespace app::medic {

enum class Severity { Error, Warning, Comment };
constexpr int kSeverityCount = 3;

enum class Flag {
    DataCorrupt,
    ControlFileDamaged,
    PostingFileMissing,
    LedgerFilesMissing,
    LedgerFilesDamaged,
    PostingLinksDamaged,
    TaxCodesInvalid,
    BalancesWrong,
    TrialBalanceWrong,
    StockFilesDamaged,
    StockFilesMissing,
    DocumentFilesDamaged,
    DocumentFilesMissing,
    SetupFileTooLong,
    ControlFileTooLong,
    CategoryFileTooLong,
    StockUsedWrong,
    StockAllocationWrong,
    DepartmentsInvalid,
    CurrenciesInvalid,
    StockCategoriesInvalid,
    DepartmentFileTooLong,
    CurrencyFileTooLong,
    StockCategoryFileTooLong,
    None,  // of a problem that no repair addresses
};

class ProblemFlags {
public:
    bool operator[](Flag flag) const { return flag != Flag::None && flags_[static_cast<std::size_t>(flag)]; }
    void set(Flag flag, bool raised = true) {
        if (flag != Flag::None) flags_[static_cast<std::size_t>(flag)] = raised;
    }
    bool any() const { return flags_.any(); }

private:
    std::bitset<static_cast<std::size_t>(Flag::None)> flags_;
};

using ProblemCounts = std::array<int, kSeverityCount>;

struct StockTotals {
    double allocated = 0;
    double onOrder = 0;
};

struct Findings {
    ProblemCounts counts{};
    ProblemFlags flags;
    StockTotals byProducts;
    StockTotals byOrders;

    bool clean() const { return counts == ProblemCounts{}; }
};

// The files that hold a set number of records.
struct FixedFile {
    DataFile file;
    records::RecordNo records;
    Flag tooLong;
};

constexpr FixedFile kSetupFile{DataFile::Setup, 1, Flag::SetupFileTooLong};
constexpr FixedFile kControlFile{DataFile::Control, 1, Flag::ControlFileTooLong};
constexpr FixedFile kCategoryFile{DataFile::Categories, records::kCategoryCount, Flag::CategoryFileTooLong};
constexpr FixedFile kDepartmentFile{DataFile::Departments, records::kDepartmentCount, Flag::DepartmentFileTooLong};
constexpr FixedFile kCurrencyFile{DataFile::Currencies, records::kCurrencyCount, Flag::CurrencyFileTooLong};
constexpr FixedFile kStockCategoryFile{DataFile::StockCategories, records::kStockCategoryCount,
                                       Flag::StockCategoryFileTooLong};
constexpr FixedFile kFixedFiles[] = {kSetupFile,      kControlFile,  kCategoryFile,
                                     kDepartmentFile, kCurrencyFile, kStockCategoryFile};

// Invoices, sales orders and purchase orders: each is a key file, a file of headers and a file of items.
struct DocumentSet {
    records::LedgerType ledger;
    DataFile items;
    const char* word;
};

constexpr DocumentSet kInvoices{records::LedgerType::Invoices, DataFile::InvoiceItems, "Invoice"};
constexpr DocumentSet kSalesOrders{records::LedgerType::SalesOrders, DataFile::SalesOrderItems, "Sales Order"};
constexpr DocumentSet kPurchaseOrders{records::LedgerType::PurchaseOrders, DataFile::PurchaseOrderItems,
                                      "Purchase Order"};
constexpr DocumentSet kDocumentSets[] = {kInvoices, kSalesOrders, kPurchaseOrders};

// The first record of an item file starts its free list.
constexpr records::RecordNo kFreeListHeader = 1;

// Quantities, percentages and document totals may be out by this much. Balances must be exact.
constexpr double kSlack = 0.001;

// Also true when either is not a number at all.
inline bool differs(double one, double other, double tolerance) {
    return !(std::fabs(one - other) <= tolerance);
}

// The path of a data file, as messages show it.
std::string pathOf(Books& books, DataFile file);

}  // namespace app::medic
