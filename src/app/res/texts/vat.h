// The texts of the VAT return. The wording of each box stands with it in reports/rules/vat/boxes.cpp.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

constexpr Msg NoVatTransactions{2798, "No transactions found for this period"};
constexpr Msg VatReturnCaption{2799, "VAT Return"};
constexpr Msg AskFlagVat{2801, "Flag transactions for VAT?"};
constexpr Msg VatDatesReversed{2802, "Date till must be later than date from."};
constexpr Msg LocatingTransactions{3152, "Locating Transactions"};
constexpr Msg GeneratingVatReturn{3153, "Generating VAT Return"};
constexpr Msg FlaggingTransactions{3154, "Flagging Transactions"};
constexpr Msg GeneratingBreakdown{3222, "Generating Transaction Breakdown"};
constexpr Msg VatTransactionsFound{3241, "%d transactions found for this VAT return.\n"};
constexpr Msg AskIncludeEarlierVat{3242,
                                   "%d of these transactions are unreconciled and before\nthe specified period.\n\n"
                                   "Do you want to include the unreconciled transactions?\n\n"};
constexpr Msg CheckVatFigures{
    3245, "NB Please check all figures thoroughly before\ntransferring them to your VAT return form."};

}  // namespace app::msg
