// What all the batch entry dialogs do alike, and the steps in which they differ.
//
// A dialog stays open from one batch to the next: Save posts it and clears it. Each kind of batch derives from
// BatchWindow, and batchWindowOf picks the class by the dialog's transaction type. The objects keep nothing but the
// dialog, so one is made for each message.
#pragma once

#include <memory>

#include "app/ledgers/dialogs/ledger.h"
#include "app/res/ids/batches.h"

namespace app {

class BatchWindow {
public:
    explicit BatchWindow(Form dialog) : dialog_(dialog), type_(static_cast<records::TransactionType>(dialog.type())) {}
    virtual ~BatchWindow() = default;

    void open();
    void command(const Event& event);

    // Brings the totals, and whether Save may be pressed, up to date with the lines.
    virtual void retotal() = 0;

    // What a new line starts with.
    virtual int defaultTaxCode() const { return records::kOutsideVatTaxCode; }

    records::TransactionType type() const { return type_; }

protected:
    // Takes what the first batch starts with from the ledger window. True when that was an account.
    virtual bool preselect() { return false; }

    // Prepares for a batch, with the controls emptied: at opening, before preselect, and after every batch.
    virtual void start() {}

    // The field that names the customer or supplier, if there is one; and the field in which a batch begins.
    virtual std::optional<int> accountField() const { return std::nullopt; }
    int firstField() const { return accountField().value_or(id::Reference); }

    virtual int defaultDepartment() const { return 0; }

    // The account in the buffer has been typed, picked or preselected.
    virtual void accountChosen() {}

    // The date is known to be good. A batch that is not Done stays in the grid.
    virtual Outcome post(records::DateNumber date) = 0;

    // Any command that BatchWindow does not know, and the grid's notices of where the cursor is.
    virtual void otherCommand(const Event& /*event*/) {}
    virtual void cursorMoved() {}

    // Offers a button while the cursor is in a column, and for as long as it takes to click it.
    void offerInColumn(int button, int column) const;

    platform::HWND grid() const { return dialog_.control(id::Grid); }

    const Form dialog_;
    const records::TransactionType type_;

private:
    void save();
    void clear();
    void followAccount();
    void setDefaultDepartment();
    void gridNotice(int code);
    int fieldToMend(const Outcome& outcome) const;
};

// Null, after signalling an internal error, for a type that has no batch.
std::unique_ptr<BatchWindow> batchWindowOf(Form dialog);

}  // namespace app
