/*
 * Makes the repairs that the user has accepted, one flag at a time. RunRepairs is the way in: it
 * holds the data files for writing, begins one action, runs the reconstructions in the order of
 * the table and then the repairs of links, balances, codes, stock and file sizes, and commits at
 * the end. The repairs share a Repair object, which carries the books, the user to be told and the
 * complaints already shown. The action must be begun before the first repair and committed after
 * the last, since that single commit is what makes the results stand.
 */
#include "app/maintenance/rules/repair/repair.h"

#include <set>

#include "app/res/texts/medic.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/replacement.h"
#include "kit/records/effects.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

// The order matters: files first, then the chains through them, then the figures that come from the chains.
constexpr std::pair<Flag, Reconstruction> kReconstructions[] = {
    {Flag::ControlFileDamaged, Reconstruction::ControlFile},
    {Flag::LedgerFilesMissing, Reconstruction::MissingLedgers},
    {Flag::LedgerFilesDamaged, Reconstruction::Ledgers},
    {Flag::StockFilesMissing, Reconstruction::MissingStock},
    {Flag::StockFilesDamaged, Reconstruction::Stock},
    {Flag::DocumentFilesMissing, Reconstruction::MissingDocuments},
    {Flag::DocumentFilesDamaged, Reconstruction::Documents},
};

}  // namespace

void Repair::ShowCheckStatus(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    // Blanks at the end are cut off before the text is shown, which conclude does not do.
    user.showStatus(platform::trimmedRight(platform::vformat(pattern, values)));
    va_end(values);
}

void Repair::conclude(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    user.showResult(platform::vformat(pattern, values));
    va_end(values);
}

bool Repair::exists(DataFile file) const {
    return platform::fileExists(books[file].path);
}

void Repair::complain(Msg message, DataFile file) {
    // The pair of message number and file is the key, so 500 unreadable records in one file give
    // one message, while the same message about a second file is still shown. The set lasts as
    // long as this Repair, which is one run.
    if (complaints_.emplace(message.number, file).second) user.showError(message, path(file));
}

bool Repair::wholeOrNothing(const std::function<bool()>& work) {
    const BooksAlone alone(books, msg::DataMedicAlone);
    if (!alone) {
        user.showError(alone.begun().message, alone.begun().detail);
        return false;
    }
    {
        recfile::Action action(books.files);
        // The order counts: `work` is not started unless the action has begun, and nothing is
        // committed unless `work` gave true. The block around the action ends it before the
        // message below appears, so no action is left open while the user reads.
        if (action && work() && action.commit()) return true;
    }
    user.showError(msg::RepairNotMade, {});
    return false;
}

bool Repair::noted(bool succeeded, DataFile file) {
    if (!succeeded) complain(msg::RecordNotCorrected, file);
    return succeeded;
}

std::optional<RecordNo> lastPostingOnFile(Books& books) {
    const RecordNo stored = books.control.lastPosting;
    const auto onFile = countRecords(books[DataFile::Postings]);
    // With 100 postings on file, a stored 80 gives 80, while a stored 120 or a negative number
    // gives 100. When the count fails, the empty `onFile` is what comes back.
    return onFile && stored >= 0 && stored < *onFile ? stored : onFile;
}

bool makesSense(const PostingRecord& posting) {
    const auto isCode = [](const Code& code) { return code.view().size() == Code::kWidth && !code.blank(); };
    const TransactionEffect& effect = effectOf(posting.type);
    // An account is asked for when the type works on a customer or supplier, or keeps its bank in
    // the account field. For other types the account may be blank, but the nominal code is needed
    // in either case.
    const bool needsAccount = effect.side || effect.bankIn == BankIn::AccountField;
    return isTransactionType(posting.type) && (!needsAccount || isCode(posting.account)) && isCode(posting.nominal);
}

std::string counted(int count, std::string_view noun) {
    return std::to_string(count).append(" ").append(noun).append(count == 1 ? "" : "s");
}

void ReduceFileToSize(Repair& repair, const FixedFile& fixed) {
    recfile::FileControlBlock& file = repair.books[fixed.file];
    const std::string path = repair.path(fixed.file);
    repair.ShowCheckStatus("*** Reduce %s to %d bytes ***", path.c_str(), file.recordLength * fixed.records);

    std::string kept(static_cast<std::size_t>(file.recordLength) * fixed.records, '\0');
    // Records count from 1, so this keeps the first `records` of them: with 10 records of 128
    // bytes, the first 1280 bytes. A file that cannot supply them all is left as it is and
    // complained of.
    if (!readRecords(file, 1, fixed.records, kept.data())) return repair.complain(msg::FileTooShort, fixed.file);

    recfile::Replacement replacement(file);
    if (!replacement.appendBytes(kept) || !replacement.commit()) return repair.complain(msg::RepairNotMade, fixed.file);
    repair.conclude("%s reduced to correct size", path.c_str());
}

void RunRepairs(Books& books, const ProblemFlags& accepted, RepairUser& user) {
    if (!accepted.any()) return;
    Repair repair(books, user);

    // No other program may come between, and a file that is there but cannot be opened must not pass for missing.
    std::vector<recfile::FileHandle> held;
    // The handles stay in `held` until the function returns, which is after the action has ended.
    // A file that does not exist gives no handle and is let through, since a reconstruction may
    // have to make it.
    for (int number = 0; number < recfile::kStandardFileCount; ++number) {
        const auto file = static_cast<DataFile>(number);
        held.push_back(holdForWriting(books[file]));
        if (!held.back() && repair.exists(file)) return repair.complain(msg::RepairFilesInUse, file);
    }

    // The repairs are one action, each of them whole or not made: a crash midway leaves the books as they were.
    const BooksAlone alone(books, msg::DataMedicAlone);
    if (!alone) return user.showError(alone.begun().message, alone.begun().detail);
    recfile::Action action(books.files);
    if (!action) return user.showError(msg::RepairNotMade, {});
    // Once a reconstruction has failed, a rebuild of the same files after it would claim to complete what is not.
    std::set<int> unmade;
    // If MissingStock fails, its subject goes into `unmade` and Stock is passed over, but the
    // documents are still tried.
    for (const auto& [flag, kind] : kReconstructions)
        if (accepted[flag] && !unmade.contains(subjectOf(kind)) && !ReconstructFiles(repair, kind))
            unmade.insert(subjectOf(kind));
    if (accepted[Flag::PostingFileMissing]) ResetPostingLinks(repair);
    if (accepted[Flag::PostingLinksDamaged]) RebuildPostingLinks(repair);
    if (accepted[Flag::BalancesWrong]) CorrectBalances(repair);
    if (accepted[kTaxCodes.invalid]) CorrectCodes(repair, kTaxCodes);
    if (accepted[Flag::StockUsedWrong]) CorrectStockUsed(repair);
    if (accepted[Flag::StockAllocationWrong]) ResetStockAllocation(repair);
    for (const CodeList& list : {kDepartments, kCurrencies, kStockCategories})
        if (accepted[list.invalid]) CorrectCodes(repair, list);
    for (const FixedFile& fixed : kFixedFiles)
        if (accepted[fixed.tooLong]) ReduceFileToSize(repair, fixed);
    // Results that single repairs have shown by now depend on this commit. If it fails, the user
    // is told that the repair was not made.
    if (!action.commit()) user.showError(msg::RepairNotMade, {});
}

}  // namespace app::medic
