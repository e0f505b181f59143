// Where a hint card goes: beside what it explains, and never on top of it.
#pragma once

#include <optional>

#include "platform/base/types.h"

namespace dentry {

// The gap between a card and its target, which the card's pointer spans.
constexpr int kCardPointerLength = 7;

struct CardPlace {
    platform::RECT body;
    platform::POINT tip;  // of the pointer, on the target's edge
};

enum class CardAlignment {
    OffCorner,  // hanging from one end of the target, so that the fields in line with it stay in sight
    Flush,
};

// Below the target if there is room, else at its side or above it. Nothing when it fits nowhere.
std::optional<CardPlace> PlaceQCard(const platform::RECT& target, platform::SIZE card, const platform::RECT& room,
                                    CardAlignment alignment);

}  // namespace dentry
