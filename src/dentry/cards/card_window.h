// The window of a hint card. It takes neither the focus nor the mouse, except on a dialog card's close box.
#pragma once

#include <string_view>

#include "platform/base/types.h"

namespace dentry {

using namespace platform;

constexpr std::string_view kCardClass = "~KQCard";

enum class CardKind { Control, Dialog, Toolbar };

LRESULT __QCARDWNDPROC(HWND card, UINT message, WPARAM wParam, LPARAM lParam);

// Shows a card beside `target`, which is part of `subject` and given on the screen. None when there is no room.
// A click on the close box sends the card WM_CLOSE.
HWND showCardWindow(CardKind kind, std::string_view text, HWND subject, const RECT& target);

}  // namespace dentry
