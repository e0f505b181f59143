// The master records of the ledgers: customers and suppliers, nominal accounts and bank accounts.
#pragma once

#include "kit/records/stored.h"

namespace records {

constexpr int kMonthsInYear = 12;

// A month of the financial year from 1 to 12; 0 is everything before it, and above 12 lies beyond it.
using PeriodBucket = int;

struct CustomerSupplierRecord {
    Code reference;
    Name name;
    Address address;
    Name contact;
    Name telephone;
    Name fax;
    std::array<Name, 3> analysis;
    Text<15> terms;
    Code defaultNominal;
    Name taxId;
    Byte currency = 0;  // its record number less one
    Double settlementDiscount;
    Double creditLimit;
    Double turnoverYear;
    Double turnoverMonth;
    Double turnoverLastYear;
    Int16 dueDays;
    Int16 department;
    Int16 taxCode;

    // From here to the counter, only postings change anything.
    Double balance;  // rises with invoices, on either ledger
    Date lastActive;
    Link firstPosting;
    Link lastPosting;

    Stored<std::uint32_t> updateCounter;
};
static_assert(sizeof(CustomerSupplierRecord) == 501 && offsetof(CustomerSupplierRecord, balance) == 479);

struct NominalRecord {
    enum Kind : Byte { Ordinary = 1, Bank = 2, Control = 4 };

    Code code;
    Name name;
    Byte kind = 0;  // bits of Kind
    std::array<Double, kMonthsInYear> lastYear;
    std::array<Double, kMonthsInYear> budgets;

    // From here to the counter, only postings change anything.
    Double balance;                                 // debits are positive
    std::array<Double, kMonthsInYear + 1> periods;  // by PeriodBucket
    Link firstPosting;
    Link lastPosting;

    Stored<std::uint32_t> updateCounter;

    bool isBank() const { return kind & Bank; }
    bool isControl() const { return kind & Control; }
};
static_assert(sizeof(NominalRecord) == 355 && offsetof(NominalRecord, balance) == 231);

// The balance is not here: it is that of the nominal account with the same code.
struct BankRecord {
    Code code;
    Name name;
    Text<11> accountNumber;
    Name accountName;
    Address address;
    Byte currency = 0;
    Text<11> sortCode;
    Text<11> nextCheque;
    Text<7> nextDeposit;
    Text<7> nextWithdrawal;
    Stored<std::uint32_t> updateCounter;
};
static_assert(sizeof(BankRecord) == 276 && offsetof(BankRecord, currency) == 235);

}  // namespace records
