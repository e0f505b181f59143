// Sets to 0 every tax code, department, currency or stock category that names no row of its list.

#include "app/maintenance/rules/repair/repair.h"
#include "kit/recfile/walks.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

using platform::format;
using recfile::IndexEntry;

// Works through visitFields, which calls keepInvalidCode for a code that breaks its rule; the
// answer false has the code reset. Each record goes through visit, which counts its corrections in
// changed_, and then through store, which writes it and clears the count. A visit without a store
// after it would charge its corrections to the next record.
class CodeCorrection : private FieldVisitor {
public:
    // The list is kept by reference, so it must outlive this object.
    CodeCorrection(Repair& repair, const CodeList& list) : repair_(repair), books_(repair.books), list_(list) {}

    int run() {
        correctCompany();
        correctLedger<CustomerSupplierRecord>(LedgerType::Customers, "Customer account");
        correctLedger<CustomerSupplierRecord>(LedgerType::Suppliers, "Supplier account");
        correctLedger<BankRecord>(LedgerType::Bank, "Bank account");
        correctLedger<ProductRecord>(LedgerType::Products, "Stock code");
        // Only tax codes and departments are looked for in postings and documents; for the other
        // lists these long walks are left out.
        if (list_.invalid == kTaxCodes.invalid || list_.invalid == kDepartments.invalid) {
            correctPostings();
            for (const DocumentSet& set : kDocumentSets) correctDocuments(set);
        }
        return corrected_;
    }

private:
    bool keepInvalidCode(const CodeRule& rule) override {
        // The visitor meets the codes of all lists, but the user accepts the repair of each list
        // separately. The flag identifies the list, and an invalid code of another list is left as
        // it is.
        if (rule.list.invalid != list_.invalid) return true;
        repair_.ShowCheckStatus("%s %s corrected", subject_.c_str(), rule.name);
        ++changed_;
        return false;
    }

    void visit(std::string subject, auto& fields) {
        // The subject must be set before the fields are visited, because keepInvalidCode puts it
        // into its messages.
        subject_ = std::move(subject);
        visitFields(*this, fields);
    }

    void store(DataFile file, RecordNo number, const auto& record) {
        // A record with two invalid codes adds 2 to the total, but only once it has been written.
        // The count is cleared even when the write fails, so that the next record starts from 0.
        if (changed_ > 0 && repair_.write(file, number, record)) corrected_ += changed_;
        changed_ = 0;
    }

    void correctCompany() {
        repair_.ShowCheckStatus("Checking %s file", repair_.path(DataFile::Setup).c_str());
        // The record is read into the books' own copy of the company, so the corrections apply
        // there as well as in the file. The three groups of defaults below share one count and one
        // write.
        if (!repair_.read(DataFile::Setup, 1, books_.company)) return;
        visit("Customer default", books_.company.customerDefaults);
        visit("Supplier default", books_.company.supplierDefaults);
        visit("Stock default", books_.company.stockDefaults);
        store(DataFile::Setup, 1, books_.company);
    }

    template <class Record>
    void correctLedger(LedgerType ledger, const char* word) {
        repair_.forEach<Record>(ledger, [&](const IndexEntry& entry, Record& record) {
            repair_.ShowCheckStatus("Checking %s : %s", word, entry.key.c_str());
            visit(format("%s %s", word, entry.key.c_str()), record);
            store(recfile::GETDATAFILENUMBER(ledger), entry.record, record);
        });
    }

    void correctPostings() {
        const auto correct = [&](RecordNo number, PostingRecord& posting) {
            repair_.ShowCheckStatus("Checking transaction : %d", number);
            visit("Transaction " + std::to_string(number), posting);
            store(DataFile::Postings, number, posting);
        };
        const auto last = lastPostingOnFile(books_);
        // A posting file whose length cannot be told is noted in the same way as one whose scan
        // breaks off.
        repair_.noted(
            last && !isBroken(recfile::scanRecords<PostingRecord>(books_[DataFile::Postings], 1, *last, correct)),
            DataFile::Postings);
    }

    void correctDocuments(const DocumentSet& set) {
        repair_.forEach<DocumentRecord>(set.ledger, [&](const IndexEntry& entry, DocumentRecord& document) {
            const std::string word = platform::lowerCase(set.word);
            // Credit notes are kept in the invoice ledger, so only the kind of the document tells
            // which name its messages should use.
            const bool isCredit = set.ledger == LedgerType::Invoices && document.kind == InvoiceKind::CreditNote;
            const std::string name = format("%s number %s", isCredit ? "Credit Note" : word.c_str(), entry.key.c_str());
            repair_.ShowCheckStatus("Checking %s : %s", word.c_str(), entry.key.c_str());
            visit(name, document);
            // The document is stored before its items are visited. Otherwise its corrections would
            // still be in changed_ when the first item is stored, and the document itself might
            // never be written.
            store(recfile::GETDATAFILENUMBER(set.ledger), entry.record, document);

            int count = 0;
            const auto correct = [&](RecordNo number, DocumentItemRecord& item) {
                // Items are numbered by their place in the document's chain and not by record
                // number, so the third one reached is item 3.
                visit(format("%s item %d", name.c_str(), ++count), item);
                store(set.items, number, item);
            };
            repair_.noted(
                !isBroken(walkChain(books_[set.items], document.firstItem, &DocumentItemRecord::next, correct)),
                set.items);
        });
    }

    Repair& repair_;
    Books& books_;
    const CodeList& list_;
    std::string subject_;
    int changed_ = 0;  // in the record being visited
    int corrected_ = 0;
};

}  // namespace

void CorrectCodes(Repair& repair, const CodeList& list) {
    const int corrected = CodeCorrection(repair, list).run();
    // The first letter is raised separately from the rest, so a list named "colour" would give
    // "Colour code check complete". The name must not be empty.
    repair.ShowCheckStatus("%c%s code check complete", platform::upperCase(list.name[0]), list.name + 1);
    repair.conclude("%s corrected", counted(corrected, std::string(list.name) + " code").c_str());
}

}  // namespace app::medic
