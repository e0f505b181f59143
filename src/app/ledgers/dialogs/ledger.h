// What differs from one ledger's windows to another's: their numbers, and where they keep the record on show.
#pragma once

#include "app/res/ids/ledgers.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/handlers.h"

namespace app {

// A dialog that a ledger does not have is 0.
struct Ledger {
    records::LedgerType type;
    Module module;
    int keyField;
    int buffer;

    int window;
    int finder;
    int criteria;
    int record;
    int newRecord;
    int opening;
    int balances;
    int history;
    int aged;

    std::optional<records::LedgerSide> side() const;
    bool hasNumericKeys() const { return type == records::LedgerType::Nominal || type == records::LedgerType::Bank; }
    recfile::FileControlBlock& keys() const { return books()[recfile::GETINDEXFILENUMBER(type)]; }
    recfile::FileControlBlock& data() const { return books()[recfile::GETDATAFILENUMBER(type)]; }
};

// Null for a kind that is not kept under keys. The kinds of invoice are one ledger.
const Ledger* ledgerOf(records::LedgerType type);
const Ledger& ledgerOf(records::LedgerSide side);

// The ledger of a dialog's type; signals an internal error when there is none.
const Ledger* ledgerOf(Form dialog);

// These read a record into the dialog's buffer for that ledger, if it has one, without showing it.
bool loadRecord(Form dialog, const Ledger& ledger, records::RecordNo number);
bool loadRecord(Form dialog, const Ledger& ledger, std::string_view key);

// Reads the first account that is selected in the ledger's window. False when none is.
bool loadSelectedRecord(Form dialog, const Ledger& ledger);

enum class KeepKey { No, Yes };

// Empties the record buffer that goes with the dialog's type, and fills in the company's defaults.
void ResetStructure(Form dialog, KeepKey keepKey);

// The check of a field in which an account is typed. For a code that does not exist it opens the finder.
int ACCOUNTCHECK(const Event& event);

// Tells a dialog that an account of that ledger is in its buffer.
inline void sendAccountChosen(Form dialog, records::LedgerType ledger) {
    dialog.command(id::AccountChosen, static_cast<platform::LPARAM>(ledger));
}

// The ledger that id::AccountChosen or id::AccountRejected is about.
inline records::LedgerType ledgerNamedBy(const Event& event) {
    return static_cast<records::LedgerType>(platform::LOWORD(event.lParam));
}

// Has the dialog sent id::Refill once the notices that are waiting have been handled, however many of them ask.
// Its handler of that command calls noteRefilled.
void refillSoon(Form dialog);
void noteRefilled(Form dialog);
bool isRefillDue(Form dialog);

}  // namespace app
