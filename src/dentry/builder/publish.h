// Turns descriptions into the resources of a module.
#pragma once

#include "dentry/builder/dialog.h"

namespace dentry::builder {

// Texts are measured, so the window system must have been started. A faulty description is reported in the
// framework's error box, and published as well as it can be.
void publishDialog(platform::HINSTANCE module, const Dialog& dialog);

}  // namespace dentry::builder
