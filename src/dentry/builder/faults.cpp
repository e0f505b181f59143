/*
 * Looks for mistakes in a dialog's description and in the plan made from it, and answers with one
 * line of text for each, or with an empty list. faultsOf() goes through the dialog number, the
 * kept storage and then the planned controls, without stopping at the first fault, so that one run
 * reports them all.
 */
#include <algorithm>
#include <set>

#include "dentry/builder/plan.h"
#include "dentry/dialogs.h"
#include "dentry/widgets/pictures.h"

using namespace platform;

namespace dentry::builder {

namespace {

using Faults = std::vector<std::string>;

constexpr int kUnusableDialog = 1;

void note(Faults& faults, int id, std::string_view fault) {
    faults.push_back(std::to_string(id) + ' ' + std::string(fault));
}

bool handles(const Description& description, UINT message) {
    return std::any_of(description.messages.begin(), description.messages.end(),
                       [&](const Binding& binding) { return binding.key == static_cast<int>(message); });
}

// A popup type of 0 means no look-up. Others must lie from kNoPopup + 1 to kNoPopup + kFiveBits;
// kNoPopup itself comes to 0 here and is refused.
void checkLookup(const Node& field, Faults& faults) {
    const int stored = field.popupType - FieldType::kNoPopup;
    if (field.popupType != 0 && (stored < 1 || stored > FieldType::kFiveBits)) {
        note(faults, field.id, "has a look-up that is no popup type");
    }
}

// The set is new for each control, so column ids need only differ within one list or grid, and may
// equal the id of a control.
void checkColumns(const Node& node, Faults& faults) {
    std::set<int> ids;
    for (const Column& column : node.columns) {
        const Node& field = column.field.node();
        if (field.id == 0 || !ids.insert(field.id).second) note(faults, field.id, "is not a column id of its own");
        checkLookup(field, faults);
    }
    if (node.shape != Shape::Grid) return;

    const Node* first = node.columns.empty() ? nullptr : &node.columns.front().field.node();
    if (!first || first->hidden() || first->kind() == FieldKind::Amount || first->kind() == FieldKind::SignedAmount) {
        note(faults, node.id, "must begin with a shown column that every line fills");
    }
}

}  // namespace

std::vector<std::string> faultsOf(const Description& description, const Plan& plan) {
    Faults faults;
    if (description.number < 0 || description.number >= kDialogCount || description.number == kUnusableDialog) {
        note(faults, description.number, "is no dialog number");
    }

    // Storage and controls share one set of ids, so a kept item may not have the id of a control
    // either.
    std::set<int> ids;
    const auto claim = [&](int id) {
        if (!ids.insert(id).second) note(faults, id, "is the id of two controls");
    };
    for (const Item& stored : description.storage) {
        claim(stored.node().id);
        if (stored.node().shape != Shape::Storage) note(faults, stored.node().id, "is a control, and cannot be kept");
    }
    for (const PlannedControl& control : plan.controls) {
        const Node& node = control.node;
        claim(node.id);
        checkLookup(node, faults);
        checkColumns(node, faults);
        // Only bindings by message count here, those made with on() or handlers(); one made with
        // onCommand() is kept in another list.
        const bool painted = handles(description, kPaintSketchPad) && handles(description, kLayOut);
        if (node.windowClass == kSketchPadClass && !painted) note(faults, node.id, "needs kPaintSketchPad and kLayOut");
    }
    return faults;
}

}  // namespace dentry::builder
