#include "support/journey/journey.h"

namespace {

using StartUp = support::Journey;

TEST_F(StartUp, ReachesTheFrameAndLeavesIt) {
    company.company.name = "Acme Ltd";
    ASSERT_TRUE(company.saveCompany());
    start();
    EXPECT_EQ(user.title(), "Tolbane - Acme Ltd");
    exit();
}

}  // namespace
