// The lines of a customer's statement and of a remittance advice.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/records/accounts.h"
#include "kit/records/posting.h"

namespace app::letters {

struct DocumentLine {
    enum class Role { Item, BroughtForward, Outstanding, OnAccount };

    records::PostingRecord posting;
    Role role = Role::Item;
    std::string_view marker;  // "*" not paid, "p" part paid
    double debit = 0;
    double credit = 0;
    double runningBalance = 0;
};

// What a line that stands for a group of postings says in place of their details.
struct GroupDetails {
    std::string invoice;
    std::string credit;
    std::string payment;
    std::string discount;
};

struct StatementOptions {
    records::DateNumber from = 0;
    records::DateNumber to = 0;
    bool grouped = false;
    bool outstandingOnly = false;
    bool bringForward = true;
    GroupDetails groupDetails;
};

// `chain` is all of the customer's postings, oldest first. The running balance is what is outstanding today, so a
// receipt that has been allocated does not move it: its invoices already count for less.
std::vector<DocumentLine> statementLines(std::span<const records::PostingRecord> chain,
                                         const StatementOptions& options);

// A payment to a supplier, as it stands in the payment dialog before it is posted.
struct RemittanceAdvice {
    struct Item {
        records::TransactionType type = records::TransactionType::PI;
        records::DateNumber date = 0;
        std::string reference;
        std::string details;
        double outstanding = 0;
        double paid = 0;
        double discount = 0;
    };

    records::CustomerSupplierRecord supplier;
    std::string chequeNumber;
    records::DateNumber date = 0;
    double amount = 0;
    double allocated = 0;
    std::vector<Item> items;
};

std::vector<DocumentLine> remittanceLines(const RemittanceAdvice& advice);

}  // namespace app::letters
