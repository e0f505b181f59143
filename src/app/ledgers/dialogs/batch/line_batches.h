// The batches whose lines each name a nominal account: invoices, credit notes, bank and cash items, and journals.
#pragma once

#include "app/ledgers/dialogs/batch/bank_heading.h"
#include "app/ledgers/dialogs/batch/batch_window.h"
#include "app/ledgers/rules/batch.h"

namespace app {

class LineBatch : public BatchWindow {
public:
    using BatchWindow::BatchWindow;

protected:
    void start() override;
    Outcome post(records::DateNumber date) override;

    // Adds what the heading says besides the date and the department.
    virtual void readHeading(Batch& batch) const;

    // Posting failed part of the way, and the lines that were posted have left the grid.
    virtual void linesPosted() { retotal(); }
};

// Lines of a net amount and its tax. By itself, a batch of cash payments or receipts.
class TaxedBatch : public LineBatch {
public:
    using LineBatch::LineBatch;

    void retotal() override;
    int defaultTaxCode() const override;

protected:
    int defaultDepartment() const override;
    void otherCommand(const Event& event) override;
    void cursorMoved() override;
};

class InvoiceBatch : public TaxedBatch {
public:
    using TaxedBatch::TaxedBatch;

    int defaultTaxCode() const override;

protected:
    bool preselect() override;
    void start() override;
    std::optional<int> accountField() const override;
    int defaultDepartment() const override;
    void accountChosen() override;
    void readHeading(Batch& batch) const override;

private:
    const Ledger& ledger() const;
    const records::CustomerSupplierRecord& account() const;
};

class BankBatch : public TaxedBatch {
public:
    using TaxedBatch::TaxedBatch;

    void retotal() override;

protected:
    bool preselect() override;
    void start() override;
    std::optional<int> accountField() const override;
    void accountChosen() override;
    void readHeading(Batch& batch) const override;
    void linesPosted() override;

private:
    const BankHeading bank_{dialog_};
};

class JournalBatch : public LineBatch {
public:
    using LineBatch::LineBatch;

    void retotal() override;
};

}  // namespace app
