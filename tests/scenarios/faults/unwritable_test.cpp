// On a full disk or in a read-only folder, every job says that it has failed and changes nothing.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/desktop/seam.h"
#include "support/file_faults.h"
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

using namespace platform;
using namespace support;
namespace fs = std::filesystem;

// The full disk is feigned by refusing calls inside the program, the read-only folder by real
// permissions on real files.
enum class Trouble { FullDisk, ReadOnlyFolder };

// Root may write anywhere until it puts that right aside. Other users do not have it.
void obeyPermissions(bool obey) {
    // Obeying takes the right out of the effective set only. It stays in the permitted set, from
    // which a later call with false takes it back.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    // This version of the structure spreads the rights over two 32-bit parts. The one wanted here
    // lies in the first.
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    rights[0].effective = rights[0].permitted & ~(obey ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0U);
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

// Touches only the owner's write permission. The folders must lose it too, for a file in a
// writable folder can still be replaced or deleted.
void makeTreeReadOnly(const std::string& folder, bool readOnly) {
    const auto change = readOnly ? fs::perm_options::remove : fs::perm_options::add;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry, fs::perms::owner_write, change);
}

class Unwritable : public Journey, public testing::WithParamInterface<Trouble> {
protected:
    // All that needs writing is done first: a posting to read back, a backup to overwrite or
    // restore, and a file to import. The trouble starts last, after both folders have been
    // recorded.
    void SetUp() override {
        company.addCustomer("ACME");
        company.enter({TransactionType::SI, "ACME", "4000", 100, 0, "01/03/26"});
        start().menu("Data", "Backup").press("OK").answer("has been Successful");
        ASSERT_TRUE(replaceFile(csv, "SI,ACME,4000,0,011226,INV1,Goods,100,T1,20\n"));
        // Stands in for the user who picks the file in the dialog: it fills in the name and
        // answers that one was chosen.
        desktopSeam().file = [this](OPENFILENAME& request) { return request.file = csv, true; };

        before = contentsOf(company.folder());
        backups = contentsOf(backupsFolder());
        setTrouble(true);
    }

    void TearDown() override {
        // The file gate and the process's rights outlast the fixture, so they have to be put back
        // here for the tests that follow.
        setTrouble(false);
        desktopSeam() = {};
    }

    void setTrouble(bool on) {
        if (GetParam() == Trouble::ReadOnlyFolder) {
            // An owner may change permissions even on a read-only file, so the same call can undo
            // this later.
            for (const std::string& folder : {company.folder(), backupsFolder()}) makeTreeReadOnly(folder, on);
            return obeyPermissions(on);
        }
        // Only writing and making folders fail. Renaming, deleting and reading go through, as they
        // may on a disk that is full.
        setFileCallGate(
            [on](FileCall call) { return !on || (call != FileCall::Write && call != FileCall::MakeFolder); });
    }

    // A message that names the file does not need to name the cause.
    // On a full disk it says where, and that nothing was changed.
    void expectRefusal(std::string_view file = {}) {
        // The message is read before the boxes are closed. The folders are compared afterwards, so
        // anything done on pressing OK is caught as well.
        const std::string said = user.settle().boxText();
        const bool full = GetParam() == Trouble::FullDisk;
        const std::string_view cause = full ? " is full.\nNothing " : file.empty() ? "is read-only" : "";
        EXPECT_NE(said.find(cause), std::string::npos) << said;
        EXPECT_NE(said.find(file), std::string::npos) << said;
        while (!user.boxText().empty()) user.press("OK");
        // Both folders are compared whole. A part-written file or a leftover temporary one would
        // fail this.
        EXPECT_TRUE(hasContents(company.folder(), before));
        EXPECT_TRUE(hasContents(backupsFolder(), backups));
    }

    // Set from `company`, which belongs to the base class and so exists already.
    const std::string csv = company.home().path("lines.csv");
    FolderContents before;
    FolderContents backups;
};

TEST_P(Unwritable, AnInvoiceStaysInItsWindowUntilItCanBePosted) {
    user.menu("Options", "Customers").select("ACME").press("Invoice").gridLine({"4000", "Goods", "10"}).press("Save");
    expectRefusal();

    setTrouble(false);
    // Nothing is typed again: the invoice is posted from what the window kept. With 2 of tax it
    // brings the 100 to 112.00.
    user.press("Save");
    EXPECT_EQ(reload().customerPence("ACME"), 11200);
    EXPECT_TRUE(booksAreSound(company));
}

TEST_P(Unwritable, RecordsAndPreferencesAreNotSaved) {
    user.menu("Defaults", "Company Preferences").fill("Name", "Renamed").press("Save");
    expectRefusal();
    user.closeWindow().answer("Are you sure you wish to Exit", "Yes");  // what was typed is still unsaved
    user.menu("Options", "Customers").press("Record").fill("A/C", "NEWCO").fill("Name", "New").press("Save");
    expectRefusal();
}

// The trouble stays on throughout, and a refused job leaves the folders as recorded, so one pair
// of snapshots serves for all six jobs.
TEST_P(Unwritable, NoJobOnTheWholeCompanyIsHalfDone) {
    // The backup made in SetUp is in the way, so the program asks first. Even after a Yes the old
    // backup must survive.
    user.menu("Data", "Backup").press("OK").answer("File Already Exists", "Yes");
    expectRefusal("KESTBACK.001");
    user.menu("Data", "Restore").press("OK");
    expectRefusal("TOLDATA");
    user.menu("Data", "Import").tick("Transactions").press("Run");
    expectRefusal();
    user.press("Close").menu("Data", "Data Medic").press("Compress");
    expectRefusal();
    user.press("Close").menu("Period End", "Year End").press("OK");
    expectRefusal();
    user.press("Cancel").menu("Period End", "Month End").tick("Clear Audit Trail").press("OK");
    expectRefusal();
}

TEST_P(Unwritable, ListsOfMonthlyEntriesStayOpenWithTheirLines) {
    user.menu("Options", "Nominal Ledger").press("Prepay").gridLine({"7100", "Rent", "90", "3"}).press("Save");
    // In a read-only folder the action is refused before any file is named.
    const bool namesFile = GetParam() == Trouble::FullDisk;
    expectRefusal(namesFile ? "PREPAY.DTA" : "");
    // 90 over 3 months is 30.00 a month.
    EXPECT_EQ(user.gridLines(), std::vector<std::string>{"7100|Rent|90.00|3|30.00"});
    user.press("Cancel").answer("Are you sure you wish to Exit", "Yes");  // the lines typed are still unsaved
    user.menu("Options", "Bank").press("Recurring");
    user.gridLine({"BP", "7100", "1200", "SO1", "Rent", "011226", "100"}).press("Save");
    expectRefusal(namesFile ? "RECUR.DTA" : "");
    EXPECT_EQ(user.gridLines().size(), 1u);
}

TEST_P(Unwritable, TheBooksCanStillBeOpenedAndRead) {
    // The program is closed and started with the trouble still on, so neither opening the books
    // nor showing a balance may depend on writing.
    exit();
    EXPECT_EQ(start().menu("Options", "Customers").row("ACME").cell("Balance"), "100.00");
}

INSTANTIATE_TEST_SUITE_P(Trouble, Unwritable, testing::Values(Trouble::FullDisk, Trouble::ReadOnlyFolder),
                         [](const auto& test) { return test.param == Trouble::FullDisk ? "FullDisk" : "ReadOnly"; });

}  // namespace
}  // namespace app
