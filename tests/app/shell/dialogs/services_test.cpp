// The services that other areas' dialogs use, tried on dialogs made for the purpose.
#include "app/res/vocabulary.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/file_choosers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/selection.h"
#include "app/shell/dialogs/text_list.h"
#include "app/shell/dialogs/user_settings.h"
#include "dentry/builder/publish.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "support/journey/journey.h"

using namespace dentry::builder;
using namespace platform;
using namespace records;

namespace app {
namespace {

using dentry::builder::Dialog;
using dentry::builder::Kind;

// A number can be published only once in a run, so each test has its own.
enum SpareDialog { kDates = 316, kPeriods, kListening, kOwner };
constexpr auto kListener = static_cast<Fn>(3999);

// Shared by all tests in the run, so a test has to clear it before it listens.
std::vector<std::string> heard;

// Notes changes and Save in the order in which they arrive. Keys are trimmed because they may
// carry trailing blanks, and cancel is handled so that the dialog can be closed.
int listen(const Event& event) {
    if (event.id() == id::ChangeNotified) heard.emplace_back(trimmedRight(changeOf(event).key));
    if (event.id() == id::Save) heard.emplace_back("Save");
    if (isCancel(event.id())) event.dialog.cancel();
    return 0;
}

// Ties the number to listen() before any test runs; a dialog then asks for it by passing kListener
// to handlers().
const Handlers kHandlers{{kListener, listen}};

struct Services : support::Journey {
    Services() { start(); }

    // Publishes the dialog first, since openDialog() is given only its number. The opening goes
    // through user.run(), and the window is then looked up by the same number.
    Form open(const Dialog& dialog, HWND owner = {}) {
        const int number = dialog.description().number;
        publishDialog(*moduleHandle(Module::Main), dialog);
        user.run([number, owner] { openDialog(Module::Main, number, owner); });
        return findDialog(number);
    }
};

TEST_F(Services, ShortDatesAreCompletedAndWrongOnesRefused) {
    const Form dialog = open(Dialog(kDates, "Dates").form({{"Date", res::dateField()}, {"To", res::toDateField()}}));
    // Missing parts come from the test's current date, 26/12/26. So 5 gets both month and year,
    // and 053 is read as day 05, month 3, with only the year added.
    const std::pair<const char*, const char*> kCompletions[] = {
        {"5", "05/12/26"}, {"053", "05/03/26"}, {"0511", "05/11/26"}, {"290228", "29/02/28"}, {"31-12-99", "31/12/99"}};
    for (const auto& [typed, shown] : kCompletions) EXPECT_EQ(user.fill("Date", typed).tab().text("Date"), shown);

    // These are 31 February, day 32, day 0 and month 13. After the message the focus must be back
    // in the field.
    for (const char* typed : {"310226", "32", "0", "0113"}) {
        user.fill("Date", typed).tab().answer("Date Incorrect");
        EXPECT_EQ(GetFocus(), user.control("Date")) << typed;
    }
    // An empty date is allowed and reads as 0, so Tab moves on without a message. F5 then puts the
    // current date in the next field.
    user.fill("Date", "").tab().key(VK_F5);
    EXPECT_EQ(dateIn(dialog, id::Date), 0);
    EXPECT_EQ(dateIn(dialog, id::ToDate), support::day("26/12/26"));
}

TEST_F(Services, PeriodsRunFromTheStartOfTheFinancialYear) {
    // Months count from zero here, so 3 is April. December is then period 9, and period 10 falls
    // in January of the next calendar year.
    books().company.firstMonth = 3;
    open(Dialog(kPeriods, "Periods").form({{"Period", res::periodChoice()}}));
    EXPECT_EQ(user.text("Period"), "9 - December 2026");
    EXPECT_EQ(user.choose("Period", "10").text("Period"), "10 - January 2027");
}

TEST_F(Services, NoticesReachDialogsWhileOtherCommandsWait) {
    const Form dialog =
        open(Dialog(kListening, "Listener", Kind::Mdi).handlers({}, kListener).buttons({res::saveButton()}));
    heard.clear();
    // Save is posted before the entry is made, yet it must not be handled until settle(). The
    // notices for the two accounts overtake it and are already heard when showOutcome() returns.
    dialog.postCommand(id::Save);
    ASSERT_TRUE(books().PostInYear(support::Entry{TransactionType::BP, "1200", "7100", 10}.record()));
    EXPECT_TRUE(showOutcome(dialog, done()));
    EXPECT_EQ(heard, (std::vector<std::string>{"1200", "7100"}));

    user.settle();
    EXPECT_EQ(heard.back(), "Save");
}

TEST_F(Services, AWalkGoesOverTheSelectedAccountsOrElseOverAll) {
    const auto list =
        dentry::builder::listView(id::List, Fn::GETCOMMONITEM, {{"Code", dentry::builder::text(id::Name, 6)}});
    TextList(open(Dialog(dlg::BankStatement, "Banks", Kind::Mdi).add(res::withHiddenList(list))))
        .fill({"1200", "1210", "1220"});
    // The position is kept between calls, so the order of the steps matters. A 0 stands for a step
    // that finds no record.
    const auto walk = [](std::initializer_list<Step> steps, Wrap wrap) {
        std::vector<RecordNo> numbers;
        for (const Step step : steps) numbers.push_back(GetSelectedRecord(dlg::BankStatement, step, wrap));
        return numbers;
    };
    using enum Step;
    using Numbers = std::vector<RecordNo>;

    user.deselect("1200");
    EXPECT_EQ(chosenRecords(dlg::BankStatement), (Numbers{1, 2, 3}));
    // With nothing selected the walk covers all three records and does not wrap, even with
    // Wrap::Yes. Previous from record 1 gives 0 but keeps the place, so Next goes on to 2.
    EXPECT_EQ(walk({First, Previous, Next, Last, Next}, Wrap::Yes), (Numbers{1, 0, 2, 3, 0}));

    user.select("1200").select("1220");
    EXPECT_EQ(chosenRecords(dlg::BankStatement), (Numbers{1, 3}));
    // Record 2 is not selected and is skipped. Here the walk does step past the end, so Previous
    // after the 0 returns to 3 and not to 1.
    EXPECT_EQ(walk({First, Next, Next, Previous}, Wrap::No), (Numbers{1, 3, 0, 3}));
    EXPECT_EQ(walk({Last, Next, Previous}, Wrap::Yes), (Numbers{3, 1, 3}));
}

TEST_F(Services, CriteriaAreSavedOpenedAndDeletedByName) {
    constexpr int kTypedName = 452;
    const std::string path = criteriaFiles(LedgerType::Nominal).pathOf("RENT");
    const Form owner =
        open(Dialog(kOwner, "Owner", Kind::Mdi).type(LedgerType::Nominal).add(dentry::builder::text(id::FileName, 8)));
    // Opening and deleting share these handlers, and only the dialog number tells them apart: the
    // base number opens, and two above it deletes.
    const auto fileList = [](int number) {
        return Dialog(number, "Files")
            .handlers(Fn::OPENDELETE_INIT, Fn::OPENDELETE_COMMAND)
            .add(dentry::builder::listBox(id::List))
            .buttons({dentry::builder::ok(), res::deleteButton()});
    };
    // Refers to the live criteria. The test empties it before each opening, so that a name found
    // afterwards must have come from the file.
    Name& wanted = application().criteria.nominal.name;

    wanted = "Rent";
    open(Dialog(dlg::NominalCriteriaOpen + 1, "Save")
             .handlers(Fn::SAVE_INIT, Fn::SAVE_COMMAND)
             .add(dentry::builder::text(kTypedName, 8))
             .buttons({dentry::builder::ok()}),
         owner);
    // A name with a folder in it is refused and the dialog stays open, so a plain name can be
    // typed straight after.
    user.fill(kTypedName, "../RENT").enter().answer("cannot contain a folder").fill(kTypedName, "RENT").enter();
    // The file holds the criteria record and nothing else, so its size must match the structure
    // exactly.
    EXPECT_EQ(readFile(path)->size(), sizeof(NominalCriteria));

    wanted = "";
    open(fileList(dlg::NominalCriteriaOpen));
    user.press("OK");
    EXPECT_EQ(wanted.str(), "Rent");

    wanted = "";
    // Clears the remembered file name too, so the last check shows that choosing a file sets it.
    // The file is RENT while the criteria inside are called Rent, which keeps the two apart.
    SetCriteriaFileName(LedgerType::Nominal, "");
    user.run([owner] { CriteriaFileDialog(owner, CriteriaAction::Open); }).chooseFile(path);
    EXPECT_EQ(wanted.str(), "Rent");
    EXPECT_EQ(GetCriteriaFileName(LedgerType::Nominal), "RENT");

    open(fileList(dlg::NominalCriteriaOpen + 2));
    user.press("Delete");
    EXPECT_FALSE(fileExists(path));
}

}  // namespace
}  // namespace app
