#include "dentry/cards/placement.h"

#include <algorithm>

namespace dentry {
using namespace platform;

namespace {

constexpr int kPointerFromCardEnd = 16;
constexpr int kPointerFromTargetEnd = 40;  // at most: a narrow target is pointed at in the middle
constexpr int kTallTarget = 100;

bool fitsIn(const RECT& room, const RECT& body) {
    return body.left >= room.left && body.top >= room.top && body.right <= room.right && body.bottom <= room.bottom;
}

}  // namespace

std::optional<CardPlace> PlaceQCard(const RECT& target, SIZE card, const RECT& room, CardAlignment alignment) {
    const auto at = [card](int left, int top, POINT tip) {
        return CardPlace{RECT{0, 0, card.cx, card.cy}.moved(left, top), tip};
    };
    const int inset = std::min(target.width() / 2, kPointerFromTargetEnd);
    const int rightTip = target.right - inset;
    const int leftTip = target.left + inset;
    const bool flush = alignment == CardAlignment::Flush;
    const int rightwards = flush ? target.left : rightTip - kPointerFromCardEnd;
    const int leftwards = flush ? target.right - card.cx : leftTip + kPointerFromCardEnd - card.cx;
    const int below = target.bottom + kCardPointerLength;
    const int above = target.top - kCardPointerLength - card.cy;
    const int sideTip = target.top + std::min(card.cy / 2, kPointerFromCardEnd);

    // Under a list stand its buttons.
    const CardPlace beside = at(target.right + kCardPointerLength, target.top, {target.right, sideTip});
    if (!flush && target.height() > kTallTarget && fitsIn(room, beside.body)) return beside;

    const CardPlace choices[] = {
        at(rightwards, below, {rightTip, target.bottom}),
        at(leftwards, below, {leftTip, target.bottom}),
        beside,
        at(rightwards, above, {rightTip, target.top}),
        at(leftwards, above, {leftTip, target.top}),
        at(target.left - kCardPointerLength - card.cx, target.top, {target.left, sideTip}),
        at(leftTip - kPointerFromCardEnd, below, {leftTip, target.bottom}),
        at(leftTip - kPointerFromCardEnd, above, {leftTip, target.top}),
    };
    for (const CardPlace& choice : choices) {
        if (fitsIn(room, choice.body)) return choice;
    }
    return std::nullopt;
}

}  // namespace dentry
