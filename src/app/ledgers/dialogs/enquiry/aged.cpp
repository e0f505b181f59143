// The aged analysis of the chosen customers or suppliers.

#include <numeric>

#include "app/ledgers/dialogs/enquiry/enquiry.h"
#include "app/ledgers/rules/row_texts.h"
#include "app/res/texts/ledgers.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/late_meter.h"
#include "app/shell/dialogs/user_settings.h"
#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// Ageing an account reads all its postings, too much to do whenever a row is drawn. The rows therefore come from a
// work file, which goes with the window.
struct WorkFile {
    recfile::FileControlBlock block;

    ~WorkFile() {
        // A work file left behind holds nothing of the books, and the next window's is made afresh.
        if (!block.path.empty()) (void)FILEDELETE(block);
    }
};

void listAged(Form window) {
    const Ledger* ledger = ledgerOf(window);
    if (!ledger || !ledger->side()) return;
    const LedgerSide side = *ledger->side();
    const std::vector<RecordNo> accounts = accountsOnEnquiry(window, *ledger);
    const AgedAnalysis analysis =
        underLateMeter(window, [&](Progress& meter) { return ageAccounts(books(), side, accounts, meter); });

    // Each window has a work file of its own, named when it is first filled: under one shared name two stations
    // would overwrite each other's rows, and the first to close would delete the other's.
    recfile::FileControlBlock& file = window.state<WorkFile>().block;
    if (file.path.empty()) {
        const char* prefix = side == LedgerSide::Customer ? "SALAGED" : "PURAGED";
        const std::string folder = companyFolder(books().folder(), FolderKind::Reports);
        // Without the folder no work file is made, and the window says that it cannot write one.
        (void)platform::makeFolders(folder);
        file = recfile::recordFile(platform::makeTemporaryFile(folder, prefix).value_or(""), sizeof(AgedRecord));
    }
    const bool written = !file.path.empty() && FILETRUNCATE(file) &&
                         writeRecords(file, 1, std::ssize(analysis.lines), analysis.lines.data());

    std::vector<ListItem> rows(written ? analysis.lines.size() : 0);
    std::iota(rows.begin(), rows.end(), 1);
    refillList(window, rows);
    int total = id::FirstValue;
    window.set(total++, analysis.totals.total);
    for (const double amount : analysis.totals.periods) window.set(total++, amount);

    if (!written) WarningBox({}, msg::UnableToWriteFile, textFromPath(file.path));
    if (!analysis.totals.complete) WarningBox({}, msg::PostingsUnreadable);
}

int AGED_LIST(const Event& event) {
    event.dialog.command(id::Refill);
    return 1;
}
constexpr dentry::FieldHandler AGED_INIT = AGED_LIST;

int AGED_COMMAND(const Event& event) {
    return enquiryCommand(event, listAged, {kAgedFollowChanges, kAgedFollowPostings});
}

RowKind GETAGEDITEM(HWND window, ListItem item, std::string& text, ListOperation operation, int) {
    if (operation != ListOperation::Fetch) return RowKind::Cells;
    AgedRecord line;
    if (!READREC(Form(window).state<WorkFile>().block, item, line)) return RowKind::None;
    text = agedRow(line);
    return RowKind::Cells;
}

const Handlers kHandlers{{Fn::AGED_INIT, AGED_INIT},
                         {Fn::AGED_COMMAND, AGED_COMMAND},
                         {Fn::AGED_LIST, AGED_LIST},
                         {Fn::GETAGEDITEM, GETAGEDITEM}};

}  // namespace
}  // namespace app
