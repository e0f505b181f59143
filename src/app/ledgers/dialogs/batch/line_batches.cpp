/*
 * Totals, checks and posts the batches that are made of nominal lines. LineBatch::post gathers the
 * grid and the heading into a Batch, has it checked, asks about the credit limit and posts it; the
 * derived classes supply the heading, the defaults and the totals. Each retotal also decides
 * whether Post is enabled, by the rule of its kind of batch, so it has to run after every change
 * to the lines. Invoices work on the account in the dialog's record buffer, and bank batches share
 * their amount with BankHeading.
 */
#include "app/ledgers/dialogs/batch/line_batches.h"

#include "app/ledgers/dialogs/batch/batch_grid.h"
#include "app/ledgers/rules/ageing.h"
#include "app/res/texts/batches.h"
#include "app/shell/dialogs/boxes.h"
#include "dentry/grid/grid.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"

using namespace platform;
using namespace records;

namespace app {

using namespace utils;
using dentry::gridTotal;

namespace {

// True without a question when there is no warning. A refusal makes post return cancelled() before
// anything has reached the books.
bool mayExceedCreditLimit(const Batch& batch) {
    const auto warning = creditLimitWarning(books(), batch);
    return !warning || AskYesNo(msg::WarningCaption.text, std::string(warning->text) + msg::WishToContinue.text);
}

}  // namespace

void LineBatch::start() {
    // Stays off until retotal finds something that can be posted.
    dialog_.enable(id::Post, false);
}

void LineBatch::readHeading(Batch& batch) const {
    batch.reference = dialog_.text(id::Reference);
}

Outcome LineBatch::post(DateNumber date) {
    Batch batch{
        .type = type_, .date = date, .department = dialog_.number(id::Department), .lines = batchLinesOf(grid())};
    // Has to come before checkBatch, which would otherwise see a batch without its account or
    // reference.
    readHeading(batch);
    if (Outcome checked = checkBatch(books(), batch); !checked) return checked;
    if (!mayExceedCreditLimit(batch)) return cancelled();

    MeterProgress meter(dialog_, "");
    const auto [outcome, linesDone] = postBatch(books(), batch, meter);
    // The lines already in the books leave the grid, and only those that were not posted stay: left in, a second Save
    // would post them twice. A batch posted whole or not at all reports none done.
    if (!outcome && linesDone > 0) {
        // If posting fails after two of five lines, the first two go and three stay. The failed
        // outcome keeps save from clearing them.
        removeFirstLines(grid(), linesDone);
        linesPosted();
    }
    return outcome;
}

void TaxedBatch::retotal() {
    const double net = ROUND(gridTotal(grid(), id::Net));
    const double tax = ROUND(gridTotal(grid(), id::Tax));
    dialog_.set(id::NetTotal, net);
    dialog_.set(id::TaxTotal, tax);
    // Added up from the rounded figures, so that the three totals shown always agree.
    dialog_.set(id::GrossTotal, ROUND(net + tax));
    // Either one is enough, so a batch of tax alone can be posted.
    dialog_.enable(id::Post, isPositive(net) || isPositive(tax));
}

int TaxedBatch::defaultTaxCode() const {
    return defaultsFor(books().company, type_).taxCode;
}

int TaxedBatch::defaultDepartment() const {
    return defaultsFor(books().company, type_).department;
}

void TaxedBatch::otherCommand(const Event& event) {
    if (event.id() != id::CalculateNet) return;
    splitGrossLine(*this, grid());
    dialog_.focus(id::Grid);
}

void TaxedBatch::cursorMoved() {
    offerInColumn(id::CalculateNet, id::Net);
}

const Ledger& InvoiceBatch::ledger() const {
    // Relies on the type having a customer or supplier side, as the four types for which
    // batchWindowOf makes an InvoiceBatch must.
    return ledgerOf(*effectOf(type_).side);
}

const CustomerSupplierRecord& InvoiceBatch::account() const {
    return dialog_.record<CustomerSupplierRecord>(ledger().buffer);
}

bool InvoiceBatch::preselect() {
    return loadSelectedRecord(dialog_, ledger());
}

void InvoiceBatch::start() {
    TaxedBatch::start();
    // Empties the account buffer, from which account() reads, so that the last batch's customer or
    // supplier does not carry over.
    ResetStructure(dialog_, KeepKey::No);
}

std::optional<int> InvoiceBatch::accountField() const {
    return ledger().keyField;
}

int InvoiceBatch::defaultTaxCode() const {
    return account().taxCode;
}

int InvoiceBatch::defaultDepartment() const {
    return account().department;
}

void InvoiceBatch::accountChosen() {
    if (account().reference.blank()) return ResetStructure(dialog_, KeepKey::No);
    // Only an invoice is held against the limit, not a credit note. This is just a warning, and
    // the batch can still be entered; the question that can stop it comes in post.
    if (type_ != traitsOf(*ledger().side()).invoice || !isOverCreditLimit(account())) return;
    WarningBox(dialog_, type_ == TransactionType::SI ? msg::CustomerOverLimit : msg::SupplierOverLimit,
               formatted(msg::LimitAndBalance, account().creditLimit.get(), account().balance.get()));
}

void InvoiceBatch::readHeading(Batch& batch) const {
    TaxedBatch::readHeading(batch);
    batch.account = account().reference.str();
}

bool BankBatch::preselect() {
    bank_.takeSelectedBank();
    // False because a bank is not a customer or supplier, so open has no account to announce.
    return false;
}

void BankBatch::start() {
    TaxedBatch::start();
    bank_.start();
}

std::optional<int> BankBatch::accountField() const {
    return type_ == TransactionType::BP ? std::optional(id::SupplierCode) : std::nullopt;
}

void BankBatch::accountChosen() {
    if (accountField() && dialog_.text(id::SupplierCode).empty()) dialog_.set(id::Name, "");
}

// An amount that was not typed follows the lines, so 100 net and 20 tax make it 120 and Post is
// enabled. A typed amount of 150 keeps Post off until the lines reach 150. A negative total is
// followed only down to zero, so the two differ and it cannot be posted.
void BankBatch::retotal() {
    const double total = ROUND(gridTotal(grid(), id::Net) + gridTotal(grid(), id::Tax));
    dialog_.set(id::LinesTotal, total);
    if (!bank_.isAmountTyped()) bank_.follow(std::max(total, 0.0));
    bank_.showAmount();
    dialog_.enable(id::Post, isZero(total - dialog_.amount(id::Amount)) && !isZero(total));
}

void BankBatch::linesPosted() {
    // The typed amount included the lines that have gone.
    bank_.start();
    // Runs after the amount has been emptied, to match the heading and the Post button to the
    // remaining lines.
    retotal();
}

void BankBatch::readHeading(Batch& batch) const {
    batch.account = dialog_.text(id::BankCode);
    // A payment is identified by its cheque number in place of a reference.
    if (type_ == TransactionType::BP)
        batch.chequeNumber = dialog_.text(id::ChequeNumber);
    else
        TaxedBatch::readHeading(batch);
}

void JournalBatch::retotal() {
    const double debits = ROUND(gridTotal(grid(), id::Debit));
    const double credits = ROUND(gridTotal(grid(), id::Credit));
    dialog_.set(id::Debit, debits);
    dialog_.set(id::Credit, credits);
    dialog_.set(id::Balance, ROUND(debits - credits));
    // Debits of 70 and 30 against a credit of 100 balance. isZero is used because sums of decimal
    // fractions may not cancel out exactly.
    dialog_.enable(id::Post, isZero(debits - credits));
}

}  // namespace app
