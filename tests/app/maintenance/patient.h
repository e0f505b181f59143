// A company to damage, check and repair.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "app/maintenance/rules/check/data_check.h"
#include "app/maintenance/rules/check/field_rules.h"
#include "app/maintenance/rules/repair/repairs.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "support/temp_company.h"

namespace app::medic {

using Lines = std::vector<std::string>;

inline bool mentions(const Lines& lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Says Yes to every question but those that hold `declined`, and remembers what it was shown.
struct WillingUser : RepairUser {
    // Matched as a substring of the question. A question that held this default phrase would get
    // No.
    std::string declined = "nothing is declined";
    Lines boxes;
    Lines errors;
    Lines results;

    bool ask(std::string_view question) override {
        // The question is stored before it is searched, since emplace_back returns the stored
        // string, so a declined question still appears in boxes.
        return boxes.emplace_back(question).find(declined) == question.npos;
    }
    void tell(std::string_view notice) override { boxes.emplace_back(notice); }
    void showError(Msg message, std::string_view) override { errors.emplace_back(message.text); }
    void showResult(std::string_view text) override { results.emplace_back(text); }
};

// The object is both the company that is checked and the sink that takes the problems. The sink
// base is private, so tests get the problems through check().
class Patient : public support::TempCompany, private ProblemSink {
public:
    // Links the two steps: check() hands it to the checker and fix() acts on it, so a fix() with
    // no check() after the damage works from old findings.
    Findings findings;

    // Every problem, as "E SALES.DTA: ..." for an error, "W" for a warning or "C" for a comment.
    Lines check() {
        problems_.clear();
        CheckProgress progress;
        EXPECT_TRUE(checkDataFiles(*this, *this, progress, findings));
        return problems_;
    }

    // Makes the repairs that the last check called for.
    WillingUser fix(WillingUser user = {}) {
        // The questions must come first. RunRepairs then gets the flags of the same findings, and
        // a user who declines is expected to leave the files untouched.
        AskRepairQuestions(*this, findings, user);
        RunRepairs(*this, findings.flags, user);
        return user;
    }

    // Edits a copy of one record and writes it back under the same number. Keys, chains and totals
    // in other records are not brought into line, which is what makes it damage. The call must
    // name Record, since it can't be deduced from a lambda passed as a std::function.
    template <records::StoredRecord Record>
    void change(DataFile file, records::RecordNo number, const std::function<void(Record&)>& edit) {
        Record record;
        ASSERT_TRUE(recfile::READREC(files[file], number, record));
        edit(record);
        ASSERT_TRUE(recfile::WRITEREC(files[file], number, record));
    }

    void changeBytes(DataFile file, const std::function<void(std::string&)>& edit) {
        std::string bytes = platform::readFile(files[file].path).value();
        edit(bytes);
        ASSERT_TRUE(platform::replaceFile(files[file].path, bytes));
    }

    void lose(DataFile file) { ASSERT_TRUE(platform::removeFile(files[file].path)); }

    // Three customers, a deleted one, a supplier, and postings of every kind that needs no allocating.
    void trade() {
        using enum records::TransactionType;
        // The order fixes the record numbers that tests use: ACME is the third customer. GONE is
        // deleted only once the others are in, so its record lies between theirs.
        for (const char* reference : {"BOLT", "GONE", "ACME", "_CASH"}) addCustomer(reference);
        addSupplier("MILL");
        ASSERT_NE(DELETERECORD(files, records::LedgerType::Customers, "GONE"), 0);
        // Entered in this order, these are postings 1 to 11, and the two sides of the journal are
        // 12 and 13. Tests pick posting 1, the sale to ACME, and posting 2, the sale to _CASH, by
        // number.
        for (const support::Entry& entry : std::initializer_list<support::Entry>{{SI, "ACME", "4000", 100, 20},
                                                                                 {SI, "_CASH", "4000", 50, 10},
                                                                                 {SA, "ACME", "1200", 30},
                                                                                 {SC, "ACME", "4001", 10, 2},
                                                                                 {PI, "MILL", "5000", 80, 16},
                                                                                 {PC, "MILL", "5000", 5, 1},
                                                                                 {PA, "MILL", "1210", 40},
                                                                                 {BP, "1200", "7100", 25, 5},
                                                                                 {BR, "1200", "4900", 7, 1.4},
                                                                                 {CP, "", "7500", 3, 0.6},
                                                                                 {CR, "", "4900", 9, 1.8}})
            enter(entry);
        journal("1200", "3000", 1000);
    }

    // A product with ten in stock, from two deliveries of eight and an issue of six; and a document of each kind.
    void stockUp() {
        // The supplier is the one that trade() adds, so trade() has to run first.
        records::ProductRecord product{
            .code = records::Text<15>("WIDGET"), .nominal = records::Code("4000"), .supplier = records::Code("MILL")};
        product.inStock = 10;
        product.firstMovement = 1;
        product.lastMovement = 3;
        padTexts(product);
        ASSERT_TRUE(SAVERECORD(files, records::LedgerType::Products, product.code, product));

        const auto move = [&](records::RecordNo number, records::MovementType type, double quantity, double used,
                              records::RecordNo next) {
            records::StockMovementRecord movement{
                .product = product.code, .quantity = quantity, .quantityUsed = used, .type = type};
            movement.date = static_cast<std::int16_t>(support::day("01/12/26"));
            movement.next = next;
            padTexts(movement);
            ASSERT_TRUE(recfile::WRITEREC(files[DataFile::StockMovements], number, movement));
        };
        // The issue of 6 comes out of the first delivery, which has 2 left; with the 8 of the
        // second that makes the 10 in stock. The last argument links 1 to 2 to 3, and 0 ends the
        // chain.
        move(1, records::MovementType::GI, 8, 6, 2);
        move(2, records::MovementType::GI, 8, 0, 3);
        move(3, records::MovementType::AO, 6, 0, 0);
        for (const DocumentSet& set : kDocumentSets)
            for (const records::RecordNo number : {1, 2}) addDocument(set, number);
    }

private:
    // With two items.
    void addDocument(const DocumentSet& set, records::RecordNo number) {
        // Counted before anything is written, so it is the number the first item will get. For the
        // second document the file holds 2 items, so its own are 3, which leads to 4, and 4, which
        // ends the chain with 0.
        const records::RecordNo first = RECCOUNT(files[set.items]) + 1;
        records::DocumentItemRecord item{
            .product = records::Text<15>("WIDGET"), .quantity = 5, .net = 10, .nominal = records::Code("4000")};
        TextPadder padder;
        visitProductLineFields(padder, item);
        for (const records::RecordNo next : {first + 1, 0}) {
            item.next = next;
            ASSERT_TRUE(recfile::WRITEREC(files[set.items], RECCOUNT(files[set.items]) + 1, item));
        }
        records::DocumentRecord document{.number = number, .net = 20, .firstItem = first};
        document.account = set.ledger == records::LedgerType::PurchaseOrders ? "MILL" : "ACME";
        document.date = static_cast<std::int16_t>(support::day("01/12/26"));
        visitFields(padder, document, set.ledger);
        ASSERT_TRUE(SAVERECORD(files, set.ledger, keyOf(document), document));
    }

    void add(Severity severity, DataFile file, std::string_view message) override {
        // Relies on Severity numbering error, warning and comment as 0, 1 and 2. The brackets make
        // the space part of a string first; without them the two characters would be added as
        // numbers.
        problems_.push_back("EWC"[static_cast<int>(severity)] + (' ' + std::string(recfile::dataFileName(file))) +
                            ": " + std::string(message));
    }

    Lines problems_;
};

}  // namespace app::medic
