// A layout variable with no field for the kind of document prints nothing, so that the text after it keeps its place.
#include <gtest/gtest.h>

#include "app/reports/rules/letters/evaluator.h"
#include "app/reports/rules/letters/sources.h"
#include "support/temp_company.h"

using namespace records;

namespace app::letters {
namespace {

TEST(LayoutVariables, ThoseWithoutAFieldPrintNothingAndTheRestTheirWidth) {
    support::TempCompany books;
    LayoutMergeState state = remittanceJob(books, {})->state;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ADDRESS4", std::string_view("                              ")},  // a field, though blank
        {"SAMPLE", ""},                                                    // turns the sample on, and has no field
        {"LINES-AGAIN", ""},                                               // starts the lines again, and has no field
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(EvaluateLayoutVariable(state, name), value) << name;
}

}  // namespace
}  // namespace app::letters
