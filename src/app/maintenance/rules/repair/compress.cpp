// Rewrites the ledgers without their deleted records, and pads the texts in them and in the postings.

#include "app/maintenance/rules/repair/keyed_files.h"
#include "app/maintenance/rules/repair/repair.h"
#include "app/res/texts/medic.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/walks.h"

using namespace records;

namespace app::medic {
namespace {

// Nothing when a key leads astray: compressing would then lose an account that a repair can still save.
template <StoredRecord Record>
std::optional<std::vector<Record>> liveRecords(Books& books, LedgerType ledger, Progress& progress) {
    // Only what the key file lists is carried over, which is how deleted records drop out.
    const auto entries = readLiveKeys(books[recfile::GETINDEXFILENUMBER(ledger)]);
    if (!entries) return std::nullopt;

    std::vector<Record> records;
    for (const recfile::IndexEntry& entry : *entries) {
        progress.step(std::ssize(records), std::ssize(*entries));
        Record& record = records.emplace_back();
        if (!READREC(books[recfile::GETDATAFILENUMBER(ledger)], entry.record, record)) return std::nullopt;
        padTexts(record);
        // The record must hold the very key that led to it. If the entry for A points at the
        // record of B, compressing would store B in its place and A would be gone, so the ledger
        // is refused. Both sides are padded first, so that trailing blanks make no difference.
        if (keyOf(record) != platform::padded(entry.key, Code::kWidth)) return std::nullopt;
    }
    return records;
}

// Each account's kind is taken from the bank file and the control record.
bool settleKinds(Books& books, std::vector<NominalRecord>& accounts) {
    ControlAccountCodes controls;
    // No codes at all means there is no control record to go by. Going on would strip the control
    // mark from every account, so this fails instead.
    if (!RecordControlAccountCodes(books, controls) || controls.empty()) return false;
    // Being the default bank does not make an account a control account; its bank mark comes from
    // the bank file. Erasing moves the later slots down, which does no harm, since below the codes
    // are only searched and not indexed by slot.
    controls.erase(controls.begin() + static_cast<int>(ControlSlot::DefaultBank));

    for (NominalRecord& account : accounts) {
        const recfile::Found bank = FINDKEY(books[DataFile::BankIndex], account.code);
        if (bank.failed) return false;
        const bool isControl = std::ranges::count(controls, account.code) > 0;
        // The marks combine, so an account that is in the bank file and in a control slot gets
        // both. Ordinary is set only when neither applies.
        account.kind = (bank ? NominalRecord::Bank : 0) | (isControl ? NominalRecord::Control : 0);
        if (account.kind == 0) account.kind = NominalRecord::Ordinary;
    }
    return true;
}

template <StoredRecord Record>
bool compressLedger(Books& books, LedgerType ledger, Progress& progress) {
    // The kinds must be settled before the rewriting, because the records passed to rewriteLedger
    // are what gets stored. An unreadable ledger skips that step and fails at the return.
    auto records = liveRecords<Record>(books, ledger, progress);
    if constexpr (std::is_same_v<Record, NominalRecord>)
        if (records && !settleKinds(books, *records)) return false;
    return records && rewriteLedger(books, ledger, *records);
}

bool padPostings(Books& books, LedgerType, Progress& progress) {
    const auto last = lastPostingOnFile(books);
    const auto visit = [&](RecordNo number, const PostingRecord& posting) {
        progress.step(number, *last);
        PostingRecord tidy = posting;
        padTexts(tidy);
        // The padded copy is compared byte for byte, so only postings that padding changes are
        // written. A failed write returns false, which ends the scan early and so fails the stage.
        return bytesOf(tidy) == bytesOf(posting) || WRITEREC(books[DataFile::Postings], number, tidy);
    };
    // The test of last comes first, as the visitor dereferences it.
    return last && recfile::scanRecords<PostingRecord>(books[DataFile::Postings], 1, *last, visit) ==
                       recfile::WalkEnd::Complete;
}

// The file serves only to name the place of a failure. The posting stage has no ledger and ignores
// that argument.
struct Stage {
    const char* title;
    bool (*run)(Books&, LedgerType, Progress&);
    DataFile file;
    LedgerType ledger = LedgerType::None;
};

constexpr Stage kStages[] = {
    {"Compressing Sales Ledger", compressLedger<CustomerSupplierRecord>, DataFile::Sales, LedgerType::Customers},
    {"Compressing Purchase Ledger", compressLedger<CustomerSupplierRecord>, DataFile::Purchase, LedgerType::Suppliers},
    {"Compressing Nominal Ledger", compressLedger<NominalRecord>, DataFile::Nominal, LedgerType::Nominal},
    {"Compressing Bank Account File", compressLedger<BankRecord>, DataFile::Bank, LedgerType::Bank},
    {"Compressing Transaction Posting File", padPostings, DataFile::Postings},
};

}  // namespace

// One action, so that a kill leaves the books as before or as after; a stage that fails leaves those before it done.
Outcome CompressDataFiles(Books& books, Progress& progress) {
    const BooksAlone alone(books, msg::CompressingAlone);
    if (!alone) return alone.begun();
    recfile::Action action(books.files);
    if (!action) return refusalOf(action);
    // Declared after the action and kept to the end of the function, so the ledgers are still held
    // while the action commits.
    const recfile::HeldFiles held = books.holdLedgers();
    if (!held) return failed(msg::UnableToOpenFile);

    Outcome outcome = done();
    for (const Stage& stage : kStages) {
        progress.stage(stage.title);
        // A stage that returns false leaves the loop before keep(), so whatever it had already
        // written is undone with the savepoint.
        recfile::Savepoint savepoint(books.files);
        if (!stage.run(books, stage.ledger, progress)) {
            outcome = failed(msg::CompressionStopped, pathOf(books, stage.file));
            break;
        }
        savepoint.keep();
    }
    // The commit also runs after a failed stage, to store the stages that were kept. If the commit
    // itself fails, that is reported in place of the stage's own failure.
    return action.commit() ? outcome : failed(msg::ChangeNotStored);
}

}  // namespace app::medic
