// The whole program under the random operator: on sound books, on damaged books, and with damaged settings.

#include "app/shell/dialogs/application.h"
#include "dentry/frame.h"
#include "fuzz/driver.h"
#include "fuzz/random_operator.h"
#include "fuzz/samples.h"
#include "platform/base/settings.h"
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
    void keepHome() { home_ = contentsOf(company.home().folder()); }
    void resetHome() {
        support::restoreContents(company.home().folder(), home_);
        company.reset();
    }

    SampleCompany company;

private:
    support::FolderContents home_ = contentsOf(company.home().folder());
};

class SoundBooks : public ProgramTarget {
    void tryCase(Dice& dice) override {
        constexpr int kStepsBetweenAudits = 100;
        constexpr int kSteps = 2000;  // in which a dozen or so postings and a period end or two come about
        resetHome();
        RandomOperator user(dice);
        for (int steps = option("FUZZ_STEPS", kSteps); steps > 0; steps -= kStepsBetweenAudits) {
            if (!user.running()) user.startOn(company.folder());
            user.work(kStepsBetweenAudits);
            user.dismissBoxes();
            ASSERT_TRUE(booksAreSound(company, support::ControlAccounts::Ignored));
        }
    }
};

class DamagedBooks : public ProgramTarget {
    void tryCase(Dice& dice) override {
        resetHome();
        for (const auto& [name, bytes] : company.soundContents())
            if (dice.oneIn(2)) putFile(joinPath(company.folder(), name), dice.damaged(bytes));
        RandomOperator user(dice);
        user.startOn(company.folder());
        user.work(option("FUZZ_STEPS", 150));
    }
};

constexpr std::string_view kMoreSettings =
    "[Tolbane]\nRGB=240,241,243\nColor=1\nToolbar=1\nMaximizeMDI=0\nPZoom=0.5\nPToolBar=0\n"
    "PPageAdjust=2\nPosition=10,10,900,600\nLinesPerPage=66\nTotalTopHeight=1\nDefaultPrinter=PDF,PDF,file\n";

class DamagedSettings : public ProgramTarget {
public:
    // The program itself writes the settings of a report's view and of its own windows.
    DamagedSettings() {
        Dice dice(0);
        putFile(joinPath(settingsFolder(), kSettingsFile), kMoreSettings);
        RandomOperator user(dice);
        user.startOn(company.folder());
        user.menu("Options", "Customers").menu("Options", "Bank");
        preview(user).menu("Options", "Text Font").menu("Page", "Page Layout").press("OK");
        user.menu("File", "Print Setup").closeWindow();
        user.run([] { dentry::DESAVESCREENS(app::frame()); });
        keepHome();
    }

private:
    void tryCase(Dice& dice) override {
        resetHome();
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
        const std::size_t firstKey = settings.find("ScreenX");
        for (int number = 0; firstKey != std::string::npos && number < dentry::kDialogCount; ++number)
            settings.insert(firstKey, format("dlgLib[%d]=%d\n", number, dice.below(app::kModuleCount) - 1));
        return settings;
    }

    support::Operator& preview(support::Operator& user) {
        const std::string path = company.home().path("SAMPLE.RPT");
        putFile(path, print::sample::start() + print::sample::details(100));
        return user.run([path] { print::PRINTREPORT({}, path, print::OutputMode::Preview, "Tolbane"); });
    }
};

TEST(Fuzz, RandomOperator) {
    runCases<SoundBooks>(1);
}

TEST(Fuzz, RandomOperatorOnDamagedBooks) {
    runCases<DamagedBooks>(2);
}

TEST(Fuzz, Settings) {
    runCases<DamagedSettings>(2);
}

}  // namespace
}  // namespace fuzz
