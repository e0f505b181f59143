/*
 * Turns values into slices and finds where they lie on a disc, for drawing as well as for the
 * mouse. Angles are fractions of a turn throughout, and a tilted pie is a circle whose heights are
 * multiplied by tilt, so at applies that factor and contains and sliceAt divide it out again.
 */
#include "graph/pie.h"

#include <cmath>
#include <numbers>
#include <numeric>

using namespace platform;

namespace graph {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kTilt = 0.5;
constexpr int kInnermostLabel = 30, kLabelStep = 15, kLabelRings = 5;

}  // namespace

std::vector<Slice> slicesOf(std::span<const std::int32_t> values) {
    // Summed in 64 bits, since 32-bit values together can exceed their own type.
    const auto total = static_cast<double>(std::accumulate(values.begin(), values.end(), std::int64_t{0}));
    std::vector<Slice> slices;
    double before = 0;
    // The loop's step adds the value even when it is skipped. Values 1, 0, 3 give slice 0 from 0
    // to 0.25 and slice 2 from 0.25 to 1.
    for (int index = 0; total != 0 && index < std::ssize(values); before += values[index++]) {
        const std::int32_t value = values[index];
        if (value == 0) continue;
        // Counts slices, not values, so labels step through 30, 45, 60, 75 and 90 and then start
        // again at 30.
        const int ring = static_cast<int>(slices.size()) % kLabelRings;
        slices.push_back({index, value, before / total, (before + value) / total, value * 100.0 / total,
                          kInnermostLabel + ring * kLabelStep});
    }
    return slices;
}

RECT Disc::box() const {
    return RECT{centre.x, centre.y, centre.x, centre.y}.inflated(radius, static_cast<int>(radius * tilt));
}

POINT Disc::at(double turn, int distance) const {
    const auto whole = [](double length) { return static_cast<int>(std::lround(length)); };
    return {centre.x + whole(distance * std::cos(turn * kFullTurn)),
            centre.y - whole(distance * std::sin(turn * kFullTurn) * tilt)};
}

bool Disc::contains(POINT point) const {
    // Cutting off the fraction lets the edge reach almost a pixel further: with radius 50, a
    // distance of 50.9 is inside.
    return radius > 0 && std::trunc(std::hypot(point.x - centre.x, (point.y - centre.y) / tilt)) <= radius;
}

std::optional<int> Disc::sliceAt(POINT point, std::span<const Slice> slices) const {
    if (!contains(point)) return std::nullopt;
    // The centre has no direction, so it counts as the point one right and one down, which is turn
    // 0.875 on a flat pie.
    const POINT away = point == centre ? POINT{1, 1} : POINT{point.x - centre.x, point.y - centre.y};
    double turn = std::atan2(-away.y / tilt, away.x) / kFullTurn;
    // atan2 gives half a turn either way, but slices run from 0 to 1: straight down is -0.25 and
    // becomes 0.75.
    if (turn < 0) turn += 1;
    for (const Slice& slice : slices) {
        if (slice.start <= turn && turn <= slice.end) return slice.index;
    }
    return std::nullopt;
}

Disc layOutDisc(PieKind kind, const RECT& area) {
    constexpr int kRadiusToHalfThickness = 10;
    const int radius = std::max(std::min(area.width(), area.height()), 0) / 2;
    const POINT middle{area.left + area.width() / 2, area.top + area.height() / 2};
    if (kind == PieKind::Flat) return {middle, radius};

    // The top disc moves up by half the thickness, so that both discs together stay centred:
    // radius 50 gives a lift of 5 and a thickness of 10.
    const int lift = radius / kRadiusToHalfThickness;
    return {{middle.x, middle.y - lift}, radius, kTilt, 2 * lift};
}

}  // namespace graph
