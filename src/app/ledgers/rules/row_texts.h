// The text of a row in each list of the ledgers: its cells, joined by tabs.
#pragma once

#include <initializer_list>

#include "app/ledgers/rules/ageing.h"
#include "kit/records/document.h"
#include "kit/records/periodic.h"
#include "kit/records/product.h"

namespace app {

[[nodiscard]] std::string joinCells(std::initializer_list<std::string_view> cells);

// Two cells, of which the one for the value's sign holds its size; both are empty for nothing.
[[nodiscard]] std::string debitAndCreditCells(double value);

// The ledger windows and finders.
[[nodiscard]] std::string ledgerRow(const CustomerSupplierRecord& account);
[[nodiscard]] std::string ledgerRow(const NominalRecord& account);
[[nodiscard]] std::string ledgerRow(const ProductRecord& product);
[[nodiscard]] std::string bankRow(const NominalRecord& account);
[[nodiscard]] std::string invoiceRow(const DocumentRecord& invoice);
[[nodiscard]] std::string salesOrderRow(const DocumentRecord& order);
[[nodiscard]] std::string purchaseOrderRow(const DocumentRecord& order);
[[nodiscard]] std::string salesOrderLineRow(const DocumentItemRecord& item);
[[nodiscard]] std::string purchaseOrderLineRow(const DocumentItemRecord& item);
[[nodiscard]] std::string assetRow(const AssetRecord& asset);

// The enquiries. A posting that ends a group is given the group's total.
[[nodiscard]] std::string balanceRow(const CustomerSupplierRecord& account);
[[nodiscard]] std::string agedRow(const AgedRecord& aged);
[[nodiscard]] std::string historyRow(RecordNo number, const PostingRecord& posting, std::optional<double> groupTotal);
[[nodiscard]] std::string amountOutstandingRow(const PostingRecord& posting);
[[nodiscard]] std::string nominalHistoryRow(RecordNo number, const PostingRecord& posting, double value);

}  // namespace app
