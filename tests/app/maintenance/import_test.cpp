/*
 * Imports small comma-separated texts into fresh books and compares the complaint, the report and
 * the books with what they should be. Most tests go through the fixture's import(), which writes
 * the text to a file, runs IMPORT and returns the complaint, empty for success; it insists on a
 * report, so cases that may end without one call IMPORT directly. An import is all or nothing,
 * which the tests prove by comparing the data folder before and after a refused line or a failed
 * write.
 */
#include "app/maintenance/rules/import/import.h"

#include "app/maintenance/patient.h"
#include "support/file_faults.h"
#include "support/report_text.h"

using namespace records;

namespace app::importing {
namespace {

using enum ImportKind;
using medic::Lines;

class Import : public testing::Test {
protected:
    // Each test starts with the customer ACME, whom the transaction lines refer to.
    Import() { books.addCustomer("ACME"); }

    // Gives the complaint.
    std::string import(ImportKind kind, std::string_view text) {
        const std::string path = books.home().path("import.csv");
        EXPECT_TRUE(platform::replaceFile(path, text));
        const ImportResult result = IMPORT(books, kind, path);
        EXPECT_TRUE(result.report);
        return result.complaint;
    }

    Lines report() { return support::readReport(importReportPath(books)).lines; }

    medic::Patient books;
};

TEST_F(Import, ChangesOnlyTheFieldsThatALineGives) {
    // Set before the import so that the new supplier can be seen to take it over; neither of its
    // lines gives a value for the due days.
    books.company.supplierDefaults.dueDays = 30;
    ASSERT_TRUE(books.saveCompany());
    // The reference is put into capitals and loses its blank, so both lines mean MILL1. The second
    // adds the town and leaves the name and street alone, because its empty fields change nothing.
    // The blank line between them is skipped.
    EXPECT_EQ(import(Suppliers, "mill 1,\"Mill, The\",Lane\r\n\r\nMILL1,,,Town,,,,,,,,,,7,,-12.5,,,,,,2.5,,T0"), "");

    const auto mill = books.account(LedgerSide::Supplier, "MILL1").value();
    EXPECT_EQ(mill.name, "Mill, The");
    EXPECT_EQ(mill.address[0], "Lane");
    EXPECT_EQ(mill.dueDays, 30);
    EXPECT_EQ(report().back(), "MILL1|Mill, The|Lane|Town||||||||||7||-12.50|0.00|0.00|0.00||30|2.50|5000|T0");

    // A yearly budget of 1200 gives 100 a month. The 250 then replaces the second month, so the
    // year comes to 11 times 100 plus 250, which is 1350. The second line changes the name and
    // keeps these figures.
    EXPECT_EQ(import(Nominal, "4500,Hire,1200,,250\n4500,Hire of Tools,\n1200,Current"), "");
    EXPECT_TRUE(report()[2].starts_with("4500|Hire of Tools|1350.00|100.00|250.00|100.00"));
    // Renaming the account must not stop it from being a bank account.
    EXPECT_TRUE(books.nominal("1200")->isBank());
    EXPECT_EQ(books.check(), Lines{});
}

TEST_F(Import, PostsEveryTypeThatNeedsNoAllocating) {
    books.addSupplier("MILL");
    EXPECT_EQ(import(Transactions,
                     "si,acme,4000,0,01/12/26,INVOICE1,Goods,100,T1,20\nPA,MILL,,,,,,40\nBR,,4900,,,,,10.004,1,2\n"
                     "CP,ACME,7500,,,,,3\nJD,,7100,,,,,0.1,T9,5\nJD,,7100,,,,,0.2\nJC,,1100,,,,,0.3,T9,0,"),
              "");
    // What a line leaves out is filled in, such as bank 1200 for the PA, and 10.004 is stored as
    // 10.00. The tax of 5 on a journal is dropped. In binary 0.1 and 0.2 do not add up to exactly
    // 0.3, so the journals pass only if they are compared as rounded money.
    EXPECT_EQ(books.auditTrail(), (Lines{"SI ACME 4000 100.00 20.00", "PA MILL 1200 40.00", "BR 1200 4900 10.00 2.00",
                                         "CP 7500 3.00", "JD 7100 0.10", "JD 7100 0.20", "JC 1100 0.30"}));
    // The reference is cut to six characters, and the date loses its strokes.
    EXPECT_EQ(report()[1], "SI|ACME|4000|0|011226|INVOIC|Goods|100.00|T1|20.00");
    // The second line has no date and gets this one.
    EXPECT_EQ(books.posting(2)->date, support::day("26/12/26"));
}

TEST_F(Import, NamesTheFirstFaultOfABadLineAndStoresNothing) {
    const struct {
        ImportKind kind;
        std::string line;
        int field;
        std::string fault;
    } cases[] = {
        {Customers, "A,Sa\"y", 2, "quotes out of sequence"},
        {Customers, "A,\"Say\" x", 2, "missing comma"},
        {Customers, "A,\"Say", 2, "incomplete record"},
        {Customers, "A," + std::string(32, 'x'), 2, "field too long for input buffer"},
        {Customers, "A,B,me@home", 3, "invalid data for Sales Ledger Street1 field"},
        {Customers, " ,B", 1, "illegal Sales Ledger Account Reference"},
        {Customers, "A,,,,,,,,,,,,,65537", 14, "out of range value for Sales Ledger Department field"},
        {Customers, "A,,,,,,,,,,,,,,,-10000000", 16, "out of range value for Sales Ledger MTH Turnover field"},
        {Nominal, "123,Short", 1, "illegal Nominal Ledger Account Reference"},
        {Nominal, "4500,,1.2.3", 3, "invalid data for Nominal Ledger Yearly Budget field"},
        {Transactions, "SR,ACME,1200,,,,,5", 1, "illegal Transaction Type"},
        {Transactions, "PI,ACME,5000,,,,,5", 2, "reference to non-existent Purchase Ledger account"},
        {Transactions, "BP,4000,5000,,,,,5", 2, "invalid Bank Account"},
        {Transactions, "SI,ACME,1200,,,,,5", 3, "bank account nominal not permitted"},
        {Transactions, "CP,,,,,,,5", 3, "reference to non-existent Nominal Ledger account"},
        {Transactions, "CP,,7500,0", 5, "incomplete record"},
        {Transactions, "CP,,7500,,010127,,,5", 5, "bad value for Date"},
        {Transactions, "CP,,7500,,26/12/2026,,,5", 5, "bad value for Date"},
        {Transactions, "CP,,7500,,,,,0.001", 8, "out of range value for Transaction Net Amount field"},
        {Transactions, "CP,,7500,,,,,5,T100", 9, "illegal Tax Code"},
        {Transactions, "CP,,7500,,,,,5,T9,0,x", 11, "too many fields"},
    };
    const std::string data = books.folder() + "/TOLDATA";
    // Only the data files are compared, since each refused import writes a new report. The
    // comparison comes once, after all the cases, because anything stored by one of them would
    // still be there.
    const auto before = support::contentsOf(data);
    for (const auto& [kind, line, field, fault] : cases) {
        const std::string sound = kind == Transactions ? "CP,,7500,,,,,5" : "4500";
        EXPECT_NE(import(kind, sound + "\n\n" + line), "") << line;
        const Lines lines = report();
        ASSERT_GE(lines.size(), 4U) << line;
        // The report breaks the message after the colon, so its first two lines are joined again.
        EXPECT_EQ(lines[0] + lines[1], "Error in line 3, field " + std::to_string(field) + " : " + fault);
        EXPECT_EQ(lines.back(), "*** File import cannot proceed ***");
    }
    EXPECT_TRUE(support::hasContents(data, before));
}

TEST_F(Import, TellsTheNumberOfErrorsFromWhatStopsItAltogether) {
    std::string nineteen;
    // A fault does not end the reading: each of the 19 lines is looked at and counted.
    for (int line = 0; line < 19; ++line) nineteen += "A,%\n";
    EXPECT_EQ(import(Customers, nineteen), "*** 19 errors detected ***");
    EXPECT_EQ(import(Customers, std::string(2048, ',')), "*** Line too long for input buffer ***");
    EXPECT_EQ(import(Transactions, "JD,,7100,,,,,100\nJC,,4000,,,,,60"),
              "Journal Debits exceed Journal Credits by 40.00");
    // There is no file to read, so no report is made, and import() would fail on that.
    EXPECT_FALSE(IMPORT(books, Customers, books.home().path("none.csv")).report);

    // A zero slot leaves the cash payment without its account. The line itself is sound, so this
    // fails while posting and not while reading.
    books.control.slot(ControlSlot::PettyCash) = 0;
    ASSERT_TRUE(books.saveControl());
    EXPECT_EQ(import(Transactions, "CP,,7500,,,,,5"),
              "Error while writing data\nNothing in the file was posted or saved. Import it again once this is put "
              "right.");
    EXPECT_TRUE(medic::mentions(report(), "*** Error : transaction not posted ***"));

    // Books marked as corrupt are refused even for a customer import that posts nothing.
    books.control.dataCorrupt = 1;
    ASSERT_TRUE(books.saveControl());
    EXPECT_EQ(import(Customers, "A"), "*** Disk or file error ***");
}

TEST_F(Import, OnADiskThatFillsUpPostsNothingAndSaysSo) {
    const std::string path = books.home().path("import.csv");
    ASSERT_TRUE(platform::replaceFile(path,
                                      "SI,ACME,4000,0,011226,INV1,Goods,100,T1,20\nBP,,7100,0,021226,R1,Rent,50\n"
                                      "SA,ACME,,0,031226,P1,Cheque,30,T9,0\n"));
    const std::string data = platform::joinPath(books.folder(), kDataFolder);
    const auto before = support::contentsOf(data);

    // The disk fills up at each write in turn, until the import gets to its end first.
    ImportResult result;
    int toldFull = 0;
    // Each round refuses one write, the first, then the second and so on. A failed round must
    // leave the data as it was, so the next starts from the same books. Asking for HasFailure ends
    // the loop at the first round that goes wrong.
    for (int nth = 1; !HasFailure(); ++nth) {
        int writes = 0;
        platform::setFileCallGate(
            [&](platform::FileCall call) { return call != platform::FileCall::Write || ++writes != nth; });
        result = IMPORT(books, Transactions, path);
        // Taken out before anything is compared, so that the test's own file calls do not pass
        // through it.
        platform::setFileCallGate(nullptr);
        // The import finished with fewer than nth writes, so none was refused and result holds a
        // full success, which the lines after the loop examine.
        if (writes < nth) break;

        SCOPED_TRACE("the disk full at write " + std::to_string(nth));
        EXPECT_TRUE(support::hasContents(data, before));
        if (!result.report) continue;  // the report itself could not be written, and says so
        ++toldFull;
        EXPECT_EQ(result.complaint, "The disk that holds " + data +
                                        " is full.\nNothing in the file was posted or saved. Import it again once "
                                        "this is put right.");
        EXPECT_EQ(report().back(), "Nothing in the file was posted or saved. Import it again once this is put right.");
    }
    EXPECT_GT(toldFull, 5);  // the disk filled at many points of the import
    EXPECT_EQ(result.complaint, "");
    // After all the failed rounds each transaction is there once, so no earlier attempt left
    // anything behind.
    EXPECT_EQ(books.auditTrail(), (Lines{"SI ACME 4000 100.00 20.00", "BP 1200 7100 50.00", "SA ACME 1200 30.00"}));
    EXPECT_EQ(report().size(), 4U);
    EXPECT_EQ(books.check(), Lines{});
}

}  // namespace
}  // namespace app::importing
