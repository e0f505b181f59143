// One company's books: all that a rule works on.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/shell/rules/outcome.h"
#include "kit/recfile/company_use.h"
#include "kit/recfile/ledger.h"
#include "kit/records/accounts.h"
#include "kit/records/company.h"
#include "kit/records/control.h"
#include "kit/records/ledgers.h"

namespace app {

using DataFile = recfile::DataFileNumber;

// The sub-folder of a company that holds its data files.
constexpr std::string_view kDataFolder = "TOLDATA";

enum class ChangeAction : std::int16_t {
    Added,
    DeletionBegins,
    Changed,
    BalanceChanged,
    SettingsChanged,
    PostingsMade,
    Deleted,
};

// Something that open windows may need to follow.
struct Change {
    records::LedgerType kind = records::LedgerType::None;
    ChangeAction action = ChangeAction::Changed;
    std::string key;
    records::RecordNo position = 0;  // in the key file
};

class Books {
public:
    Books();
    Books(const Books&) = delete;
    Books& operator=(const Books&) = delete;

    recfile::FileTable files;

    // Copies of what is on disk. An action that puts either file back reads it again.
    records::CompanyRecord company;
    records::ControlRecord control;

    // Points the file table at a company's folder, whether or not its files exist yet.
    void setFolder(std::string_view folder);
    [[nodiscard]] const std::string& folder() const { return folder_; }

    // Sets the folder, undoes a change that a crash cut off, and loads; false when a file is missing or unreadable,
    // or when another copy has the books to itself. The books stay open, for other copies to see, until the folder
    // changes or letGo() is called.
    [[nodiscard]] bool open(std::string_view folder);
    void letGo();

    // After open() failed: whether another copy had the books to itself.
    [[nodiscard]] bool heldElsewhere() const { return heldElsewhere_; }

    // The folder of the data files, which holds the journal and the locks.
    [[nodiscard]] std::string dataFolder() const;

    [[nodiscard]] bool loadCompany();
    [[nodiscard]] bool loadControl();
    [[nodiscard]] bool saveCompany();

    // Saves the slots, tax codes and marks. The last posting number is taken from the disk, where another program may
    // have moved it.
    [[nodiscard]] bool saveControl();

    recfile::FileControlBlock& operator[](DataFile number) { return files[number]; }

    // Keeps every other program from posting, and the files that posting needs open, while the result lives.
    [[nodiscard]] recfile::HeldFiles holdLedgers();

    [[nodiscard]] std::optional<records::CustomerSupplierRecord> account(records::LedgerSide side,
                                                                         std::string_view reference);
    [[nodiscard]] std::optional<records::NominalRecord> nominal(std::string_view code);
    [[nodiscard]] std::optional<records::BankRecord> bank(std::string_view code);
    [[nodiscard]] std::optional<records::NominalRecord> controlAccount(records::ControlSlot slot);
    [[nodiscard]] std::optional<records::PostingRecord> posting(records::RecordNo number);

    // The gate through which every transaction is posted. Gives its number; or 0 with nothing changed, as for a date
    // beyond the financial year. Every balance that it moves is noted as a change.
    [[nodiscard]] records::RecordNo PostInYear(records::PostingRecord posting);

    // What to tell the user when PostInYear gave 0 for a posting of that date.
    Outcome postingFailure(records::DateNumber date) const;

    // Changes wait here until the rule is over and the shell announces them, so no window sees half an operation.
    void noteChange(Change change);
    void noteBalance(records::LedgerType ledger, std::string_view key);
    [[nodiscard]] std::vector<Change> takeChanges();

private:
    void noteBalancesOf(const records::PostingRecord& posting);

    std::string folder_;
    std::unique_ptr<recfile::BooksInUse> inUse_;
    bool heldElsewhere_ = false;
    std::vector<Change> changes_;
    std::set<std::pair<records::LedgerType, std::string>> movedBalances_;
    std::set<records::ControlSlot> movedControlAccounts_;
    bool posted_ = false;
};

}  // namespace app
