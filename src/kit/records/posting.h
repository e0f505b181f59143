// A posting: one line of the audit trail.
#pragma once

#include "kit/records/stored.h"

namespace records {

// S is the sales ledger and P the purchase ledger: Invoice, Credit, Receipt or Payment, on Account, Discount.
// Then Bank and Cash Payments and Receipts, and Journal Debits and Credits.
enum class TransactionType : Byte { None, SI, SC, SR, SA, SD, PI, PC, PP, PA, PD, BP, BR, CP, CR, JD, JC };
constexpr int kTransactionTypeCount = 16;

constexpr RecordNo kMostPostings = 2'000'000'000;

// Details that keep a posting out of the bank reconciliation and the VAT return.
constexpr std::string_view kOpeningBalanceDetails = "Opening Balance";

// Amounts carry no sign: the type gives the direction.
struct PostingRecord {
    TransactionType type = TransactionType::None;
    Code account;  // the customer or supplier; the bank's code for BP and BR
    Code nominal;  // the bank's code for SR, SA, PP and PA
    Name details;
    Text<7> reference;
    Text<7> paymentReference;
    Text<11> chequeNumber;
    Byte bankReconciled = 0;
    Byte vatReconciled = 0;
    Byte paid = 0;
    Double net;
    Double tax;
    Double amountPaid;
    Double paidAtLastClear;
    Date date;
    Date datePaid;
    Int16 department;
    Int16 taxCode;
    Link nextOfAccount;
    Link nextOfNominal;
};
static_assert(sizeof(PostingRecord) == 122 && offsetof(PostingRecord, net) == 74);

}  // namespace records
