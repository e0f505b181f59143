// The asset valuation leads to the register that it values, as well as to its printed report.
#include "support/journey/journey.h"

using namespace records;

namespace {

using namespace support;
using Lines = std::vector<std::string>;

using Assets = Journey;

TEST_F(Assets, TheValuationOpensTheRegisterAndShowsWhatIsSavedThere) {
    start().menu("Options", "Financials").press("Assets");
    EXPECT_EQ(user.rows(), Lines{});
    user.press("Depreciation");
    EXPECT_EQ(user.title(), "Depreciation");
    user.gridLine({"0021", "Lathe", "S", "1000", "10"}).press("Save");
    EXPECT_EQ(user.activate("Asset Valuation").rows(), Lines{"Lathe|1000.00|0.00|1000.00"});
    EXPECT_TRUE(IsWindowEnabled(user.control("Print")));
}

}  // namespace
