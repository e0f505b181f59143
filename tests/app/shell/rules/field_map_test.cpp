/*
 * Pins field numbers to byte offsets within their records, so that a number inserted or dropped in
 * a run shows up as a wrong offset. Arrays are checked at their last element, such as index 11 of
 * twelve monthly costs, and a supplier criterion is reached through its customer twin.
 */
#include "app/shell/rules/field_map.h"

#include <gtest/gtest.h>

#include "kit/records/company.h"

namespace app {
namespace {

// Fields are numbered in runs, so a slip anywhere in a run moves its last.
TEST(FieldMap, TheLastFieldOfEachRunIsInItsPlace) {
    using enum Field;
    using records::ListCriteria;
    const std::pair<Field, std::size_t> kPlaces[] = {
        {CustomerTaxId, 401},
        {SupplierTaxId, 401},
        {NominalLastPosting, 347},
        {BankNextWithdrawal, 265},
        {PostingNextOfNominal, 118},
        {ProductLastYearCost + 11, 1133},
        {DocumentStatus, 654},
        {SupplierAnalysisLabel + 2, 355},
        {PageThrow, 2056},
        {CustomerCriteriaAddress + 4, offsetof(ListCriteria, customers) + 204},
        {supplierTwin(CustomerCriteriaBalance + 1), offsetof(ListCriteria, suppliers) + 477},
        {ProductCriteriaDate + 3, offsetof(ListCriteria, products) + 259},
    };
    for (const auto& [field, offset] : kPlaces) EXPECT_EQ(placeOf(field)->offset, offset) << static_cast<int>(field);
    EXPECT_FALSE(placeOf(None));
    // A number just past the end of a run has no place, like None, and must not slip into a
    // neighbouring field.
    EXPECT_FALSE(placeOf(ProductTaxCode + 1));
}

}  // namespace
}  // namespace app
