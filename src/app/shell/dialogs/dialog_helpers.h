// Small services that many dialogs share.
#pragma once

#include <initializer_list>

#include "app/shell/dialogs/application.h"
#include "app/shell/rules/rights.h"
#include "dentry/callbacks.h"

namespace app {

// Gives the dialog the title that belongs to its number, if there is one.
int HEADER_INIT(const dentry::Event& event);

// Between the buttons of outputChoice() and a choice of output: the buttons show the company's, and a job takes what
// they say as a value of its own, which the company record stores only when it has been remembered.
constexpr unsigned kOutputPreview = 1, kOutputPrinter = 2, kOutputDisplay = 4, kOutputFile = 8, kAllOutputs = 15;
void SetOutputButtons(dentry::Form dialog, unsigned mask = kAllOutputs);
void SaveOutputButtons(dentry::Form dialog, records::OutputDefaults& output, unsigned mask = kAllOutputs);

// Names the months of the financial year in the twelve labels from id::FirstPeriodLabel.
void SetPeriodLabels(dentry::Form dialog);

// Shows the company's words for the lines of an address in the five labels from id::FirstAddressLabel.
void setAddressLabels(dentry::Form dialog);
void setAddressLabels(dentry::Form dialog, const records::CompanyRecord& company);

// A text of the user's, so written that a label or button shows its ampersands.
std::string asCaption(std::string_view text);

// Greys the buttons of the screens that the user may not open. They are given in the order of screensOf().
void ApplyScreenRights(dentry::Form dialog, RightsModule module, std::initializer_list<int> buttons);

// Whether a command is a double click in a list.
bool isDoubleClick(const dentry::Event& event, int list);

// Whether Cancel, Esc or the close box found unsaved work in the dialog and the user, asked, chose to stay with it.
// Close All is never asked here: it has asked already, or closes the dialog with its owner.
bool staysWithUnsavedWork(dentry::Form dialog, int command);
// Whether the command is Cancel, Esc, the close box or Close All, and the dialog may close: the user, asked, did not
// stay with unsaved work. Every dialog whose work a Save or OK keeps closes through this.
bool closesWithoutStaying(dentry::Form dialog, int command);

// Opens a dialog that edits a row of the dialog's list. What it changes is unsaved work of the dialog's, and the
// focus goes back to the list, so that the next Enter does not open the same row again.
void editListRow(dentry::Form dialog, int list, DialogPlace editor);

}  // namespace app
