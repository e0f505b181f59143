// Ticking off a bank account's postings against a statement.
#pragma once

#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"

namespace app {

// A posting, or a group of like postings that follow each other in the audit trail.
struct StatementLine {
    records::RecordNo first = 0;
    records::RecordNo last = 0;
    double value = 0;  // a receipt is positive
    bool ticked = false;
};

struct PaymentsAndReceipts {
    double payments = 0;
    double receipts = 0;

    [[nodiscard]] double net() const;
};

class Reconciliation {
public:
    enum class Grouping { Off, On };

    // Lists what is not yet reconciled. After a failure nothing is listed.
    Outcome LoadReconcileList(Books& books, std::string_view bank, Grouping grouping, Progress& progress);

    // Takes in a posting made since, which has moved the book balance.
    void addPosting(records::RecordNo number, double value);

    void tick(std::size_t line, bool ticked);

    // Marks every posting of the ticked lines, or none.
    Outcome SaveReconciliation(Books& books, Progress& progress) const;

    [[nodiscard]] const std::vector<StatementLine>& lines() const { return lines_; }
    [[nodiscard]] const PaymentsAndReceipts& listed() const { return listed_; }
    [[nodiscard]] const PaymentsAndReceipts& ticked() const { return ticked_; }

    // The statement's balance and the difference always add up to the book balance.
    [[nodiscard]] double bookBalance() const { return bookBalance_; }
    [[nodiscard]] double openingBalance() const;
    [[nodiscard]] double statementBalance() const;
    [[nodiscard]] double difference() const;

private:
    std::vector<StatementLine> lines_;
    PaymentsAndReceipts listed_;
    PaymentsAndReceipts ticked_;
    double bookBalance_ = 0;
};

// The cells of a line in the list, given its first posting.
[[nodiscard]] std::string statementRow(const StatementLine& line, const records::PostingRecord& first);

}  // namespace app
