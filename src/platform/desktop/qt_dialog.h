// What the desktop's dialogs share. Private to the platform layer.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>

#include "platform/base/types.h"

namespace platform {

// Runs the dialog modally over the owner's window; true when it was accepted.
bool runOver(HWND owner, QDialog& dialog);

// OK and Cancel, joined to the dialog.
QDialogButtonBox* okAndCancel(QDialog& dialog);

}  // namespace platform
