// Making, saving and deleting customers, suppliers, nominal accounts, bank accounts and products.
#pragma once

#include <functional>

#include "app/shell/rules/books.h"
#include "kit/records/product.h"

namespace app {

constexpr std::size_t kShortestNominalCode = 4;

[[nodiscard]] const records::AccountDefaults& defaultsOf(const records::CompanyRecord& company,
                                                         records::LedgerSide side);

// An account with nothing in it but the company's defaults.
[[nodiscard]] records::CustomerSupplierRecord newAccount(const records::CompanyRecord& company,
                                                         records::LedgerSide side);

// The key that marks a free place in the ledger's key file is no account's, nor is one that begins with a blank.
Outcome checkNewKey(Books& books, records::LedgerType ledger, std::string_view key);

// Nominal and bank codes are four to six digits.
Outcome checkNominalCode(std::string_view code);

// Only an ordinary account that has never been used may become a bank account.
Outcome checkBankConversion(const records::NominalRecord& account);

// Bring a copy of a record up to date with what postings have done to the stored one.
void takePostedFields(records::CustomerSupplierRecord& copy, const records::CustomerSupplierRecord& stored);
void takePostedFields(records::NominalRecord& copy, const records::NominalRecord& stored);
void takePostedFields(records::ProductRecord& copy, const records::ProductRecord& stored);

struct SaveRequest {
    bool isNew = false;                  // its key was not on file when the user began it
    std::function<bool()> mayOverwrite;  // asked when somebody else has saved the record since it was read
};

// Each stores the record, whole or not at all, keeping what postings maintain as it is on disk. Afterwards the
// caller's copy matches the disk. A bank account and the nominal account of its code are kept in step.
Outcome saveAccount(Books& books, records::LedgerSide side, records::CustomerSupplierRecord& account,
                    const SaveRequest& request);
Outcome saveNominal(Books& books, records::NominalRecord& account, const SaveRequest& request);
Outcome saveBank(Books& books, records::BankRecord& bank, std::string_view nominalName, const SaveRequest& request);
Outcome saveProduct(Books& books, records::ProductRecord& product, const SaveRequest& request);

// Refused, saying why, for an account that has been posted to, and for a control account.
Outcome checkDeletion(Books& books, records::LedgerType ledger, std::string_view key);

// A bank account and its nominal account go together. A record that has already gone counts as deleted.
Outcome deleteRecord(Books& books, records::LedgerType ledger, std::string_view key);

}  // namespace app
