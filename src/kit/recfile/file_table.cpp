/*
 * Ties each data file's number to its name and record length, and applies file operations to
 * groups of those files. One index serves both the constant table and a FileTable's blocks, so the
 * two must keep the same order. A table is allocated first, then given its paths and lengths from
 * a folder, and only then can its files be opened, held or flushed.
 */
#include "kit/recfile/file_table.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/paths.h"

namespace recfile {
namespace {

struct DataFile {
    std::string_view name;
    int recordLength;
};

// In the order of DataFileNumber. Reading or writing a struct of any other length is refused.
constexpr std::array<DataFile, kDataFileCount> kDataFiles = {{
    {"SETUP.DTA", 6294},  {"INVOICE.DTA", 659}, {"INVINDEX.DTA", 12}, {"INVITEM.DTA", 207},  {"STOCK.DTA", 1208},
    {"STKINDEX.DTA", 19}, {"STKTRANS.DTA", 93}, {"STKCAT.DTA", 26},   {"SALES.DTA", 501},    {"PURCHASE.DTA", 501},
    {"NOMINAL.DTA", 355}, {"BANK.DTA", 276},    {"POSTING.DTA", 122}, {"SALINDEX.DTA", 11},  {"PURINDEX.DTA", 11},
    {"NOMINDEX.DTA", 11}, {"BNKINDEX.DTA", 11}, {"CATEGORY.DTA", 45}, {"ACCOUNT.DTA", 1092}, {"DEPARTM.DTA", 26},
    {"CURRENCY.DTA", 55}, {"RECUR.DTA", 74},    {"PREPAY.DTA", 57},   {"ACCRUAL.DTA", 57},   {"ASSETS.DTA", 66},
    {"SAORDER.DTA", 659}, {"SAOINDEX.DTA", 12}, {"SAOITEM.DTA", 207}, {"PUORDER.DTA", 659},  {"PUOINDEX.DTA", 12},
    {"PUOITEM.DTA", 207}, {"ACCESS.DTA", 2126}, {"QUEUE.DTA", 94},
}};

}  // namespace

void ALLOCATEFILES(std::unique_ptr<FileTable>& files) {
    files = std::make_unique<FileTable>();
}

void RELEASEFILES(std::unique_ptr<FileTable>& files) {
    files.reset();
}

// The number is used as an index unchecked: StockIndex is 5 and gives "STKINDEX.DTA". The view is
// of a literal, so it outlives any table.
std::string_view dataFileName(DataFileNumber number) {
    return kDataFiles[static_cast<std::size_t>(number)].name;
}

void INITKESTFILENAMES(FileTable& files, std::string_view folder) {
    for (std::size_t i = 0; i < kDataFiles.size(); ++i) {
        SETPATH(files.blocks[i], platform::joinPath(folder, kDataFiles[i].name));
        SETLENGTH(files.blocks[i], kDataFiles[i].recordLength);
    }
}

// The paths and lengths stay set even when the answer is false, so the caller can still ask
// firstMissingFile which one is absent.
bool INITKESTFILES(FileTable& files, std::string_view folder) {
    INITKESTFILENAMES(files, folder);
    return !firstMissingFile(files);
}

std::optional<DataFileNumber> firstMissingFile(FileTable& files) {
    // Runs over 0 to 30, so a missing Access (31) or Queue (32) is not reported.
    for (int i = 0; i < kStandardFileCount; ++i)
        if (!platform::fileExists(files.blocks[i].path)) return static_cast<DataFileNumber>(i);
    return std::nullopt;
}

bool OPENFILES(FileTable& files, FileList list, OpenMode mode) {
    if (std::ranges::all_of(list, [&](DataFileNumber number) { return FILEOPEN(files[number], mode); })) return true;
    // all_of stopped at the first refusal, but the whole list is closed, including files that were
    // open before the call.
    CLOSEFILES(files, list);
    return false;
}

void CLOSEFILES(FileTable& files, FileList list) {
    for (const DataFileNumber number : list) FILECLOSE(files[number]);
}

HeldFiles::HeldFiles(FileTable& files, FileList list, OpenMode mode) {
    handles_.reserve(list.size());
    for (const DataFileNumber number : list) {
        // Every mode but Read takes the writer's hold.
        handles_.push_back(mode == OpenMode::Read ? holdForReading(files[number]) : holdForWriting(files[number]));
        if (handles_.back()) continue;
        complete_ = false;
        // Drops the holds already gained, so an incomplete set keeps no other writer out.
        handles_.clear();
        return;
    }
}

bool flushFiles(FileTable& files) {
    bool all = true;
    // flushFile stands before the && so that one failure does not keep the remaining files from
    // being flushed.
    for (FileControlBlock& file : files.blocks) all = flushFile(file) && all;
    return all;
}

}  // namespace recfile
