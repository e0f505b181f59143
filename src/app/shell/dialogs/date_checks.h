// The checks of date fields, which complete a short form and show the date as DD/MM/YY.
#pragma once

#include "dentry/callbacks.h"
#include "kit/records/stored.h"

namespace app {

// False, after a warning, for a text that is no date. An empty field is accepted.
bool CHECKACTUALDATE(dentry::Form dialog, int field);

// The date in a field, short forms included; 0 when it is empty or no date.
records::DateNumber dateIn(dentry::Form dialog, int field);
// 0 empties the field.
void setDate(dentry::Form dialog, int field, records::DateNumber date);

// The check of a grid's date column.
bool CHECKFEFDATE(platform::HWND dialog, platform::HWND grid, int column, dentry::TypedText text);

}  // namespace app
