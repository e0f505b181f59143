// A new company in a temporary home, with short ways to put things into its books and to read them back.
#pragma once

#include "app/shell/rules/books.h"
#include "support/sound_books.h"
#include "support/temp_home.h"

namespace support {

// The day written as "26/12/26".
records::DateNumber day(std::string_view text);

// A transaction as a test writes it down. Only the first few fields are usually given.
struct Entry {
    records::TransactionType type;
    std::string account;  // the customer or supplier; the bank for BP and BR
    std::string nominal;  // the bank for SR, SA, PP and PA
    double net = 0;
    double tax = 0;
    std::string date = "26/12/26";
    int taxCode = -1;  // T1 when there is tax, else T9
    std::string reference = "";
    std::string details = "";

    records::PostingRecord record() const;
};

// Its financial year starts in January 2026, and T1 is 20%.
class TempCompany : private TempHome, public app::Books {
public:
    explicit TempCompany(std::string_view folderName = "company");

    using app::Books::folder;
    const TempHome& home() const { return *this; }

    void startYear(int month, int year);
    void addCustomer(std::string_view reference, std::string_view name = "");
    void addSupplier(std::string_view reference, std::string_view name = "");

    // Fails the test when the entry is refused.
    records::RecordNo enter(const Entry& entry);
    void journal(std::string debit, std::string credit, double amount, std::string date = "26/12/26");

    // Debits are positive.
    long long nominalPence(std::string_view code);
    long long customerPence(std::string_view reference);
    long long supplierPence(std::string_view reference);

    // Every posting as "SI ACME 4000 100.00 20.00", without a blank account or a tax of nothing.
    std::vector<std::string> auditTrail();
};

}  // namespace support
