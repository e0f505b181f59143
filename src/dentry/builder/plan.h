// A description worked out: every control with its id, its place and the way it follows the dialog's size.
#pragma once

#include "dentry/builder/dialog.h"
#include "dentry/builder/node.h"
#include "dentry/core/tables.h"

namespace dentry::builder {

struct PlannedControl {
    Node node;  // with an id
    platform::RECT place;
    ResizeCode resize = ResizeCode::Fixed;
};

struct Plan {
    platform::SIZE size;                   // in dialog units, as the places are
    std::vector<PlannedControl> controls;  // in tab order
    std::vector<LookupEntry> lookups;
};

Plan plan(const Description& description);

// What is wrong with a description, in words for its author.
std::vector<std::string> faultsOf(const Description& description, const Plan& plan);

}  // namespace dentry::builder
