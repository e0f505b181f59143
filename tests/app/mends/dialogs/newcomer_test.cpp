// What a newcomer meets in the first week says plainly what it is about.
#include "platform/base/files.h"
#include "platform/controls/edit.h"
#include "platform/desktop/help_book.h"
#include "platform/desktop/seam.h"
#include "platform/window/core/window_record.h"
#include "platform/window/window.h"

#include <QApplication>
#include <QWidget>
#include "support/journey/journey.h"
#include "support/journey/pdf_printer.h"

using namespace records;

namespace app {
namespace {

using Newcomer = support::Journey;

// A folder that holds no company is named, so that a mistyped path can be seen.
TEST_F(Newcomer, AFolderWithoutACompanyIsNamed) {
    const std::string nowhere = company.home().path("Books/2026");
    start(nowhere).answer("Specified data path is invalid:\n" + nowhere);
}

// A report printed to a PDF carries the report's own title, not the name of its file, and the user is told where the
// file went.
TEST_F(Newcomer, APrintedReportIsTitledAsTheReportAndSaysWhereItWent) {
    const support::PdfPrinter printer(company.home().path("trial.pdf"));
    start()
        .menu("Options", "Financials")
        .press("Trial")
        .press("Print")
        .tick("Printer")
        .press("Run")
        .answer(support::pdfSavedAs(printer.path()));
    const std::string info = printer.path() + ".info";
    ASSERT_EQ(std::system(("pdfinfo '" + printer.path() + "' > '" + info + "'").c_str()), 0);
    const std::string fields = platform::readFile(info).value_or("");
    EXPECT_NE(fields.find("Title:           Nominal Ledger Trial Balance\n"), std::string::npos) << fields;
}

// The text of the control with the focus, which must also have the keyboard's caret, all selected for typing over.
std::string focusedText() {
    const platform::HWND focus = platform::GetFocus();
    const platform::LRESULT selection = platform::SendMessage(focus, platform::EM_GETSEL);
    const std::string text = platform::GetWindowText(focus);
    EXPECT_EQ(QApplication::focusWidget(), platform::core::find(focus)->control);
    EXPECT_EQ(platform::LOWORD(selection), 0);
    EXPECT_EQ(platform::HIWORD(selection), text.size());
    return text;
}

constexpr std::string_view kNotAnAmount = "This is not an amount";
// The digits of any of these would have been kept, or none at all.
constexpr std::string_view kNotAmounts[] = {"32 x 13kg", "1.2.3", "1,000", "12.50p", "abc"};

// A money cell or field that cannot read its text as a number says so, and keeps the text, the focus and the caret
// where it was typed, for the user to put right.
TEST_F(Newcomer, AnAmountThatIsNotANumberIsRefusedWhereItWasTyped) {
    start().menu("Options", "Bank").press("Payment");
    for (const std::string_view typed : kNotAmounts) {
        SCOPED_TRACE(typed);
        user.fill("Amount", typed).tab().answer(kNotAnAmount);
        EXPECT_EQ(focusedText(), typed);
        user.fill("Amount", typed).press("Find N/C").answer(kNotAnAmount);  // the button does nothing
        EXPECT_EQ(focusedText(), typed);
    }
    user.type("499.20\t");
    EXPECT_EQ(user.text("Amount"), "499.20");
    EXPECT_EQ(user.text("Bank Balance Afterwards"), "-499.20");

    user.gridLine({"7100", "Rent", "1"}).clickCell(0, "Net");
    for (const std::string_view typed : kNotAmounts) {
        SCOPED_TRACE(typed);
        user.type(std::string(typed) + "\t").answer(kNotAnAmount);
        EXPECT_EQ(focusedText(), typed);
        EXPECT_EQ(user.cell(0, "Net"), "1.00");
    }
    user.type("416\t");
    EXPECT_EQ(user.cell(0, "Net"), "416.00");

    // Enter saves a record only once what is being typed has passed.
    user.press("Close").answer("Are you sure you wish to Exit", "Yes").menu("Options", "Customers").press("Record");
    user.fill("A/C", "NEWCO").tab().fill("Name", "New Co").fill("Credit Limit", "5k").enter().answer(kNotAnAmount);
    EXPECT_EQ(focusedText(), "5k");
    EXPECT_FALSE(reload().account(LedgerSide::Customer, "NEWCO"));
}

// Tiled windows that cannot shrink to their share of the frame overlap, but every title bar stays in sight.
TEST_F(Newcomer, TiledWindowsKeepEveryTitleBarInSight) {
    start();
    for (const char* button : {"Customers", "Suppliers", "Nominal", "Bank"}) user.press(button);
    user.menu("Window", "Tile");
    const platform::HWND client = platform::GetParent(user.window("Customers"));
    QWidget* const room = platform::core::find(client)->frame;
    const std::vector<platform::HWND> tiled = platform::childWindows(client);
    ASSERT_EQ(tiled.size(), 4u);
    for (const platform::HWND window : tiled) {
        const platform::RECT place = platform::GetWindowRect(window);
        const QPoint onTitle = room->mapFromGlobal(QPoint(place.left + place.width() / 2, place.top + 5));
        const QWidget* shown = room->childAt(onTitle);
        const QWidget* frame = platform::core::find(window)->frame;
        EXPECT_TRUE(shown == frame || frame->isAncestorOf(shown)) << place.left << "," << place.top;
    }
    exit();
}

// The outcome of a backup stands in front of the window that began it, not in an empty progress window.
TEST_F(Newcomer, TheBackupsOutcomeLeavesNoEmptyWindowBehind) {
    start().menu("Data", "Backup").press("OK");
    const auto shownAs = [](std::string_view title) {
        return std::ranges::count_if(platform::childWindows({}), [&](platform::HWND window) {
            return platform::IsWindowVisible(window) && platform::GetWindowText(window) == title;
        });
    };
    EXPECT_EQ(shownAs("Backup"), 1);  // the box alone
    EXPECT_EQ(shownAs("Backup Data Files"), 1);
    user.answer("The Backup has been Successful");
    exit();
}

// Enter and Esc do what the guide's page of keys says: Enter presses the window's main button, Esc closes it.
TEST_F(Newcomer, EnterAndEscDoWhatTheGuideSays) {
    start().menu("Options", "Customers").press("Record").fill("A/C", "NEWCO").tab().fill("Name", "New Co").enter();
    EXPECT_TRUE(reload().account(LedgerSide::Customer, "NEWCO"));
    user.press("Close").press("Close");

    // After Setup, Enter makes the backup, as it did before.
    platform::desktopSeam().file = [&](platform::OPENFILENAME& request) {
        request.file = company.home().path("SAFE");
        return true;
    };
    user.menu("Data", "Backup").press("Setup").enter();
    user.answer("The Backup has been Successful");
    platform::desktopSeam() = {};

    user.menu("Options", "Financials").press("Trial").press("Print").tick("Preview").press("Run");
    ASSERT_TRUE(user.title().ends_with("TRIAL.RPT"));
    user.escape();
    EXPECT_FALSE(user.title().ends_with("TRIAL.RPT"));
    exit();
}

// The help is found by the words a bookkeeper uses, as well as by its own.
TEST(HelpSearch, FindsTheEverydayWords) {
    const platform::HelpBook book;
    for (const auto& [words, topic] :
         {std::pair("aged debtors", "activity"), std::pair("customer receipt", "allocation"),
          std::pair("bounced cheque", "refunds"), std::pair("standing order", "recurring"),
          std::pair("trial balance", "financials"), std::pair("vat return", "vat-return")}) {
        SCOPED_TRACE(words);
        const auto found = book.search(words);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front()->name, topic);
    }
    for (const platform::HelpTopic& topic : book.topics()) EXPECT_NE(topic.words, "") << topic.name;
}

}  // namespace
}  // namespace app
