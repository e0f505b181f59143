/*
 * Works out where a card goes from plain rectangles, with no state kept between calls. PlaceQCard
 * lists candidate places in order of preference, addSlides adds more by sliding the card along the
 * target, and hiddenBy scores each one that lies wholly in the room. The lowest score wins and the
 * first place that hides nothing ends the search, so the order of the list is part of the result.
 */
#include "dentry/cards/placement.h"

#include <algorithm>
#include <vector>

namespace dentry {
using namespace platform;

namespace {

constexpr int kPointerFromCardEnd = 16;
constexpr int kPointerFromTargetEnd = 40;  // at most: a narrow target is pointed at in the middle
constexpr int kTallTarget = 100;
constexpr int kSlideStep = 8;

bool fitsIn(const RECT& room, const RECT& body) {
    return body.left >= room.left && body.top >= room.top && body.right <= room.right && body.bottom <= room.bottom;
}

// Rectangles that do not meet give a width or height of zero or less, which the caller has to test
// for before using the area.
RECT intersection(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// How much a card would hide: first how many controls, then how many pictures, then how many pixels.
struct Hidden {
    int controls = 0;
    int pictures = 0;
    long long area = 0;

    // Compares the fields in the order they are declared, so that order is the ranking: {0, 2,
    // 9000} is less than {1, 0, 10}.
    auto operator<=>(const Hidden&) const = default;
    bool none() const { return controls == 0 && pictures == 0; }
};

// A rectangle covered only in part counts in full, and one that merely touches the card does not
// count.
Hidden hiddenBy(const RECT& body, const InSight& inSight) {
    Hidden hidden;
    const auto count = [&](const std::vector<RECT>& rects, int& number) {
        for (const RECT& rect : rects) {
            const RECT common = intersection(body, rect);
            if (common.width() <= 0 || common.height() <= 0) continue;
            ++number;
            hidden.area += static_cast<long long>(common.width()) * common.height();
        }
    };
    count(inSight.controls, hidden.controls);
    count(inSight.pictures, hidden.pictures);
    return hidden;
}

// The pointer's tip stays on the target's edge and its foot on the card's, so the card slides only so far.
void addSlides(std::vector<CardPlace>& places, const RECT& target, SIZE card) {
    // Keeps the tip off the target's ends. A target 20 wide gives a margin of 10, which leaves
    // only its middle.
    const int margin = std::min(target.width() / 2, kPointerFromCardEnd);
    // Runs from the card's right end over the target's left end to the reverse. For a target from
    // 100 to 200 and a card 80 wide, left goes from 52 up to 164, the last step within the limit
    // of 168.
    for (int left = target.left + margin - card.cx + kPointerFromCardEnd;
         left <= target.right - margin - kPointerFromCardEnd; left += kSlideStep) {
        // The foot wants the target's middle but keeps 16 from either end of the card. The clamp
        // needs a card at least 32 wide.
        const int tipX = std::clamp((target.left + target.right) / 2, left + kPointerFromCardEnd,
                                    left + card.cx - kPointerFromCardEnd);
        const int x = std::clamp(tipX, target.left + margin, target.right - margin);
        places.push_back(
            {RECT{0, 0, card.cx, card.cy}.moved(left, target.bottom + kCardPointerLength), {x, target.bottom}});
        places.push_back(
            {RECT{0, 0, card.cx, card.cy}.moved(left, target.top - kCardPointerLength - card.cy), {x, target.top}});
    }
    const int tipY = (target.top + target.bottom) / 2;
    for (int top = tipY - card.cy + kPointerFromCardEnd; top <= tipY - kPointerFromCardEnd; top += kSlideStep) {
        places.push_back(
            {RECT{0, 0, card.cx, card.cy}.moved(target.right + kCardPointerLength, top), {target.right, tipY}});
        places.push_back(
            {RECT{0, 0, card.cx, card.cy}.moved(target.left - kCardPointerLength - card.cx, top), {target.left, tipY}});
    }
}

}  // namespace

std::optional<CardPlace> PlaceQCard(const RECT& target, SIZE card, const RECT& room, CardAlignment alignment,
                                    const InSight& inSight) {
    const auto at = [card](int left, int top, POINT tip) {
        return CardPlace{RECT{0, 0, card.cx, card.cy}.moved(left, top), tip};
    };
    // A target 200 wide is pointed at 40 from an end; one 60 wide has both tips at 30, its middle.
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
    std::vector<CardPlace> places;
    if (!flush && target.height() > kTallTarget) places.push_back(beside);
    places.insert(places.end(), {
                                    at(rightwards, below, {rightTip, target.bottom}),
                                    at(leftwards, below, {leftTip, target.bottom}),
                                    beside,
                                    at(rightwards, above, {rightTip, target.top}),
                                    at(leftwards, above, {leftTip, target.top}),
                                    at(target.left - kCardPointerLength - card.cx, target.top, {target.left, sideTip}),
                                    at(leftTip - kPointerFromCardEnd, below, {leftTip, target.bottom}),
                                    at(leftTip - kPointerFromCardEnd, above, {leftTip, target.top}),
                                });
    if (!flush) addSlides(places, target, card);
    if (!flush && inSight.dialog) {
        const RECT& dialog = *inSight.dialog;
        // Centres the card on a target lower than itself and lines up the tops otherwise: a target
        // at 200, 20 high, puts a card 80 high at 170, unless the dialog starts below that.
        const int top = std::max(target.top + std::min(target.height(), card.cy) / 2 - card.cy / 2, dialog.top);
        // The tip is the card's own corner here, not a point on the target.
        places.push_back(at(dialog.right + kCardPointerLength, top, {dialog.right + kCardPointerLength, top}));
        places.push_back(at(dialog.left - kCardPointerLength - card.cx, top, {dialog.left - kCardPointerLength, top}));
    }

    std::optional<CardPlace> best;
    Hidden least;
    for (const CardPlace& place : places) {
        if (!fitsIn(room, place.body)) continue;
        const Hidden hidden = hiddenBy(place.body, inSight);
        // Only a strictly better place replaces the best, so a tie goes to the earlier one and a
        // second copy of `beside` changes nothing.
        if (!best || hidden < least) best = place, least = hidden;
        if (least.none()) break;
    }
    return best;
}

}  // namespace dentry
