#include "dentry/builder/node.h"
#include "dentry/list/list_view.h"
#include "dentry/widgets/bitmap_button.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static.h"

namespace dentry::builder {

using namespace platform;

namespace {

template <class T>
Item with(const Item& item, T Node::*member, std::type_identity_t<T> value) {
    Node node = item.node();
    node.*member = std::move(value);
    return Item(std::move(node));
}

Item flagged(const Item& item, std::uint16_t flag, bool on = true) {
    FieldType type = item.node().type;
    type.set(flag, on);
    return with(item, &Node::type, type);
}

bool isList(const Item& item) {
    return item.node().shape == Shape::ListView;
}

bool isEdit(const Item& item) {
    return item.node().shape == Shape::Edit;
}

}  // namespace

Item::Item(const char* text) : Item(label(text)) {}
Item::Item(const std::string& text) : Item(label(text)) {}
Item::Item(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Item Item::card(std::string_view hint) const {
    return with(*this, &Node::card, std::string(hint));
}
Item Item::width(int characters) const {
    return with(*this, &Node::width, characters);
}
Item Item::lines(int count) const {
    return with(*this, &Node::lines, count);
}
Item Item::grows() const {
    return with(*this, &Node::growsAcross, true);
}
Item Item::fixed() const {
    return with(*this, &Node::growsDown, false);
}
Item Item::hidden() const {
    return flagged(*this, FieldType::kHidden);
}
Item Item::readOnly() const {
    return flagged(*this, FieldType::kDisplayOnly);
}
Item Item::right() const {
    return style(isEdit(*this) ? ES_RIGHT : SS_RIGHT);
}
Item Item::centred() const {
    return style(isEdit(*this) ? ES_CENTER : SS_CENTER);
}
Item Item::style(unsigned bits) const {
    return with(*this, &Node::style, node_->style | bits);
}

Item Item::bound(Number field) const {
    return with(flagged(*this, FieldType::kOwnStorage, false), &Node::field, field.value);
}
Item Item::check(Number function) const {
    return with(*this, &Node::check, function.value);
}
Item Item::onChange(Number function) const {
    return with(*this, &Node::change, function.value);
}
Item Item::unchecked() const {
    return flagged(*this, FieldType::kUnchecked);
}
Item Item::limit(int characters) const {
    return with(*this, &Node::limit, characters);
}
Item Item::password() const {
    return style(ES_PASSWORD);
}
Item Item::upperCase() const {
    return style(ES_UPPERCASE);
}
Item Item::lookup(Number popupType, Number buttonId) const {
    return with(with(*this, &Node::popupType, popupType.value), &Node::lookupButton, buttonId.value);
}

Item Item::sixteenBit() const {
    return with(*this, &Node::length, sizeof(std::int16_t));
}
Item Item::kept() const {
    FieldType type = node_->type;
    type.set(FieldType::kFiveBits, false);
    type.set(static_cast<std::uint16_t>(FieldKind::KeptChoice));
    return with(*this, &Node::type, type);
}

Item Item::isDefault() const {
    return style(BS_DEFPUSHBUTTON);
}
Item Item::withPicture(std::string_view name) const {
    Node node = *node_;
    node.shape = Shape::PictureButton;
    node.picture = name;
    node.style = (node.style & ~BS_TYPEMASK) | kButtonWide | kButtonRounded;
    return Item(std::move(node));
}
Item Item::toggle() const {
    return style(kButtonToggle);
}

Item Item::single() const {
    return isList(*this) ? style(kListSingleSelect) : *this;
}
Item Item::multiple() const {
    return isList(*this) ? *this : style(LBS_MULTIPLESEL);
}
Item Item::sorted() const {
    return style(isList(*this) ? kListSorted : LBS_SORT);
}
Item Item::resortable() const {
    return style(kListSorted | kListUserSort);
}
Item Item::noInitialSort() const {
    return style(kListNoInitialSort);
}
Item Item::descending() const {
    return style(kListDescending);
}
Item Item::ownerDrawn() const {
    return style(LBS_OWNERDRAWFIXED);
}

Item Item::upTo(int characters) const {
    return with(*this, &Node::maximumWidth, characters);
}
Item Item::total(const Item& field) const {
    return with(*this, &Node::total, field.readOnly());
}
Item Item::sortKey() const {
    return with(*this, &Node::sortKey, true);
}
Item Item::thenBy(Number columnId) const {
    return with(*this, &Node::thenBy, columnId.value);
}
Item Item::optional() const {
    return with(*this, &Node::optional, true);
}

}  // namespace dentry::builder
