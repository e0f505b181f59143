// What the balances, history and aged analysis windows have in common.
#pragma once

#include <optional>
#include <vector>

#include "app/ledgers/dialogs/ledger.h"
#include "dentry/list/list_view.h"

namespace app {

using dentry::ListItem;
using dentry::ListOperation;
using dentry::RowKind;

// The accounts chosen in the ledger's window, by their numbers in the data file. Once that window has been closed,
// those that the enquiry last had, or else those of the ledger's balances window.
const std::vector<records::RecordNo>& accountsOnEnquiry(Form enquiry, const Ledger& ledger);

// Keeps the highlight on its row as far as possible, so that a posting does not lose the user's place.
void refillList(Form enquiry, std::span<const ListItem> items);

// The options of Update Defaults by which the window follows changes to accounts and postings to them; without one,
// it always follows them.
struct FollowedChanges {
    std::optional<int> changes;
    std::optional<int> postings;
};

// Handles closing, repainting and change notices, and calls `refill` when that is wanted. Answers as a handler does.
int enquiryCommand(const Event& event, void (*refill)(Form enquiry), const FollowedChanges& followed);

}  // namespace app
