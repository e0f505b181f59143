// The help's topics and its window. That every dialog has a topic is the sweep's concern.

#include "platform/desktop/help.h"

#include <QApplication>
#include <QTest>
#include <set>

#include "platform/base/files.h"
#include "platform/desktop/help_window.h"
#include "support/file_faults.h"
#include "support/journey/journey.h"
#include "support/sound_books.h"

using namespace records;

namespace {

using namespace platform;

TEST(HelpTopics, HangTogether) {
    const HelpBook book;
    // The index counts as listed, as it need not be in a chapter of its own.
    std::set<const HelpTopic*> listed{book.named(help::kIndex)};
    for (const HelpChapter& chapter : book.chapters()) listed.insert(chapter.topics.begin(), chapter.topics.end());

    for (const HelpTopic& topic : book.topics()) {
        SCOPED_TRACE(topic.name);
        EXPECT_NE(topic.title, "");
        EXPECT_TRUE(listed.contains(&topic)) << "is not in the index";
        for (const std::string_view link : linkedTopics(topic.markdown))
            EXPECT_TRUE(book.named(link)) << "dead link to " << link;
        // If two topics claimed one dialog, the lookup could return only one of them and the check
        // would fail for the other.
        for (const int dialog : topic.dialogs)
            EXPECT_EQ(book.onDialog(dialog), &topic) << "dialog " << dialog << " has two topics";
    }
    for (const auto name : {help::kIndex, help::kHelpOnHelp, help::kReportViews, help::kLayoutEditor})
        EXPECT_TRUE(book.named(name)) << name;
}

class Help : public support::Journey {
protected:
    // The title of the help window without its ending, or an empty string while the window is
    // missing or hidden. Tests can therefore check with it that the help has closed.
    static std::string topic() {
        const HelpWindow* window = HelpWindow::existing();
        return window && window->isVisible() ? window->windowTitle().remove(" - Help").toStdString() : "";
    }

    template <class Widget>
    static Widget& part() {
        // The first child of the type. The window must have one, since the pointer is followed
        // unchecked.
        return *HelpWindow::get().findChild<Widget*>();
    }

    // Through the desktop's window, where Qt drops the input that a modal dialog holds up.
    void type(std::string_view text) {
        for (const char character : text) QTest::keyClick(HelpWindow::get().windowHandle(), character);
        user.settle();
    }

    static void photograph(const std::string& name) {
        ASSERT_TRUE(makeFolders(GALLERY_FOLDER));
        HelpWindow::get().grab().save(QString::fromStdString(GALLERY_FOLDER "/help-" + name + ".png"));
    }
};

TEST_F(Help, F1FindsTheTopicOfTheWindowInFront) {
    start().key(VK_F1);
    EXPECT_EQ(topic(), "Tolbane user's guide");
    user.menu("Options", "Customers").press("Invoice").key(VK_F1);
    EXPECT_EQ(topic(), "Invoices and credit notes");
    photograph("invoices");
    // The help window is still open here, so F1 has to change its topic and not merely open it.
    user.menu("Defaults", "Tax Codes").key(VK_F1);
    EXPECT_EQ(topic(), "Tax codes");
    user.press("Cancel").menu("Help", "Help on Help");
    EXPECT_EQ(topic(), "Help on help");

    company.journal("0010", "0020", 1000);
    for (const char* output : {"Preview", "Display"}) {
        // Goes back to the index first, so that a title left from the round before cannot satisfy
        // the check.
        showHelp(help::kIndex);
        user.menu("Options", "Financials").press("P & L").tick(output).press("Run").key(VK_F1);
        EXPECT_EQ(topic(), "Previewing, printing and saving") << output;
        user.key('X', support::kControl);
    }
    // Leaving the program has to take the help window with it.
    exit();
    EXPECT_EQ(topic(), "");
}

TEST_F(Help, SearchesAndFollowsLinksBesideAModalDialog) {
    start().menu("Help", "Search for Help on..").menu("Defaults", "Financial Year");
    showHelpSearch();
    user.settle();
    // Typing alone brings up the topic found; no key is needed to confirm.
    type("VAT cash");
    EXPECT_EQ(topic(), "VAT cash accounting");
    photograph("search");

    // Emits the signal that a click on the link would, which saves finding the link's place on the
    // screen.
    part<QTextBrowser>().anchorClicked(QUrl("vat-return.md"));
    EXPECT_EQ(topic(), "The VAT return");
    // Alt and Left go back to the topic from which the link was followed.
    QTest::keyClick(HelpWindow::get().windowHandle(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(topic(), "VAT cash accounting");

    type("zz");
    EXPECT_EQ(part<QTreeWidget>().topLevelItem(0)->text(0), "Nothing found");
    // The modal dialog is still in front of the program after all this typing, so the help neither
    // closed nor replaced it.
    EXPECT_EQ(user.title(), "Financial Year");
}

TEST_F(Help, StaysUsableBesideTheDesktopsOwnDialogs) {
    start().menu("Data", "Restore").press("Setup");
    // Sent straight to the desktop's dialog, which is a Qt window of its own and at this moment
    // the active modal one.
    QTest::keyClick(QApplication::activeModalWidget()->windowHandle(), Qt::Key_F1);
    EXPECT_EQ(topic(), "Files and printers");
    showHelpSearch();
    user.settle();
    type("wallpaper");
    EXPECT_EQ(topic(), "Logo, report font and wallpaper");
    // The dialog has stayed open beside the help and must be closed before the test ends.
    user.cancelDesktopDialog();
}

// Data Medic can reconstruct a missing file, but a company that lacks one does not open.
TEST_F(Help, ItsWayToRecoverAMissingLedgerFileWorks) {
    company.addCustomer("ACME");
    company.enter({records::TransactionType::SI, "ACME", "4000", 100});
    const std::string customers = company.folder() + "/TOLDATA/SALES.DTA";
    const support::DamageOnPurpose damage;
    // Only emptied for now, so that the company still opens. The file is removed once Data Medic
    // has been reached.
    ASSERT_TRUE(replaceFile(customers, ""));
    start().menu("Data", "Data Medic");
    ASSERT_TRUE(removeFile(customers));

    // It takes three rounds, in this order: the first reconstructs the file, the second mends the
    // links, and the third corrects the balances. After the first two the program itself asks for
    // another check.
    user.press("Check").press("Fix").answer("reconstruction", "Yes").answer("check data files again");
    user.press("Check").press("Fix").answer("links", "Yes").answer("again").answer("check data files again");
    user.press("Check").press("Fix").answer("Correct all account balances", "Yes");
    // The invoice of 100 comes back as 10000 pence, although the customer file that held the
    // balance was deleted.
    EXPECT_EQ(reload().customerPence("ACME"), 10000);
    EXPECT_TRUE(support::booksAreSound(company));
}

}  // namespace
