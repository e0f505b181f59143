// The window of a hint card. It takes neither the focus nor the mouse, except on a dialog card's close box.
#pragma once

#include <string_view>

#include "platform/base/types.h"

namespace dentry {

constexpr std::string_view kCardClass = "~KQCard";

enum class CardKind { Control, Dialog, Toolbar };

platform::LRESULT __QCARDWNDPROC(platform::HWND card, platform::UINT message, platform::WPARAM wParam,
                                 platform::LPARAM lParam);

// Shows a card beside `target`, which is part of `subject` and given on the screen. None when there is no room.
// A click on the close box sends the card WM_CLOSE.
platform::HWND showCardWindow(CardKind kind, std::string_view text, platform::HWND subject,
                              const platform::RECT& target);

}  // namespace dentry
