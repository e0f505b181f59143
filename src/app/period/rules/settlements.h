// Settling a customer's or supplier's items other than by payment: contras, refunds, returned cheques and bad debts.
//
// Each is done whole or not at all. A chosen posting that no longer qualifies, because it was paid or cancelled since
// it was listed, is passed over.
#pragma once

#include "app/period/rules/item_lists.h"
#include "app/shell/rules/progress.h"

namespace app::period {

using Chosen = std::vector<records::RecordNo>;

// Sets a customer's invoices off against a supplier's, as far as the smaller total goes.
Outcome postContra(Books& books, const Chosen& sales, const Chosen& purchases, records::DateNumber today);

// Credits paid invoices, and pays their money back out of the default bank account.
Outcome RefundInvoices(Books& books, records::LedgerSide side, const Chosen& invoices, records::DateNumber today);

// Cancels receipts or payments: what they had paid is owed again, and the money leaves the bank that it went to.
Outcome ReturnCheques(Books& books, records::LedgerSide side, const Chosen& cheques, records::DateNumber today);

// Credit notes to Bad Debts, one for each invoice or one for the account. Neither touches VAT or turnover.
Outcome WriteOffTransactions(Books& books, records::LedgerSide side, const Chosen& invoices, records::DateNumber today,
                             Progress& progress);
Outcome WriteOffAccount(Books& books, records::LedgerSide side, std::string_view reference, records::DateNumber today);

}  // namespace app::period
