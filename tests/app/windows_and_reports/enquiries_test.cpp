// The enquiry windows show the account the user chose, and each window keeps its own work.
#include "app/res/ids/ledgers.h"
#include "platform/base/files.h"
#include "platform/window/window.h"
#include "support/journey/journey.h"

using namespace records;

namespace {

using namespace support;
using enum records::TransactionType;
namespace id = app::id;
using Texts = std::vector<std::string>;

class Enquiries : public Journey {
protected:
    // SMITH and MILL each get one invoice of a different amount and WEST gets none, so a history
    // opened for the wrong account cannot pass for the right one.
    Enquiries() {
        for (const char* reference : {"MILL", "SMITH", "WEST"}) company.addCustomer(reference, reference);
        company.enter({.type = SI, .account = "MILL", .nominal = "4000", .net = 10, .reference = "M1"});
        company.enter({.type = SI, .account = "SMITH", .nominal = "4000", .net = 20, .reference = "S1"});
    }

    // Names the aged-balance work files now in the company's report folder. A folder that cannot
    // be listed counts as empty.
    std::vector<std::string> workFiles() {
        std::vector<std::string> names;
        const auto entries = platform::listFolder(company.folder() + "/REPORTS");
        for (const platform::FolderEntry& entry : entries.value_or(std::vector<platform::FolderEntry>{}))
            if (entry.name.starts_with("SALAGED")) names.push_back(entry.name);
        return names;
    }
};

TEST_F(Enquiries, AHistoryShowsTheChosenAccountEvenWhenAnEarlierOneCannotBeRead) {
    // The last record, which sorts first, is cut short.
    company.addCustomer("ABLE", "ABLE");
    const std::string sales = company[recfile::DataFileNumber::Sales].path;
    // The file keeps 2003 bytes, one short of four records of 501. Only ABLE, added last, is
    // damaged, though it comes first in the list by reference.
    ASSERT_TRUE(platform::replaceFile(sales, platform::readFile(sales)->substr(0, 4 * 501 - 1)));

    start().menu("Options", "Customers").press("Activity").answer("Error Reading File");
    const struct {
        const char* row;
        const char* account;  // what the choice of account shows
        Texts history;
    } choices[] = {
        {"MILL", "MILL MILL", {"1|SI|26/12/26|M1||10.00|*||10.00"}},
        {"SMITH", "SMITH SMITH", {"2|SI|26/12/26|S1||20.00|*||20.00"}},
        {"WEST", "WEST WEST", {"****** No Transactions ******"}},
    };
    // The unreadable account still takes up a row at the top. If the history window counted only
    // readable accounts, each choice would open its neighbour.
    for (const auto& [row, account, history] : choices) {
        SCOPED_TRACE(row);
        user.activate("Customer Balances").open(row);
        EXPECT_EQ(user.text("Account"), account);
        EXPECT_EQ(user.rows(), history);
        user.press("Close");
    }
    // The damaged account's row has no reference, so it is opened by an empty text. The error is
    // reported and no account is shown, rather than one left from an earlier choice.
    user.activate("Customer Balances").open("").answer("Error Reading File");
    EXPECT_EQ(user.text("Account"), "");
}

TEST_F(Enquiries, AnAgedWindowKeepsItsRowsInAFileOfItsOwn) {
    const std::string otherStations = company.folder() + "/REPORTS/SALAGED.TMP";
    ASSERT_TRUE(platform::makeFolders(company.folder() + "/REPORTS"));
    // This file has the plain work file name, as if another station had the same window open. The
    // new window must choose a different name, or it would overwrite these rows.
    ASSERT_TRUE(platform::replaceFile(otherStations, "another station's rows"));

    start().menu("Options", "Customers").press("Activity").press("Aged");
    // One file is the other station's and one belongs to the window just opened.
    EXPECT_EQ(workFiles().size(), 2U);
    EXPECT_EQ(user.row("SMITH").cell("Balance"), "20.00");
    user.press("Close");
    // Closing the window removes its own file and leaves the other one with its contents.
    EXPECT_EQ(workFiles(), Texts{"SALAGED.TMP"});
    EXPECT_EQ(platform::readFile(otherStations), "another station's rows");
}

TEST_F(Enquiries, CancellingThePrintOfTheTrialBalanceGivesTheFocusBackToItsButton) {
    start().menu("Options", "Financials").press("Trial").press("Print").press("Cancel");
    EXPECT_EQ(user.title(), "Trial Balance");
    EXPECT_EQ(platform::GetFocus(), user.control("Print"));
}

}  // namespace
