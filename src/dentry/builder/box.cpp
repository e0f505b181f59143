/*
 * Shares out a rectangle among nested boxes in two passes. measure() works from the innermost
 * boxes outwards and gives each arrangement its least size and whether it grows; place() then goes
 * from the outside in and writes a rectangle for each box that has a control. In both, the
 * children of a row, column or table become spans, and shareOut() gives the spare room to those
 * with the highest claim. place() relies on the sizes that measure() left in the same tree.
 */
#include "dentry/builder/box.h"

#include <algorithm>

namespace dentry::builder {

namespace {

using Type = Box::Type;

// A stretch of a row or column.
struct Span {
    int length = 0;
    int claim = 0;  // spare room is shared by those with the highest claim above 0
};

// The order is the priority, as claims are compared by number: a growing box leaves a spring
// nothing, and a spring leaves nothing for a last box that merely fills.
enum Claim { kNoClaim, kFills, kSprings, kGrows };

bool isArrangement(const Box& box) {
    return box.type != Type::Leaf && box.type != Type::Spring;
}

Claim claimOf(const Box& box, bool grows, bool fills) {
    if (grows) return kGrows;
    if (box.type == Type::Spring) return kSprings;
    return fills ? kFills : kNoClaim;
}

// A gap is counted after each span and the last is taken off: 30 and 50 with a gap of 5 make 35 +
// 55 - 5 = 85. Without spans the result would be -gap, so it is raised to 0.
int lengthOf(const std::vector<Span>& spans, int gap) {
    int length = 0;
    for (const Span& span : spans) length += span.length + gap;
    return std::max(length - gap, 0);
}

void shareOut(std::vector<Span>& spans, int gap, int available) {
    int highest = kNoClaim;
    for (const Span& span : spans) highest = std::max(highest, span.claim);
    if (highest == kNoClaim) return;

    int spare = available - lengthOf(spans, gap);
    int takers = std::count_if(spans.begin(), spans.end(), [&](const Span& span) { return span.claim == highest; });
    for (Span& span : spans) {
        if (span.claim != highest) continue;
        // Dividing what is left by the takers left loses no pixel to rounding: 10 among three
        // gives 3, then 7 / 2 = 3, then 4. When room is short, spare is negative and the same
        // spans shrink.
        const int share = spare / takers--;
        span.length += share;
        spare -= share;
    }
}

// The last arrangement of a row fills it, so that right edges line up.
std::vector<Span> across(const Box& row) {
    std::vector<Span> spans;
    for (const Box& child : row.children) {
        const bool fills = &child == &row.children.back() && (isArrangement(child) || child.give > 0);
        spans.push_back({child.least.cx, claimOf(child, child.growsAcross, fills)});
    }
    return spans;
}

// The last group of a column fills it, so that bottom edges line up.
std::vector<Span> down(const Box& column) {
    std::vector<Span> spans;
    for (const Box& child : column.children) {
        const bool framed = isArrangement(child) && child.control != Box::kNoControl;
        spans.push_back({child.least.cy, claimOf(child, child.growsDown, framed && &child == &column.children.back())});
    }
    return spans;
}

std::vector<Span> tableColumns(const Box& table) {
    std::vector<Span> columns;
    for (const Box& line : table.children) {
        const std::vector<Span> cells = across(line);
        columns.resize(std::max(columns.size(), cells.size()));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            columns[i] = {std::max(columns[i].length, cells[i].length), std::max(columns[i].claim, cells[i].claim)};
        }
    }
    // A short line does not make an inner column the filling one.
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        if (columns[i].claim == kFills) columns[i].claim = kNoClaim;
    }
    return columns;
}

class Placer {
public:
    Placer(int lineHeight, std::vector<RECT>& controls) : lineHeight_(lineHeight), controls_(controls) {}

    void place(const Box& box, RECT area) {
        if (!isArrangement(box)) {
            // Too wide an area is refused altogether, not cut to the limit: with a least width of
            // 100 and a give of 30, an area of 120 is filled, but one of 140 puts the leaf back to
            // 100.
            if (!box.growsAcross && area.width() > box.least.cx + box.give) area.right = area.left + box.least.cx;
            if (!box.growsDown) area.bottom = area.top + box.least.cy;
        }
        // The vector is indexed as it stands, so the caller must have sized it for the highest
        // control number in the tree.
        if (box.control != Box::kNoControl) controls_[box.control] = area;

        const RECT inner{area.left + box.padding.left, area.top + box.padding.top, area.right - box.padding.right,
                         area.bottom - box.padding.bottom};
        if (box.type == Type::Row) {
            placeLine(box, across(box), box.gap.cx, inner);
        } else if (box.type == Type::Overlay) {
            for (const Box& child : box.children) place(child, inner);
        } else {
            placeLines(box, inner);
        }
    }

private:
    void placeLine(const Box& line, std::vector<Span> cells, int gap, const RECT& area) {
        shareOut(cells, gap, area.width());
        int height = 0;
        for (const Box& child : line.children) {
            // Taller items do not count, and get a drop of 0 below. With a line height of 24, an
            // item 16 high beside one of 24 drops by (24 - 16) / 2 = 4.
            if (child.least.cy <= lineHeight_) height = std::max(height, child.least.cy);
        }
        int left = area.left;
        for (std::size_t i = 0; i < line.children.size(); ++i) {
            const Box& child = line.children[i];
            const int drop = std::max(height - child.least.cy, 0) / 2;
            place(child, {left, area.top + drop, left + cells[i].length, area.bottom - drop});
            left += cells[i].length + gap;
        }
    }

    void placeLines(const Box& box, const RECT& area) {
        std::vector<Span> lines = down(box);
        shareOut(lines, box.gap.cy, area.height());
        int top = area.top;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const RECT strip{area.left, top, area.right, top + lines[i].length};
            if (box.type == Type::Table) {
                // Each line gets the table's columns and gap in place of its own. As the columns
                // and the width are the same for every line, shareOut() comes to the same result
                // each time, and the cells line up.
                placeLine(box.children[i], tableColumns(box), box.gap.cx, strip);
            } else {
                place(box.children[i], strip);
            }
            top = strip.bottom + box.gap.cy;
        }
    }

    int lineHeight_;
    std::vector<RECT>& controls_;
};

}  // namespace

void measure(Box& box) {
    if (!isArrangement(box)) return;

    SIZE content;
    for (Box& child : box.children) {
        // The children come first, because the spans built below read their least sizes and their
        // growth.
        measure(child);
        content = {std::max(content.cx, child.least.cx), std::max(content.cy, child.least.cy)};
        box.growsAcross |= child.growsAcross;
        box.growsDown |= child.growsDown;
    }
    if (box.type == Type::Row) content.cx = lengthOf(across(box), box.gap.cx);
    if (box.type == Type::Table) content.cx = lengthOf(tableColumns(box), box.gap.cx);
    if (box.type == Type::Table || box.type == Type::Column) content.cy = lengthOf(down(box), box.gap.cy);

    // A least size already set on the arrangement is a floor: contents can raise it but not lower
    // it.
    box.least = {std::max(box.least.cx, box.padding.left + content.cx + box.padding.right),
                 std::max(box.least.cy, box.padding.top + content.cy + box.padding.bottom)};
}

void place(const Box& box, const RECT& area, int lineHeight, std::vector<RECT>& controls) {
    Placer(lineHeight, controls).place(box, area);
}

}  // namespace dentry::builder
