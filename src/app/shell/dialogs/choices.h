// Filling the combo boxes that offer the company's lists. Dialogs name most of these by their function numbers.
#pragma once

#include "app/shell/rules/code_lists.h"
#include "dentry/callbacks.h"

namespace app {

// Fills the combo box again in whichever of the record windows is open, and keeps what is chosen there.
void refreshChoices(CodeList list);
void refreshTaxCodeChoices();

// For the dialogs of the invoice and order modules, which have no function numbers for them.
int INVDISCOUNTLIST(const dentry::Event& event);
int INVDAYSLIST(const dentry::Event& event);
int SETTDISCOUNTLIST(const dentry::Event& event);
int SETTDAYSLIST(const dentry::Event& event);
int INVCRDCBLIST(const dentry::Event& event);

}  // namespace app
