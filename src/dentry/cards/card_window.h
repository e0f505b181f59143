// The window of a hint card. It takes neither the focus nor the mouse, except on a dialog card's close box.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "dentry/cards/placement.h"
#include "platform/base/types.h"

namespace dentry {

constexpr std::string_view kCardClass = "~KQCard";

enum class CardKind { Control, Dialog, Toolbar };

platform::LRESULT __QCARDWNDPROC(platform::HWND card, platform::UINT message, platform::WPARAM wParam,
                                 platform::LPARAM lParam);

// What a card of `dialog` should leave in sight: its shown controls but the one explained, and but the boxes that only
// frame others.
InSight controlsInSight(platform::HWND dialog, platform::HWND explained);

// Where a card goes beside `target`, which is part of `subject` and given on the screen. None when there is no room.
std::optional<CardPlace> placeCard(CardKind kind, std::string_view text, platform::HWND subject,
                                   const platform::RECT& target, const InSight& inSight);

// Shows the card where `placeCard` puts it. A click on the close box sends the card WM_CLOSE.
platform::HWND showCardWindow(CardKind kind, std::string_view text, platform::HWND subject,
                              const platform::RECT& target, const InSight& inSight = {});

}  // namespace dentry
