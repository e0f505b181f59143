// How every dialog looks: its spacing, and the size, class and style of each sort of control. In dialog units.
#pragma once

#include "dentry/builder/node.h"
#include "platform/window/dialog_template.h"

namespace dentry::builder {

using platform::RECT;
using platform::SIZE;

constexpr RECT kDialogMargins{8, 6, 8, 6};
constexpr RECT kGroupMargins{6, 14, 6, 5};
constexpr SIZE kItemGap{4, 3};
constexpr SIZE kSectionGap{8, 5};  // between arrangements
constexpr SIZE kExtraGap{5, 3};    // at the end of a row, it leaves as much room as a list's scroll bar takes
constexpr int kLabelGap = 6;
constexpr int kAttachedGap = 1;   // between a field and its look-up button, or the buttons of a bar
constexpr int kAboveButtons = 2;  // besides the gap between sections
constexpr int kFieldHeight = 12;
constexpr int kButtonHeight = 14;
constexpr SIZE kLookupButtonSize{14, kFieldHeight};

// The least size of a control.
SIZE sizeOf(const Node& node);
// How much wider it may be made, to end level with its neighbours. Only wide fields give.
int giveOf(const Node& node);
// The room that a text takes on one line.
int textWidth(std::string_view text);
// A control's entry in the template, without its id and place.
platform::DialogItem templateItem(const Node& node);

// The widths of a list's or grid's column, in characters.
int designWidth(const Column& column);
int maximumWidth(const Column& column);

bool isRadio(const Node& node);

}  // namespace dentry::builder
