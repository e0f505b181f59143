/*
 * Drives the import, Data Medic, backup and restore dialogs as a user would, through menus,
 * buttons and message boxes, and then looks at the books and files that result. SetUp brings each
 * test to the same small books by importing a customer and three transactions, which leaves ACME
 * owing 90.00. File dialogs are answered by a function placed in desktopSeam(); the tests share
 * it, so it is set before the button that opens the dialog and cleared in TearDown. Damage is
 * written straight into the data files, and a repair or restore then has to bring the 90.00 back.
 */
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/desktop/seam.h"
#include "platform/window/window.h"
#include "support/file_faults.h"
#include "support/journey/journey.h"
#include "support/report_text.h"

using namespace records;

namespace app {
namespace {

using namespace platform;
using namespace std::string_literals;
using Lines = std::vector<std::string>;

class Maintenance : public support::Journey {
protected:
    // A customer and three transactions, brought in through the import.
    void SetUp() override {
        // The year runs from April 2026 to March 2027, so the December dates below can be posted,
        // while 010427 is one day too late.
        company.startYear(4, 2026);
        start().menu("Data", "Import");
        import("Customer Records", "acme,\"Acme, Ltd\"\r\n");
        user.closeWindow();
        import("Transactions",
               "SI,ACME,4000,0,011226,INV1,Goods,100,T1,20\r\nBP,,7100,0,021226,R1,Rent,50,T1,10\r\n"
               "SA,ACME,,0,031226,P1,Cheque,30,T9,0\r\n");
        user.closeWindow().activate("File Import").press("Close");
    }

    // The seam outlives a test, and some tests put in functions that refer to their own locals.
    // Left in place, such a function could still be called once those are gone.
    void TearDown() override { desktopSeam() = {}; }

    // Plays the user who picks a file and confirms. The path is captured by copy, because the
    // dialog opens later, when the caller's string may no longer exist.
    static void willChoose(const std::string& path) {
        desktopSeam().file = [path](OPENFILENAME& request) {
            request.file = path;
            return true;
        };
    }

    // Needs the File Import dialog to be open already. The answer to the file dialog is prepared
    // before Run is pressed, because Run asks for the file. Each call overwrites the same
    // lines.csv.
    void import(std::string_view kind, std::string_view lines) {
        const std::string path = company.home().path("lines.csv");
        ASSERT_TRUE(replaceFile(path, lines));
        willChoose(path);
        user.activate("File Import").tick(kind).press("Run");
    }

    Lines report(const std::string& name) { return support::readReport(company.folder() + "/REPORTS/" + name).lines; }

    // The message box is the proof: a check that finds something shows its summary instead.
    void expectCleanCheck() { user.press("Check").answer("No problems to report on data files."); }
};

TEST_F(Maintenance, ImportsRecordsAndTransactionsThatPassTheCheck) {
    EXPECT_EQ(reload().account(LedgerSide::Customer, "ACME")->name, "Acme, Ltd");
    // The invoice of 120.00 less the 30.00 received.
    EXPECT_EQ(company.customerPence("ACME"), 9000);
    // Debits are positive and credits negative. The bank, for example, pays 60.00 for the rent and
    // takes in 30.00, which gives -30; the six balances add up to 0.
    const std::pair<const char*, int> balances[] = {{"1100", 90},  {"2201", 10},  {"7100", 50},
                                                    {"1200", -30}, {"2200", -20}, {"4000", -100}};
    for (const auto& [code, pounds] : balances) EXPECT_EQ(company.nominalPence(code), pounds * 100) << code;

    user.menu("Data", "Data Medic");
    expectCleanCheck();
    user.press("Compress");
    expectCleanCheck();
    EXPECT_TRUE(support::booksAreSound(reload()));
}

TEST_F(Maintenance, RefusesAJournalThatCouldBePostedOnlyInPart) {
    // The same good debit of 60 opens both files. In the first the credit is 100, which is 40.00
    // too much; in the second the amounts agree, but the credit is dated after the end of the
    // year. Neither time may the debit be posted on its own.
    const std::string debit = "JD,,7100,0,011226,J,J,60,T9,0\n";
    user.menu("Data", "Import");
    import("Transactions", debit + "JC,,4000,0,011226,J,J,100,T9,0");
    user.answer("Journal Credits exceed Journal Debits by 40.00").closeWindow();
    import("Transactions", debit + "JC,,4000,0,010427,J,J,60,T9,0");
    user.answer("*** 1 error detected ***");
    EXPECT_EQ(report("IMPORT.RPT"), (Lines{"Error in line 2, field 5 : ", "bad value for Date",
                                           "*** 1 error detected ***", "*** File import cannot proceed ***"}));
    // Still just the three transactions of SetUp.
    EXPECT_EQ(reload().auditTrail().size(), 3U);
}

TEST_F(Maintenance, FindsAndCorrectsAWrongBalance) {
    {
        // The guard lasts for this block alone, so it is gone before the program works on the
        // files again.
        const support::DamageOnPurpose damage;
        // Writes 100.00 over ACME's balance of 90.00, hence the differences of 10.00 below.
        ASSERT_TRUE(File(company[DataFile::Sales].path, Access::Update).write(479, bytesOf(Double(100.0))));
    }
    user.menu("Data", "Data Medic").press("Check");
    // Three counts of the summary joined into one text: 0, 2 and 1. The 2 agrees with the two
    // lines of the warnings report.
    EXPECT_EQ(user.text(383) + user.text(384) + user.text(385), "021");
    const Lines warnings = report("WARNINGS.RPT");
    ASSERT_EQ(warnings.size(), 2U);
    EXPECT_TRUE(warnings[0].ends_with("SALES.DTA :|Account 'ACME  ' balance out by 10.00"));
    EXPECT_TRUE(warnings[1].ends_with("NOMINAL.DTA :|Debtors Control balance disagrees by 10.00"));

    user.press("Warnings").press("Run");
    EXPECT_TRUE(user.title().ends_with("WARNINGS.RPT"));
    user.closeWindow().activate("Data Medic - Summary");

    // Closing with problems unfixed asks first, and No keeps the summary open for the press of
    // Fix.
    user.press("Close").answer("without fixing your data files", "No");
    user.press("Fix").answer("Correct all account balances", "Yes");
    EXPECT_TRUE(user.shows("1 account balance corrected"));
    EXPECT_FALSE(fileExists(company.folder() + "/REPORTS/WARNINGS.RPT"));
    expectCleanCheck();
}

// Damage of each kind is found, and Fix, with Yes to every question, leaves books that check clean.
TEST_F(Maintenance, RepairsWhateverDamageTheCheckFinds) {
    // Turns an edit of a file's bytes into a damage that can be done later: read it whole, change
    // it, write it back. The inner function holds copies of file and edit, because it runs after
    // this call has ended.
    const auto bytes = [this](DataFile file, std::function<void(std::string&)> edit) {
        return [=, this] {
            std::string all = readFile(company[file].path).value();
            edit(all);
            ASSERT_TRUE(replaceFile(company[file].path, all));
        };
    };
    const auto loop = [this] {
        PostingRecord posting = *company.posting(1);
        posting.nextOfAccount = 1;  // the invoice, where the receipt should follow it
        ASSERT_TRUE(WRITEREC(company[DataFile::Postings], 1, posting));
    };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"customer keys cut", bytes(DataFile::SalesIndex, [](std::string& all) { all.resize(all.size() / 2); })},
        {"nominal keys spoilt", bytes(DataFile::NominalIndex, [](std::string& all) { all[30] = '\xFF'; })},
        {"customers grown", bytes(DataFile::Sales, [](std::string& all) { all += all; })},
        {"control record cut", bytes(DataFile::Control, [](std::string& all) { all.resize(50); })},
        {"chain looped", loop},
    };
    // Taken once and put back before each damage, so the damages do not add up and a poor repair
    // cannot spoil the next round.
    const auto sound = support::contentsOf(company.folder());
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        support::restoreContents(company.folder(), sound);
        {
            const support::DamageOnPurpose onPurpose;
            damage();
        }
        user.menu("Data", "Data Medic").press("Check");
        // A box at this point would be the message that there are no problems.
        ASSERT_TRUE(user.boxText().empty()) << "no damage found";
        // One repair may bring further faults to light, so fixing and checking take turns until no
        // summary comes up. After three rounds the loop gives up, and if problems remain, the
        // clean message expected below does not come and the test fails.
        for (int round = 0; round < 3 && user.window("Data Medic - Summary"); ++round) {
            user.press("Fix");
            while (!user.boxText().empty()) {
                bool asks = false;
                // A box with a Yes button is a question and is agreed to; any other is
                // acknowledged with OK.
                for (const HWND button : user.controlsOfClass("Button")) asks |= GetWindowText(button) == "&Yes";
                user.answer("", asks ? "Yes" : "OK");
            }
            user.activate("Data Medic").press("Check");
        }
        user.answer("No problems to report on data files.").press("Close");
        // Files can be made to agree by throwing transactions away. That might pass the check, but
        // it would not leave ACME's 90.00.
        EXPECT_EQ(reload().customerPence("ACME"), 9000);
        EXPECT_TRUE(support::booksAreSound(company));
    }
}

TEST_F(Maintenance, RestoresABackupButNotASpoiltOne) {
    user.menu("Data", "Backup");
    user.press("OK");
    user.answer("The Backup has been Successful");
    user.menu("Data", "Backup").press("OK").answer("File Already Exists", "No").press("Cancel");
    const std::string backup = readFile(joinPath(backupsFolder(), "KESTBACK.001")).value();
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them.
    EXPECT_TRUE(backup.starts_with("KESTBACKUP\0\0\1\1\0\0\0"s));

    // Entered after the backup, so that the live books differ from it. A refused restore has to
    // keep this invoice, and the successful one at the end has to lose it.
    reload().enter({TransactionType::SI, "ACME", "4000", 500});
    const auto live = support::contentsOf(company.folder());
    const std::string copy = company.home().path("COPY.001");
    const std::size_t entry = backup.find("\\TOLDATA\\SALES.DTA");
    willChoose(copy);
    // The first copy is cut off 280 bytes after the start of the sales file's name. The second has
    // six bytes written over six, so nothing behind them moves, and the name now leads out of the
    // folder.
    for (const std::string& spoilt :
         {backup.substr(0, entry + 280), std::string(backup).replace(entry, 6, "\\..\\X\0"s)}) {
        ASSERT_TRUE(replaceFile(copy, spoilt));
        user.menu("Data", "Restore").press("Setup").press("OK");
        user.answer("in Backup file is corrupt").answer("The Restore has been unsuccessful");
        // An error message is not enough: files that come before the spoilt entry must not have
        // been replaced either.
        EXPECT_TRUE(support::hasContents(company.folder(), live));
    }

    // Setup is not pressed this time, so the restore takes the backup made above and not the
    // spoilt copy chosen last.
    user.menu("Data", "Restore");
    user.press("OK").answer("The Restore has been Successful");
    EXPECT_EQ(reload().customerPence("ACME"), 9000);
}

TEST_F(Maintenance, DescribesABackupAndAsksBeforeOverwritingItsFirstVolume) {
    const std::string file = company.home().path("YEAREND");
    // The backup is saved as YEAREND and its first volume gets the extension .001, so this older
    // file is in its way.
    ASSERT_TRUE(replaceFile(file + ".001", "an older backup"));
    desktopSeam().file = [&](OPENFILENAME& request) {
        request.file = file;
        request.note->text = "Before the year end";
        return true;
    };
    user.menu("Data", "Backup").press("Setup").press("OK").answer("File Already Exists", "Yes").answer("Successful");

    Lines described;
    desktopSeam().file = [&](OPENFILENAME& request) {
        // The bare name was never written as a file, so it gets the text for an unknown backup.
        // The .001 file gives the new description, which shows that Yes did replace the older one.
        for (const std::string& path : {file + ".001", file}) described.push_back(request.note->describe(path).text);
        // Returning false plays a user who cancels the dialog.
        return false;
    };
    user.menu("Data", "Restore").press("Setup").press("Cancel");
    EXPECT_EQ(described, (Lines{"Before the year end", "<Unknown Backup Description>"}));
}

TEST_F(Maintenance, AsksForADiskThatIsNotThereAndKnowsAnUncompressedBackup) {
    user.menu("Data", "Restore").press("OK");
    EXPECT_TRUE(user.shows("Cannot find backup file"));
    user.press("Cancel").answer("The Restore has been unsuccessful");

    const std::string header = "\x14\0\1\0\x64\0"s + std::string(10, '\0') + "C:\\\0"s;
    const std::string memo = "\x13\0\2\0\0\0\x64\x5A\0\0MEMO\\A.SLM\0hi"s;
    ASSERT_TRUE(makeFolders(backupsFolder()) && replaceFile("A:\\KESTBACK.001", header + memo + "\xFF\xFF"));
    user.menu("Data", "Restore").press("OK");
    user.answer("Data path in backup file is different", "No").answer("The Restore has been Successful");
    EXPECT_EQ(readFile(company.folder() + "/MEMO/A.SLM"), "hi");
}

}  // namespace
}  // namespace app
