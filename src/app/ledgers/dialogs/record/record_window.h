// What the windows that edit one customer, supplier, nominal account, bank account or product do alike.
//
// Each ledger derives from RecordWindow for its own fields, and recordWindowOf picks the class by the dialog's type.
// The objects keep nothing but the dialog, so one is made for each message.
#pragma once

#include <memory>

#include "app/ledgers/dialogs/ledger.h"
#include "app/ledgers/rules/master_records.h"

namespace app {

class RecordWindow {
public:
    RecordWindow(Form dialog, const Ledger& ledger) : dialog_(dialog), ledger_(ledger) {}
    virtual ~RecordWindow() = default;

    void open();
    void command(const Event& event);

    // Shows the record of the key that has been typed, or starts a new one. False keeps the focus in the key.
    bool lookUpKey();

protected:
    virtual void setLabels() {}

    // Works out the fields and buttons that go with the record in the buffer, which may be an empty one.
    virtual void showExtras() {}

    // Whether a record may be started under a key that is not on file; says why not.
    virtual bool mayStart(std::string_view /*key*/) { return true; }

    virtual Outcome store(const SaveRequest& request) = 0;

    // Takes from the disk what postings have changed, and shows that without touching what the user may be editing.
    virtual void followPostings() = 0;

    virtual void closeOwnWindows() {}
    virtual void otherCommand(int /*command*/) {}
    virtual bool takesOpeningBalance() const { return true; }

    std::string key() const { return dialog_.text(ledger_.keyField); }

    // A window that only adds a record lacks most of the buttons.
    bool onlyAdds() const { return dialog_.dialogNumber() == ledger_.newRecord; }
    void offer(int button, bool enabled) const;

    const Form dialog_;
    const Ledger& ledger_;

private:
    void proposeKey(std::string key);
    void startRecord(std::string_view key);
    void ShowRecordWindow();
    void ClearRecordWindow();
    void StepRecordWindow(int button);
    bool SaveLedgerRecord();
    bool MODIFYDELETE();  // true when the record is gone
    void finishRecord();
    void openOpeningBalances();
    void followChange(const Change& change);
    void offerKeyButtons() const;
    void offerDelete() const;
    void offerSteps() const;

    // The status is empty exactly while the record on show is one from the file, or none.
    void setStatus(std::string_view status) const;
    bool isStored() const;
};

// Null, after signalling an internal error, for a dialog of any other type.
std::unique_ptr<RecordWindow> recordWindowOf(Form dialog);

}  // namespace app
