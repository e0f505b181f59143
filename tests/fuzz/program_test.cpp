// The whole program under the random operator: on sound books, on damaged books, and with damaged settings.

#include "app/main/start_up.h"
#include "app/res/ids/common.h"
#include "app/res/ids/company.h"
#include "app/res/ids/ledgers.h"
#include "app/res/ids/reports.h"
#include "app/res/ids/users.h"
#include "app/res/texts/company.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/file_choosers.h"
#include "app/shell/dialogs/user_settings.h"
#include "app/shell/rules/companies.h"
#include "app/shell/rules/company_register.h"
#include "app/shell/rules/rights.h"
#include "app/shell/rules/users.h"
#include "dentry/frame.h"
#include "fuzz/driver.h"
#include "fuzz/random_operator.h"
#include "fuzz/samples.h"
#include "platform/base/settings.h"
#include "platform/desktop/seam.h"
#include "print/print.h"
#include "print/sample_report.h"

using namespace records;

namespace fuzz {
namespace {

using namespace platform;
using support::contentsOf;

// Each case starts from the same home: the company, the settings and the register.
class ProgramTarget : public Target {
protected:
    // Takes the snapshot anew. A derived constructor that adds files to the home must call this
    // last, or resetHome would bring back the home as it was without them.
    void keepHome() { home_ = contentsOf(company.home().folder()); }
    void resetHome() {
        support::restoreContents(company.home().folder(), home_);
        company.reset();
    }

    // Must stay above home_, whose first snapshot is read from the company's folder. A target that
    // adds nothing of its own can rely on that snapshot.
    SampleCompany company;

private:
    support::FolderContents home_ = contentsOf(company.home().folder());
};

// The books are audited after every hundred steps, and the first failed audit ends the case, so
// the steps that spoiled the books lie within the last hundred.
class SoundBooks : public ProgramTarget {
    void tryCase(Dice& dice) override {
        constexpr int kStepsBetweenAudits = 100;
        constexpr int kSteps = 2000;  // in which a dozen or so postings and a period end or two come about
        resetHome();
        RandomOperator user(dice);
        // Counts the steps asked for, not those taken, so a program that stops early is started
        // again in the next round. The default of 2000 gives 20 audits. A number that is no
        // multiple of 100 is rounded up: 250 gives rounds at 250, 150 and 50, which is 300 steps.
        for (int steps = option("FUZZ_STEPS", kSteps); steps > 0; steps -= kStepsBetweenAudits) {
            if (!user.running()) user.startOn(company.folder());
            user.work(kStepsBetweenAudits);
            user.dismissBoxes();
            ASSERT_TRUE(booksAreSound(company, support::ControlAccounts::Ignored));
        }
    }
};

// The program is started again whenever it stops, on books damaged afresh when it could not open them.
class DamagedBooks : public ProgramTarget {
    void tryCase(Dice& dice) override {
        constexpr int kSteps = 150;
        constexpr int kStepsBetweenLooks = 10;  // at whether the books are open
        resetHome();
        damage(dice);
        RandomOperator user(dice);
        bool opened = false;
        // damages begins at 1 for the damage done just above.
        int taken = 0, starts = 0, damages = 1;
        for (const int steps = option("FUZZ_STEPS", kSteps); taken < steps && !testing::Test::HasFailure();) {
            if (!user.running()) {
                // Fresh damage is done only if the last start never got the books open. The first
                // start keeps the damage already done, and books that did open are used again as
                // the program left them, so that it also meets its own work on damaged files.
                if (!opened && starts > 0) company.reset(), damage(dice), ++damages;
                user.startOn(company.folder());
                opened = false;
                ++starts;
            }
            // At least one step is counted even if the program stopped before taking any;
            // otherwise books that end it at once would keep this loop going for ever. The request
            // is capped by what is left: with 145 of 150 taken, it is 5.
            taken += std::max(1, user.work(std::min(kStepsBetweenLooks, steps - taken)));
            // Once seen open, the books count as opened until the next start, even if the company
            // is closed again in the meantime.
            opened = opened || app::application().companyOpen;
        }
        if (option("FUZZ_TRACE", 0)) std::printf("%d steps taken in %d starts on %d damages\n", taken, starts, damages);
    }

    // Each file has an even chance, so now and then none is touched. The damage is applied to the
    // sound bytes and not to those on disk, so it does not pile up from one call to the next.
    // Files that are passed over keep what they hold, and so both callers reset the company first.
    void damage(Dice& dice) {
        for (const auto& [name, bytes] : company.soundContents())
            if (dice.oneIn(2)) putFile(joinPath(company.folder(), name), dice.damaged(bytes));
    }
};

// Written before the program first starts, so that these keys are in the file for the damage to
// fall on, beside those the program adds.
constexpr std::string_view kMoreSettings =
    "[Tolbane]\nRGB=240,241,243\nColor=1\nToolbar=1\nMaximizeMDI=0\nPZoom=0.5\nPToolBar=0\n"
    "PPageAdjust=2\nPosition=10,10,900,600\nLinesPerPage=66\nTotalTopHeight=1\nDefaultPrinter=PDF,PDF,file\n";

// The constructor tours the program once so that it saves its settings, and keeps the result as
// the home. Each case then damages those files and starts the program on them, while the books and
// the report stay sound.
class DamagedSettings : public ProgramTarget {
public:
    // The program itself writes the settings of a report's view and of its own windows.
    DamagedSettings() {
        // The operator cannot be made without dice, though the moves of this tour are spelt out
        // one by one.
        Dice dice(0);
        putFile(joinPath(settingsFolder(), kSettingsFile), kMoreSettings);
        RandomOperator user(dice);
        user.startOn(company.folder());
        user.menu("Options", "Customers").menu("Options", "Bank");
        // The preview is opened so that the view's own settings get written too; closing its
        // window comes after the changes to font and page layout.
        preview(user).menu("Options", "Text Font").menu("Page", "Page Layout").press("OK");
        user.menu("File", "Print Setup").closeWindow();
        user.run([] { dentry::DESAVESCREENS(app::frame()); });
        // Has to follow the whole tour, since each case goes back to what is kept here.
        keepHome();
    }

private:
    void tryCase(Dice& dice) override {
        resetHome();
        // Every file in both folders is damaged, not just some. The window lines are put in after
        // the damage, so they reach the program whole.
        for (const std::string& folder : {settingsFolder(), programFolder()}) {
            for (const auto& [name, bytes] : contentsOf(folder))
                putFile(joinPath(folder, name), withSavedWindows(dice.damaged(bytes), dice));
        }

        RandomOperator user(dice);
        user.startOn(company.folder());
        user.work(20);
        user.dismissBoxes();
        preview(user);
        user.work(10);
    }

    // Any window may have been saved, and then comes back without the one that opened it.
    static std::string withSavedWindows(std::string settings, Dice& dice) {
        // The lines go in just ahead of this key, and so into its section. A file without the key,
        // or one in which damage has broken it, is returned unchanged. Each line is inserted at
        // the same place and pushes the earlier ones down, so the highest number ends up first.
        // One is taken from the roll, so values start at -1.
        const std::size_t firstKey = settings.find("ScreenX");
        for (int number = 0; firstKey != std::string::npos && number < dentry::kDialogCount; ++number)
            settings.insert(firstKey, format("dlgLib[%d]=%d\n", number, dice.below(app::kModuleCount) - 1));
        return settings;
    }

    // Writes a sound report each time, so whatever goes wrong in the view comes from the settings.
    // The path is copied into the function because it is local to this method. Returning the
    // operator lets the constructor chain its menu choices.
    support::Operator& preview(support::Operator& user) {
        const std::string path = company.home().path("SAMPLE.RPT");
        putFile(path, print::sample::start() + print::sample::details(100));
        return user.run([path] { print::PRINTREPORT({}, path, print::OutputMode::Preview, "Tolbane"); });
    }
};

// Files that can come from outside the program: saved criteria and report selections, the report definitions that the
// reports window lists, the company's users, and the set-up files of other companies, one listed and one that is yet
// to be added. A few are damaged, and then the program is led to where it reads each and uses what it read.
class FilesFromOutside : public ProgramTarget {
public:
    // Writes one file of each sort and lists its path in outside_, from which the cases pick what
    // to damage. Every path listed must exist, as tryCase takes the contents with value().
    FilesFromOutside() {
        using namespace app;
        company.company.namedUsers = true;
        // Two users are made so that both paths are met: ANN may do everything, while BOB is shut
        // out of one module and one screen. They share the same settings, criteria included.
        AccessRights someRights = everyRight();
        setAccess(someRights, RightsModule::Cash, AccessLevel::None);
        setScreenAccess(someRights, screenRight(RightsModule::DefaultsMenu, "Tax Codes"), false);
        User ann{"ANN", "pw", everyRight(), supervisorOf(company.company).settings};
        ann.settings.criteria = sampleCriteria();
        ann.settings.criteria.switchedOn.fill(true);
        EXPECT_TRUE(company.saveCompany() && SaveUserList(company, {ann, {"BOB", "", someRights, ann.settings}}));
        outside_.push_back(company[DataFile::Access].path);

        ListCriteria criteria = sampleCriteria();
        ReportFieldChoices choices;
        // Only the first flags are set, 12 for customers and suppliers and 5 for nominal, so those
        // arrays must be at least that long.
        for (auto* flags : {&choices.customers, &choices.suppliers}) std::fill_n(flags->begin(), 12, 1);
        std::fill_n(choices.nominal.begin(), 5, 1);
        for (const LedgerType ledger : kLedgers) {
            outside_.push_back(saved(FolderKind::Criteria, criteriaFiles(ledger), criteriaBytes(criteria, ledger)));
            const std::span<const Byte> selection =
                ledger == LedgerType::Customers   ? std::span<const Byte>(choices.customers)
                : ledger == LedgerType::Suppliers ? std::span<const Byte>(choices.suppliers)
                                                  : std::span<const Byte>(choices.nominal);
            outside_.push_back(saved(FolderKind::Reports, selectionFiles(ledger), bytesOf(selection)));
        }
        // Only the path is listed. Nothing is written, so the sample company must already have
        // this definition.
        outside_.push_back(generator::definitionPath(company, "SAMPLE"));
        // Must come after the files above are saved and before soundContents() is copied into the
        // other two companies.
        company.keepAsSound();

        for (const std::string& other : {listed_, unlisted_}) {
            for (const auto& [name, bytes] : company.soundContents()) putFile(joinPath(other, name), bytes);
            // Of the copied companies, only the set-up file can be damaged.
            outside_.push_back(setupFileOf(other));
        }
        // The unlisted company is left out on purpose: the program can reach it only by adding it,
        // through the chooser that tryCase sets.
        EXPECT_TRUE(CompanyRegister().add(company.folder()) && CompanyRegister().add(listed_));
        keepHome();
    }

private:
    static constexpr records::LedgerType kLedgers[] = {records::LedgerType::Customers, records::LedgerType::Suppliers,
                                                       records::LedgerType::Nominal};
    // ANN stands twice to be picked in two cases of five. NOBODY is not among the users saved
    // above. The supervisor must stay at index 3, where logOn looks for the last try.
    static constexpr std::pair<const char*, const char*> kLogOns[] = {
        {"ANN", "pw"}, {"ANN", "pw"}, {"BOB", ""}, {"SUPERVISOR", ""}, {"NOBODY", ""}};

    void tryCase(Dice& dice) override {
        constexpr int kVisits = 8;
        resetHome();
        // One or two files are damaged. If the same one is picked twice, the second damage falls
        // on the first, as the bytes are read back from disk.
        for (int files = 1 + dice.below(2); files > 0; --files) {
            const std::string& path = dice.pick(outside_);
            putFile(path, dice.damaged(readFile(path).value()));
        }

        RandomOperator user(dice);
        // The former answer is copied before it is replaced, for the new one passes on every
        // request except that for adding a company. Without the copy it would call itself.
        const auto standIn = desktopSeam().file;
        desktopSeam().file = [&, standIn](OPENFILENAME& request) {
            if (request.title != app::msg::AddCompanyCaption.text) return standIn(request);
            request.file = dice.oneIn(2) ? app::setupFileOf(unlisted_) : joinPath(unlisted_, "MR");
            return true;
        };
        for (int visit = 0; visit < kVisits && !testing::Test::HasFailure(); ++visit) {
            if (!user.running()) {
                app::writeFirstSettings();
                // Every start needs a log-on straight after it, as the company has named users. A
                // program that stops during one visit is started again at the next.
                user.run([folder = company.folder()] { app::STARTUP(folder, SW_SHOWNORMAL); });
                logOn(user, dice);
            }
            go(user, dice);
            user.work(dice.below(10));
            user.dismissBoxes();
        }
    }

    // Leads the program to one of five readers, with equal odds. Damage may keep a window from
    // opening, so buttons are pressed only if shown, and a visit that gets nowhere does no harm to
    // the next.
    void go(RandomOperator& user, Dice& dice) {
        using namespace app;
        // kReaders is the number of readers and must stay last. Users has no label of its own and
        // falls to the default.
        enum Reader { Criteria, Selections, Definitions, Companies, Users, kReaders };
        const int ledgerWindow = dice.pick({cmd::Customers, cmd::Suppliers, cmd::Nominal});
        switch (dice.below(int{kReaders})) {
            case Criteria:
                user.choose(ledgerWindow);
                user.pressIfShown(id::OpenCriteria);
                user.pressIfShown(id::LoadCriteria);
                user.dismissBoxes();
                return user.pressIfShown(dice.oneIn(4) ? id::Cancel : id::Ok);
            case Selections:
                user.choose(ledgerWindow);
                user.pressIfShown(id::OpenReports);
                [[fallthrough]];  // to the ledger's reports, or else to the reports window
            case Definitions:     // whose last row is the definition, unless that is damaged
                user.choose(cmd::Reports);
                // The last row is asked for three times in four, another choice being left for the
                // rest.
                user.clickRowOf(id::ReportList, !dice.oneIn(4));
                return user.pressIfShown(dice.pick({id::Ok, id::Edit}));
            case Companies:
                user.choose(cmd::CloseAllWindows);
                user.choose(cmd::OpenCompany);
                user.dismissBoxes();
                giveThePassword(user);
                // Adding leads through the chooser to the unlisted company, and a click in the
                // list to one already registered.
                dice.oneIn(2) ? user.pressIfShown(id::AddCompany) : user.clickRowOf(id::List);
                user.dismissBoxes();
                user.pressIfShown(id::Ok);
                user.dismissBoxes();
                return logOn(user, dice);
            default:
                user.choose(cmd::CloseAllWindows);
                user.choose(dice.oneIn(3) ? cmd::LogOff : cmd::AccessRights);
                giveThePassword(user);
                // Needed after logging off; if no log-on window is in front, it does nothing.
                logOn(user, dice);
                user.clickRowOf(id::List);
                return user.pressIfShown(dice.pick({id::Edit, id::Modules, id::Screens, id::CopyUser}));
        }
    }

    // As one of the users, or else as the supervisor, whose password is empty.
    void logOn(RandomOperator& user, Dice& dice) {
        // The first two tries use any pair, the third the supervisor, and the loop ends once the
        // window has gone. NOBODY, then BOB with a damaged user list, may thus be followed by the
        // supervisor. A window that is still there after that is escaped from.
        constexpr int kTries = 3;
        for (int tries = 1; tries <= kTries && user.title() == "Log On"; ++tries) {
            const auto [name, password] = tries < kTries ? dice.pick(kLogOns) : kLogOns[3];
            // Without a name field only a password is asked for, and an empty one is given. With
            // it, ANN is typed as her name, a tab to the password field, pw, and Enter. The
            // password is kept for giveThePassword.
            const bool named = static_cast<bool>(GetDlgItem(user.front(), app::id::LogonName));
            password_ = named ? password : "";
            user.type(named ? std::string(name) + '\t' + password_ + '\n' : "\n");
            user.dismissBoxes();
        }
        if (user.title() == "Log On") user.escape(), user.dismissBoxes();
    }

    // Does nothing unless the password is being asked for. It repeats the one last used by logOn,
    // so it suits the user now logged on only if logOn came first.
    void giveThePassword(RandomOperator& user) {
        if (user.title() == "Password Entry") user.type(password_ + '\n'), user.dismissBoxes();
    }

    // Every file is called SAVED, so only the folder and the extension keep them apart. Two kinds
    // with the same pair would overwrite each other.
    std::string saved(app::FolderKind folder, const app::FileKind& kind, std::span<const char> bytes) {
        const std::string path =
            joinPath(app::companyFolder(company.folder(), folder), "SAVED." + std::string(kind.extension));
        putFile(path, {bytes.data(), bytes.size()});
        return path;
    }

    // A view of the flags and not a copy, so it is good only while they live. The constructor
    // writes it out at once.
    static std::span<const char> bytesOf(std::span<const records::Byte> flags) {
        return {reinterpret_cast<const char*>(flags.data()), flags.size()};
    }

    // A comparison of every kind, on texts and on amounts.
    static records::ListCriteria sampleCriteria() {
        using namespace app;
        using enum Comparison;
        ListCriteria criteria;
        for (CustomerSupplierCriteria* accounts : {&criteria.customers, &criteria.suppliers}) {
            using enum CustomerSupplierCriteria::Criterion;
            // All criteria are in use, so each comparison is carried out and a damaged one is not
            // skipped for being switched off.
            accounts->used.fill(1);
            accounts->comparison = {Between, NotEqual, Equal, Equal, NotEqual};
            // Set by name after the list above, since that assignment replaces the whole array and
            // would wipe out these two.
            accounts->comparison[ByTurnoverMonth] = Less;
            accounts->comparison[ByBalance] = Greater;
            accounts->reference = {Code("A"), Code("Z")};
            accounts->name = "$A";
            accounts->balance = {-1, 0};
            accounts->owingInPeriod[1] = 1;
        }
        // The bounds are wide, as are A to Z above, so that a sound file lets accounts through to
        // the later comparisons.
        criteria.nominal.used.fill(1);
        criteria.nominal.comparison = {Between, NotEqual, Less};
        criteria.nominal.code = {Code("0000"), Code("8999")};
        criteria.nominal.balance = {1000000, 0};
        return criteria;
    }

    const std::string listed_ = company.home().path("LISTED");
    const std::string unlisted_ = company.home().path("UNLISTED");
    std::vector<std::string> outside_;
    // The password last typed at a log-on, which the program may ask for again.
    std::string password_;
};

// A single case, whose length is set by FUZZ_STEPS.
TEST(Fuzz, RandomOperator) {
    runCases<SoundBooks>(1);
}

TEST(Fuzz, RandomOperatorOnDamagedBooks) {
    runCases<DamagedBooks>(2);
}

TEST(Fuzz, FilesFromOutside) {
    runCases<FilesFromOutside>(3);
}

TEST(Fuzz, Settings) {
    runCases<DamagedSettings>(2);
}

}  // namespace
}  // namespace fuzz
