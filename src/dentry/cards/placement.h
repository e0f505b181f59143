// Where a hint card goes: beside what it explains, never on top of it, and clear of the dialog's other controls
// wherever there is room for that.
#pragma once

#include <optional>
#include <vector>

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

// What a card should leave in sight, on the screen: first what the user works with, then what is only to be read
// (pictures, another card), which a card may cover sooner.
struct InSight {
    std::vector<platform::RECT> controls;
    std::vector<platform::RECT> pictures;
    std::optional<platform::RECT> dialog;  // beside which a card may stand, level with its target, when nearer is full
};

// Below the target if there is room, else at its side or above it, and slid along that side until it hides nothing
// in sight. Where every place hides something, the one that hides least. Nothing when it fits nowhere in `room`.
std::optional<CardPlace> PlaceQCard(const platform::RECT& target, platform::SIZE card, const platform::RECT& room,
                                    CardAlignment alignment, const InSight& inSight = {});

}  // namespace dentry
