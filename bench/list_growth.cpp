#include "bench/figure.h"
#include "dentry/list/rows.h"
#include "platform/base/text.h"

namespace bench {
namespace {

using namespace dentry;

// A ledger's row, with codes and balances in no order.
std::optional<std::string> ledgerRow(ListItem item, int) {
    const unsigned scattered = item * 2654435761u;
    return platform::format("C%05u\tCustomer number %u\t%.2f\t%.2f", scattered % 100'000, item,
                            scattered % 999'983 / 100.0, 1000.0);
}

// Fills a sorted list a row at a time, sorts it by balance, and selects every row.
double listWork(int count) {
    return seconds(
        [&] {
            ListColumns columns{{.id = 1, .type = static_cast<int>(ListKind::Text)},
                                {.id = 2, .type = static_cast<int>(ListKind::Text)},
                                {.id = 3, .type = static_cast<int>(ListKind::Amount)}};
            ListRows rows(ledgerRow);
            rows.compareBy(columns);
            rows.setOrder(ListRows::Order::Ascending);
            for (int item = 1; item <= count; ++item) rows.add(item);

            columns.back().type |= ListColumn::kSorted;
            rows.compareBy(columns);
            rows.sort();

            for (int row = 0; row < count; ++row) rows.select(row, true);
            require(rows.selectedCount() == count, "selecting");
        },
        7);
}

const Figure kListGrowth("list-growth", 15, [] { return listWork(100'000) / listWork(10'000); });

}  // namespace
}  // namespace bench
