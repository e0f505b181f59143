// One company's books: all that a rule works on.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/shell/rules/outcome.h"
#include "kit/post/post.h"
#include "kit/recfile/ledger.h"
#include "kit/records/accounts.h"
#include "kit/records/company.h"
#include "kit/records/control.h"
#include "kit/records/ledgers.h"

namespace app {

using namespace records;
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
    LedgerType kind = LedgerType::None;
    ChangeAction action = ChangeAction::Changed;
    std::string key;
    RecordNo position = 0;  // in the key file
};

class Books {
public:
    Books();
    Books(const Books&) = delete;
    Books& operator=(const Books&) = delete;

    recfile::FileTable files;

    // Copies of what is on disk. A Rollback that puts either file back reads it again.
    CompanyRecord company;
    ControlRecord control;

    // Points the file table at a company's folder, whether or not its files exist yet.
    void setFolder(std::string_view folder);
    [[nodiscard]] const std::string& folder() const { return folder_; }

    // Sets the folder and loads; false when a file is missing or unreadable.
    [[nodiscard]] bool open(std::string_view folder);

    [[nodiscard]] bool loadCompany();
    [[nodiscard]] bool loadControl();
    [[nodiscard]] bool saveCompany();

    // Saves the slots, tax codes and marks. The last posting number is taken from the disk, where another program may
    // have moved it.
    [[nodiscard]] bool saveControl();

    recfile::FileControlBlock& operator[](DataFile number) { return files[number]; }

    // Keeps every other program from posting, and the files that posting needs open, while the result lives.
    [[nodiscard]] recfile::HeldFiles holdLedgers();

    [[nodiscard]] std::optional<CustomerSupplierRecord> account(LedgerSide side, std::string_view reference);
    [[nodiscard]] std::optional<NominalRecord> nominal(std::string_view code);
    [[nodiscard]] std::optional<BankRecord> bank(std::string_view code);
    [[nodiscard]] std::optional<NominalRecord> controlAccount(ControlSlot slot);
    [[nodiscard]] std::optional<PostingRecord> posting(RecordNo number);

    // The gate through which every transaction is posted. Gives its number; or, with nothing changed, why there is
    // none, as for a date beyond the financial year. Every balance that it moves is noted as a change.
    [[nodiscard]] post::Posted PostInYear(PostingRecord posting);

    // What to tell the user when the last PostInYear posted nothing: the reason, and the account it names.
    Outcome postingFailure() const;

    // Changes wait here until the rule is over and the shell announces them, so no window sees half an operation.
    void noteChange(Change change);
    void noteBalance(LedgerType ledger, std::string_view key);
    [[nodiscard]] std::vector<Change> takeChanges();

private:
    void noteBalancesOf(const PostingRecord& posting);

    std::string folder_;
    std::vector<Change> changes_;
    std::set<std::pair<LedgerType, std::string>> movedBalances_;
    std::set<ControlSlot> movedControlAccounts_;
    bool posted_ = false;
    post::Posted lastPosted_;
};

}  // namespace app
