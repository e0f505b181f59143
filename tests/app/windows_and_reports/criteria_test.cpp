// The criteria dialog starts at its first criterion, and a narrowed list says when it could not test an account.
#include "app/res/ids/common.h"
#include "platform/base/files.h"
#include "platform/window/window.h"
#include "support/journey/journey.h"

using namespace records;

namespace {

using namespace support;
namespace id = app::id;

class Criteria : public Journey {
protected:
    // The customers are on disk before a test starts the program, because the constructor runs
    // ahead of the test's body.
    Criteria() {
        for (const char* reference : {"MILL", "SMITH", "WEST"}) company.addCustomer(reference, reference);
    }
};

TEST_F(Criteria, TheFocusStartsAtTheFirstCriterionAndStaysOnClear) {
    start().menu("Options", "Customers").press("Criteria");
    EXPECT_EQ(platform::GetFocus(), user.control(id::FirstOption));
    user.press("Clear");
    EXPECT_EQ(platform::GetFocus(), user.control("Clear"));
}

TEST_F(Criteria, TheCompanysLabelsAreCutToFitTheirBoxes) {
    company.company.addressLabels[0] = "Street";
    // Ten wide letters do not fit the box, while "Street" does. How many remain depends on the
    // font, so the test asks only for a shorter, non-empty beginning of the label.
    for (int line = 1; line < 5; ++line) company.company.addressLabels[line] = "WWWWWWWWWW";
    ASSERT_TRUE(company.saveCompany());
    start().menu("Options", "Customers").press("Criteria");
    constexpr int kFirstAddress = id::FirstOption + 2;
    EXPECT_EQ(user.text(kFirstAddress), "Street");
    const std::string cut = user.text(kFirstAddress + 1);
    EXPECT_TRUE(!cut.empty() && cut.size() < 10 && std::string("WWWWWWWWWW").starts_with(cut)) << cut;
}

TEST_F(Criteria, ANarrowedListSaysThatAnAccountCouldNotBeRead) {
    const std::string sales = company[recfile::DataFileNumber::Sales].path;
    // Customer records are 501 bytes long, so keeping 1502 bytes takes the last byte from the
    // third one, WEST, and leaves MILL and SMITH whole.
    ASSERT_TRUE(platform::replaceFile(sales, platform::readFile(sales)->substr(0, 3 * 501 - 1)));
    // The star matches any name, so an account missing from the list is missing because it could
    // not be read and not because the criterion ruled it out.
    start().menu("Options", "Customers").press("Criteria").tick("Name").fill(id::FirstValue + 1, "*").press("OK");
    user.answer("Error Reading File");
    EXPECT_EQ(user.activate("Customers").column("A/C"), (std::vector<std::string>{"MILL", "SMITH"}));
}

}  // namespace
