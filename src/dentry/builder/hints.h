// The hint cards of a description. Finding them measures nothing, so the build can do it without a display.
#pragma once

#include "dentry/builder/dialog.h"
#include "dentry/cards/card_file.h"

namespace dentry::builder {

// Every module of dialogs adds its cards to this module, from which the hint-card file is made. Each resource is a
// hint-card file of one dialog.
constexpr std::string_view kHintsModule = "TOLBCARD";
constexpr std::string_view kHintsResource = "QCARDS";

void publishHints(platform::HINSTANCE module, const Dialog& dialog);

}  // namespace dentry::builder
