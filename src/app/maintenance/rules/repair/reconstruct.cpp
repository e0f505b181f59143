// Reconstructs missing and damaged files from what is left: the other files of their kind, and the postings.

#include <map>

#include "app/maintenance/rules/repair/keyed_files.h"
#include "app/maintenance/rules/repair/rebuild.h"
#include "app/res/texts/medic.h"
#include "app/shell/rules/company_files.h"
#include "app/shell/rules/posting_value.h"
#include "kit/records/effects.h"

using namespace records;

namespace app::medic {
namespace {

using recfile::GETDATAFILENUMBER;
using recfile::GETINDEXFILENUMBER;

// The banks come before the nominal ledger, which learns from them which of its accounts are banks.
constexpr LedgerType kLedgers[] = {LedgerType::Customers, LedgerType::Suppliers, LedgerType::Bank, LedgerType::Nominal};

constexpr std::string_view kBankAccountName = msg::ReconstructedBankName.text;

struct StandardAccount {
    ControlSlot slot;
    std::string_view name;   // how its name begins, and what a new one is called
    const char* ifNotFound;  // null for one that is not needed
};

constexpr StandardAccount kStandardAccounts[] = {
    {ControlSlot::DebtorsControl, msg::StandardDebtorsControl.text, msg::NoDebtorsControl.text},
    {ControlSlot::CreditorsControl, msg::StandardCreditorsControl.text, msg::NoCreditorsControl.text},
    {ControlSlot::DefaultBank, msg::StandardBank.text, nullptr},
    {ControlSlot::PettyCash, msg::StandardPettyCash.text, msg::NoPettyCash.text},
    {ControlSlot::SalesTax, msg::StandardSalesTax.text, msg::NoSalesTaxControl.text},
    {ControlSlot::PurchaseTax, msg::StandardPurchaseTax.text, msg::NoPurchaseTaxControl.text},
    {ControlSlot::SalesDiscount, msg::StandardSalesDiscount.text, msg::NoSalesDiscount.text},
    {ControlSlot::PurchaseDiscount, msg::StandardPurchaseDiscount.text, msg::NoPurchaseDiscount.text},
};

bool createIfMissing(Repair& repair, DataFile file) {
    if (repair.exists(file)) return true;
    repair.ShowCheckStatus("Reconstruct %s file", repair.path(file).c_str());
    return FILETRUNCATE(repair.books[file]);
}

// Makes the ledgers hold every account that a posting names, and the control record name its accounts.
class LedgerReconstruction {
public:
    LedgerReconstruction(Repair& repair, bool newControlRecord)
        : repair_(repair), books_(repair.books), newControlRecord_(newControlRecord) {}

    bool run() {
        for (const LedgerType ledger : kLedgers) {
            if (!repair_.exists(GETDATAFILENUMBER(ledger))) lost_.insert(ledger);
            if (!rebuildLedger(repair_, ledger) || !createIfMissing(repair_, GETINDEXFILENUMBER(ledger)) ||
                !createIfMissing(repair_, GETDATAFILENUMBER(ledger)))
                return false;
        }
        if (!createIfMissing(repair_, DataFile::Postings)) return false;
        const recfile::HeldFiles held = books_.holdLedgers();

        // Without a control record, and with its reconstruction declined, the ledgers are all that can be mended.
        if (!newControlRecord_ && recordsIn(books_[DataFile::Control]) == 0) return true;
        if (!startControlRecord() || !scanPostings()) return false;
        if (newControlRecord_) findControlAccounts();
        supplyControlAccounts();
        if (failed_ || !replaceAll(books_[DataFile::Control], std::vector{control_})) return false;
        books_.control = control_;
        return true;
    }

private:
    bool startControlRecord() {
        if (!newControlRecord_ && !books_.loadControl()) return false;
        control_ = newControlRecord_ ? newControlRecord() : books_.control;
        if (lost_.contains(LedgerType::Nominal)) control_.slots = {};
        slotsAtStart_ = control_.slots;
        return true;
    }

    bool scanPostings() {
        const auto last = newControlRecord_ ? countRecords(books_[DataFile::Postings]) : lastPostingOnFile(books_);
        if (!last) return false;
        if (!newControlRecord_) control_.lastPosting = *last;

        // A posting that makes no sense is passed over rather than ending the scan: the accounts of the postings
        // after it are still wanted, and the last posting number must not fall below postings on file, or the next
        // posting would overwrite one.
        const auto visit = [&](RecordNo number, const PostingRecord& posting) {
            repair_.ShowCheckStatus("Reading transaction %d", number);
            if (supplyAccountsOf(posting) && newControlRecord_) control_.lastPosting = number;
            return !failed_;
        };
        return recfile::scanRecords<PostingRecord>(books_[DataFile::Postings], 1, *last, visit) ==
               recfile::WalkEnd::Complete;
    }

    // False for a posting that makes no sense, or names an account that does not exist and may not be made.
    bool supplyAccountsOf(const PostingRecord& posting) {
        if (!makesSense(posting)) return false;
        const TransactionEffect& effect = effectOf(posting.type);

        if (effect.side) {
            const LedgerType ledger = traitsOf(*effect.side).ledger;
            if (!supply(ledger, posting.account, [&] { return missingAccount(ledger, posting.account); })) return false;
        }
        if (posting.nominal == kFoldedNominal) return true;
        if (effect.joinsNominalChain() && !supplyNominal(posting)) return false;
        return !bankCodeOf(posting) || supplyBank(*bankCodeOf(posting));
    }

    bool supplyNominal(const PostingRecord& posting) {
        const auto side = effectOf(posting.type).side;
        if (!side || posting.type != traitsOf(*side).discount)
            return supply(LedgerType::Nominal, posting.nominal,
                          [&] { return missingNominal(posting.nominal, NominalRecord::Ordinary); });

        // An account that the user chose for discounts since then is not overruled by an old posting.
        const ControlSlot slot = traitsOf(*side).discountAccount;
        const auto index = static_cast<std::size_t>(slot);
        const RecordNo record = supply(LedgerType::Nominal, posting.nominal, [&] {
            return missingNominal(posting.nominal, NominalRecord::Control, kStandardAccounts[index].name);
        });
        if (record != 0 && slotsAtStart_[index] == 0) control_.slot(slot) = record;
        return record != 0;
    }

    bool supplyBank(const Code& code) {
        const RecordNo record = supply(LedgerType::Nominal, code,
                                       [&] { return missingNominal(code, NominalRecord::Bank, kBankAccountName); });
        if (record == 0) return false;
        if (lost_.contains(LedgerType::Nominal) && banksMet_.insert(record).second) markAsBank(record);
        if (control_.slot(ControlSlot::DefaultBank) == 0) control_.slot(ControlSlot::DefaultBank) = record;
        return supply(LedgerType::Bank, code, [&] { return missingBank(code); });
    }

    void markAsBank(RecordNo record) {
        NominalRecord account;
        failed_ |= !READREC(books_[DataFile::Nominal], record, account);
        account.name = kBankAccountName;
        account.kind = NominalRecord::Bank;
        failed_ = failed_ || !WRITEREC(books_[DataFile::Nominal], record, account);
    }

    // The account's record number. One that does not exist is made only in a ledger whose records were lost.
    RecordNo supply(LedgerType ledger, const Code& code, const auto& make) {
        const auto [known, isNew] = known_.try_emplace({ledger, std::string(code.view())});
        if (!isNew) return known->second;

        recfile::Found found = FINDACCOUNT(books_.files, ledger, code);
        failed_ |= found.failed;
        if (!found && !failed_ && lost_.contains(ledger) && code != freeKey(books_[GETINDEXFILENUMBER(ledger)])) {
            auto record = make();
            found = SAVERECORD(books_.files, ledger, code, record);
            failed_ = !found;
        }
        return known->second = found.record;
    }

    // By their names, or else by the codes that they have in a new company.
    void findControlAccounts() {
        repair_.ShowCheckStatus("Resetting control account links");
        const auto accounts = recfile::readAll<NominalRecord>(books_[DataFile::Nominal]);
        failed_ |= !accounts;
        const auto fill = [&](ControlSlot slot, const auto& suits) {
            if (!accounts || control_.slot(slot) != 0) return;
            const auto found = std::ranges::find_if(*accounts, suits);
            if (found != accounts->end()) control_.slot(slot) = static_cast<RecordNo>(found - accounts->begin() + 1);
        };

        for (const StandardAccount& standard : kStandardAccounts)
            fill(standard.slot, [&](const NominalRecord& account) {
                return platform::equalIgnoringCase(account.name.view().substr(0, standard.name.size()), standard.name);
            });
        for (int index = 0; index < kControlSlotCount; ++index) {
            const auto slot = static_cast<ControlSlot>(index);
            fill(slot, [&, code = defaultControlCode(slot)](const NominalRecord& account) {
                return account.code == code &&
                       (slot == ControlSlot::DefaultBank ? account.isBank() : account.isControl());
            });
        }
    }

    void supplyControlAccounts() {
        int count = 0;
        for (const StandardAccount& standard : kStandardAccounts) {
            if (!standard.ifNotFound || control_.slot(standard.slot) != 0) continue;
            if (!lost_.contains(LedgerType::Nominal)) {
                repair_.conclude("%s", standard.ifNotFound);
                continue;
            }
            Code code;
            for (bool inUse = true; inUse;) {
                code = platform::format("%06d", ++count);
                const recfile::Found found = FINDACCOUNT(books_.files, LedgerType::Nominal, code);
                failed_ |= found.failed;
                inUse = static_cast<bool>(found);
            }
            control_.slot(standard.slot) = supply(
                LedgerType::Nominal, code, [&] { return missingNominal(code, NominalRecord::Control, standard.name); });
        }
    }

    Repair& repair_;
    Books& books_;
    const bool newControlRecord_;

    ControlRecord control_;
    decltype(ControlRecord::slots) slotsAtStart_;
    std::set<LedgerType> lost_;
    std::map<std::pair<LedgerType, std::string>, RecordNo> known_;
    std::set<RecordNo> banksMet_;
    bool failed_ = false;  // a file could not be read or written
};

// When a ledger holds no records, its other files have nothing to lose by starting empty.
bool rebuildWithCompanion(Repair& repair, LedgerType ledger, DataFile companion) {
    const DataFile keys = GETINDEXFILENUMBER(ledger);
    const DataFile data = GETDATAFILENUMBER(ledger);
    if (recordsIn(repair.books[keys]) == 0 && recordsIn(repair.books[data]) == 0)
        for (const DataFile file : {keys, data, companion})
            if (!createIfMissing(repair, file)) return false;
    return rebuildLedger(repair, ledger);
}

// Nothing else holds the stock movements. A lost file starts again empty, and the products, which keep their figures,
// forget their links into it.
bool reconstructStock(Repair& repair) {
    if (!repair.exists(DataFile::StockMovements)) {
        if (!createIfMissing(repair, DataFile::StockMovements) || !rebuildLedger(repair, LedgerType::Products))
            return false;
        recfile::FileControlBlock& products = repair.books[DataFile::Stock];
        const auto forget = [&](RecordNo number, ProductRecord& product) {
            if (product.firstMovement == 0 && product.lastMovement == 0) return true;
            product.firstMovement = product.lastMovement = 0;
            return WRITEREC(products, number, product);
        };
        const auto count = countRecords(products);
        return count && recfile::scanRecords<ProductRecord>(products, 1, *count, forget) == recfile::WalkEnd::Complete;
    }
    return rebuildWithCompanion(repair, LedgerType::Products, DataFile::StockMovements);
}

bool reconstruct(Repair& repair, Reconstruction kind) {
    if (subjectOf(kind) == 0) return LedgerReconstruction(repair, kind == Reconstruction::ControlFile).run();
    if (subjectOf(kind) == 1) return reconstructStock(repair);
    return std::ranges::all_of(
        kDocumentSets, [&](const DocumentSet& set) { return rebuildWithCompanion(repair, set.ledger, set.items); });
}

struct Wording {
    const char* begun;
    const char* complete;
};

// By Reconstruction.
constexpr Wording kWordings[] = {
    {"Reconstruct %s file", "%s file reconstruction complete"},
    {"Reconstruct missing ledger files", "Ledger file reconstruction complete"},
    {"Rebuild ledger files", "Ledger file reconstruction complete"},
    {"Reconstruct missing stock files", "Stock file reconstruction complete"},
    {"Rebuild stock files", "Stock file reconstruction complete"},
    {"Reconstruct missing invoice/order files", "Invoice/Order file reconstruction complete"},
    {"Rebuild invoice/order files", "Invoice/Order file reconstruction complete"},
};

}  // namespace

int subjectOf(Reconstruction kind) {
    if (kind <= Reconstruction::Ledgers) return 0;
    return kind <= Reconstruction::Stock ? 1 : 2;
}

bool ReconstructFiles(Repair& repair, Reconstruction kind) {
    const Wording& wording = kWordings[static_cast<std::size_t>(kind)];
    const std::string path = repair.path(DataFile::Control);
    repair.ShowCheckStatus(wording.begun, path.c_str());

    if (!repair.wholeOrNothing([&] { return reconstruct(repair, kind); })) return false;
    repair.conclude(wording.complete, path.c_str());
    if (kind == Reconstruction::ControlFile) repair.user.tell(msg::CheckTaxRates.text);
    return true;
}

}  // namespace app::medic
