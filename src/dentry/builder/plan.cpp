#include "dentry/builder/plan.h"

#include <algorithm>
#include <cstdlib>

#include "dentry/builder/box.h"
#include "dentry/builder/look.h"

using namespace platform;

namespace dentry::builder {

namespace {

using Type = Box::Type;

constexpr int kFirstMadeUpId = 20001;  // beyond every command
constexpr int kTrialGrowth = 240;
constexpr int kLeastDialogWidth = 150;
constexpr int kTitleRoom = 60;  // for the icon and the caption's buttons

Box arranged(Type type, SIZE gap, std::vector<Box> children) {
    return {.type = type, .gap = gap, .children = std::move(children)};
}

bool isSection(const Item& item) {
    const Shape shape = item.node().shape;
    return shape == Shape::Form || shape == Shape::Table || shape == Shape::Group || shape == Shape::Column;
}

bool isField(const Item& item) {
    return item.node().shape == Shape::Edit || item.node().shape == Shape::Combo;
}

using Labels = std::vector<Box*>;

// The labels of the forms that stand one above another, apart by how many groups they are indented.
void collectLabels(const Item& item, Box& box, std::size_t depth, std::vector<Labels>& byDepth) {
    const Node& node = item.node();
    if (node.shape == Shape::Form) {
        byDepth.resize(std::max(byDepth.size(), depth + 1));
        for (Box& line : box.children) byDepth[depth].push_back(&line.children.front());
    } else if (node.shape == Shape::Group || node.shape == Shape::Column) {
        const Items& items = node.children.front();
        for (std::size_t i = 0; i < items.size(); ++i) {
            collectLabels(items[i], box.children[i], depth + (node.shape == Shape::Group), byDepth);
        }
    }
}

void alignForms(const Items& items, std::vector<Box>& boxes) {
    std::vector<Labels> byDepth;
    for (std::size_t i = 0; i < items.size(); ++i) collectLabels(items[i], boxes[i], 0, byDepth);
    for (const Labels& labels : byDepth) {
        int widest = 0;
        for (const Box* label : labels) widest = std::max(widest, label->least.cx);
        for (Box* label : labels) label->least.cx = widest;
    }
}

// Turns items into boxes, collecting their controls on the way.
class Expander {
public:
    explicit Expander(Plan& plan) : plan_(plan) {}

    Box dialog(const Description& description) {
        Box whole = column(description.body, kSectionGap);
        if (!description.leftButtons.empty() || !description.buttons.empty()) {
            Items bottom = description.leftButtons;
            bottom.insert(bottom.end(), {gap(), spring()});
            bottom.insert(bottom.end(), description.buttons.begin(), description.buttons.end());
            whole.children.push_back(row(bottom));
            whole.children.back().padding.top = kAboveButtons;
        }
        whole.padding = kDialogMargins;
        whole.least.cx = std::max(kLeastDialogWidth, textWidth(description.title) + kTitleRoom);
        return whole;
    }

private:
    Box expand(const Item& item) {
        const Node& node = item.node();
        switch (node.shape) {
            case Shape::Row: return row(node.children.front());
            case Shape::Column: return column(node.children.front(), gapBetween(node.children.front()));
            case Shape::Form: return form(node.children);
            case Shape::Table: return table(node.children);
            case Shape::Group: return group(node);
            case Shape::Overlay: return arranged(Type::Overlay, {}, expandAll(node.children.front()));
            case Shape::PictureBar: return pictureBar(node.children.front());
            case Shape::Spring: return {.type = Type::Spring};
            case Shape::Gap: return {.least = kExtraGap};
            case Shape::Storage: return {.least = kItemGap};
            case Shape::ListView:
            case Shape::Grid: return withFooter(node);
            default: return node.popupType != 0 ? withLookup(node) : leaf(node);
        }
    }

    std::vector<Box> expandAll(const Items& items) {
        std::vector<Box> boxes;
        for (const Item& item : items) boxes.push_back(expand(item));
        return boxes;
    }

    static SIZE gapBetween(const Items& items) {
        return std::any_of(items.begin(), items.end(), isSection) ? kSectionGap : kItemGap;
    }

    int addControl(Node node) {
        if (node.id == 0) node.id = nextId_++;
        plan_.controls.push_back({std::move(node)});
        return static_cast<int>(plan_.controls.size()) - 1;
    }

    int idOf(const Box& box) const { return plan_.controls[box.control].node.id; }

    Box leaf(const Node& node) {
        return {.control = addControl(node),
                .least = sizeOf(node),
                .growsAcross = node.growsAcross,
                .growsDown = node.growsDown,
                .give = giveOf(node)};
    }

    // A label between two fields stands nearer to the one that it names.
    Box row(const Items& items) {
        std::vector<Box> boxes = expandAll(items);
        for (std::size_t i = 1; i + 1 < items.size(); ++i) {
            if (!isField(items[i - 1]) || items[i].node().shape != Shape::Label || !isField(items[i + 1])) continue;
            boxes[i] = {.type = Type::Overlay, .padding = {.left = kSectionGap.cx}, .children = {boxes[i]}};
        }
        return arranged(Type::Row, gapBetween(items), std::move(boxes));
    }

    Box column(const Items& items, SIZE gap) {
        std::vector<Box> boxes = expandAll(items);
        alignForms(items, boxes);
        return arranged(Type::Column, gap, std::move(boxes));
    }

    Box form(const std::vector<Items>& lines) {
        Box form = arranged(Type::Table, {kLabelGap, kItemGap.cy}, {});
        for (const Items& line : lines) {
            if (line.empty()) continue;
            Box label = expand(line.front());
            Box rest = row(Items(line.begin() + 1, line.end()));
            form.children.push_back(arranged(Type::Row, {}, {std::move(label), std::move(rest)}));
        }
        return form;
    }

    Box table(const std::vector<Items>& lines) {
        Box table = arranged(Type::Table, {kLabelGap, kItemGap.cy}, {});
        for (const Items& line : lines) table.children.push_back(arranged(Type::Row, {}, expandAll(line)));
        alignHeadings(table);
        return table;
    }

    // A right-aligned or centred label spans its table column, and so stands over the figures below it.
    void alignHeadings(Box& table) const {
        measure(table);
        for (Box& line : table.children) {
            for (std::size_t i = 0; i < line.children.size(); ++i) {
                Box& cell = line.children[i];
                if (cell.type != Type::Leaf || cell.control == Box::kNoControl) continue;
                if (plan_.controls[cell.control].node.shape != Shape::Label) continue;
                for (const Box& other : table.children) {
                    if (i < other.children.size()) cell.least.cx = std::max(cell.least.cx, other.children[i].least.cx);
                }
            }
        }
    }

    Box group(const Node& node) {
        Box group{.type = Type::Overlay, .control = addControl(node), .growsAcross = node.growsAcross};
        group.least.cx = textWidth(node.text) + 2 * kSectionGap.cx;
        group.padding = kGroupMargins;
        if (node.text.empty()) group.padding.top = group.padding.bottom;
        group.children = expandAll(node.children.front());
        return group;
    }

    Box pictureBar(const Items& buttons) {
        Box bar = arranged(Type::Row, {kAttachedGap, 0}, expandAll(buttons));
        int widest = 0;
        for (const Box& button : bar.children) widest = std::max(widest, button.least.cx);
        for (Box& button : bar.children) {
            if (button.control != Box::kNoControl) button.least.cx = widest;
        }
        return bar;
    }

    Box lookupButton(const Node& field, std::string_view text, LookupEntry lookup) {
        Node node = button(field.lookupButton, text).card("Opens a list to choose from. F4 does the same.").node();
        node.type.set(FieldType::kHidden, field.hidden());
        node.type.set(FieldType::kDisplayOnly, field.displayOnly());
        Box box = leaf(node);
        lookup.buttonId = idOf(box);
        plan_.lookups.push_back(lookup);
        return box;
    }

    Box withLookup(const Node& node) {
        Box field = leaf(node);
        Box button = lookupButton(node, "...", {.fieldId = node.id});
        button.least = kLookupButtonSize;
        return arranged(Type::Row, {kAttachedGap, 0}, {field, button});
    }

    // The totals find their columns when the dialog runs; here they only claim their room.
    Box withFooter(const Node& node) {
        const Box list = leaf(node);
        Box footer = arranged(Type::Row, kItemGap, {});
        footer.padding.top = kItemGap.cy;
        for (const Column& column : node.columns) {
            const Node& field = column.field.node();
            if (field.popupType == 0) continue;
            const LookupEntry lookup{.fieldId = node.id, .columnId = field.id};
            footer.children.push_back(lookupButton(field, "Find " + column.heading + "...", lookup));
        }
        footer.children.push_back({.type = Type::Spring});
        for (const Column& column : node.columns) {
            const std::optional<Item>& total = column.field.node().total;
            if (total) footer.children.push_back(leaf(total->width(1).node()));
        }
        return footer.children.size() == 1 ? list : arranged(Type::Column, {}, {list, footer});
    }

    Plan& plan_;
    int nextId_ = kFirstMadeUpId;
};

std::vector<RECT> placesAt(const Box& whole, SIZE growth, std::size_t count) {
    std::vector<RECT> places(count);
    place(whole, {0, 0, whole.least.cx + growth.cx, whole.least.cy + growth.cy}, kButtonHeight, places);
    return places;
}

// The code that comes nearest to moving a control as the boxes moved it.
ResizeCode resizeCodeFor(const RECT& designed, const RECT& grown, SIZE growth) {
    const auto error = [&](ResizeCode code) {
        const RECT moved = resized(designed, code, {}, growth);
        return std::abs(moved.left - grown.left) + std::abs(moved.top - grown.top) +
               std::abs(moved.right - grown.right) + std::abs(moved.bottom - grown.bottom);
    };
    ResizeCode best = ResizeCode::Fixed;
    for (int i = 1; i < kResizeCodeCount; ++i) {
        if (error(static_cast<ResizeCode>(i)) < error(best)) best = static_cast<ResizeCode>(i);
    }
    return best;
}

}  // namespace

Plan plan(const Description& description) {
    Plan plan;
    Box whole = Expander(plan).dialog(description);
    measure(whole);
    plan.size = whole.least;

    const bool sizable = description.kind == Kind::Mdi || description.kind == Kind::Modeless;
    const SIZE growth{sizable && whole.growsAcross ? kTrialGrowth : 0, sizable && whole.growsDown ? kTrialGrowth : 0};
    const std::vector<RECT> designed = placesAt(whole, {}, plan.controls.size());
    const std::vector<RECT> grown = placesAt(whole, growth, plan.controls.size());
    for (std::size_t i = 0; i < plan.controls.size(); ++i) {
        plan.controls[i].place = designed[i];
        plan.controls[i].resize = resizeCodeFor(designed[i], grown[i], growth);
    }
    return plan;
}

}  // namespace dentry::builder
