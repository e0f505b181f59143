// The data files of one company, by number.
#pragma once

#include <array>
#include <initializer_list>

#include "kit/recfile/file.h"

namespace recfile {

enum class DataFileNumber {
    Setup,
    Invoices,
    InvoiceIndex,
    InvoiceItems,
    Stock,
    StockIndex,
    StockMovements,
    StockCategories,
    Sales,
    Purchase,
    Nominal,
    Bank,
    Postings,
    SalesIndex,
    PurchaseIndex,
    NominalIndex,
    BankIndex,
    Categories,
    Control,
    Departments,
    Currencies,
    Recurring,
    Prepayments,
    Accruals,
    Assets,
    SalesOrders,
    SalesOrderIndex,
    SalesOrderItems,
    PurchaseOrders,
    PurchaseOrderIndex,
    PurchaseOrderItems,
    Access,
    Queue,
};
constexpr int kDataFileCount = 33;

// The files before Access. A company can do without the other two.
constexpr int kStandardFileCount = 31;

struct FileTable {
    std::array<FileControlBlock, kDataFileCount> blocks;

    FileControlBlock& operator[](DataFileNumber number) { return blocks[static_cast<std::size_t>(number)]; }
};

using FileList = std::initializer_list<DataFileNumber>;

void ALLOCATEFILES(std::unique_ptr<FileTable>& files);
void RELEASEFILES(std::unique_ptr<FileTable>& files);

// "SALES.DTA"
[[nodiscard]] std::string_view dataFileName(DataFileNumber number);

// Closes every block and names it after its file in the folder.
void INITKESTFILENAMES(FileTable& files, std::string_view folder);

// The same, and true when all the standard files are there.
[[nodiscard]] bool INITKESTFILES(FileTable& files, std::string_view folder);
[[nodiscard]] std::optional<DataFileNumber> firstMissingFile(FileTable& files);

// Opens all the files, or leaves all of them closed.
[[nodiscard]] bool OPENFILES(FileTable& files, FileList list, OpenMode mode);
void CLOSEFILES(FileTable& files, FileList list);

// Keeps files open until it goes out of scope, whatever FILEOPEN and FILECLOSE do meanwhile. Hold files for writing
// before reading what is to be changed, and no other program can come between.
class HeldFiles {
public:
    HeldFiles(FileTable& files, FileList list, OpenMode mode);

    explicit operator bool() const { return complete_; }

private:
    std::vector<FileHandle> handles_;
    bool complete_ = true;
};

// Puts everything written since the last flush on the disk. It costs nothing when nothing was.
[[nodiscard]] bool flushFiles(FileTable& files);

}  // namespace recfile
