/*
 * Collects what is said about a dialog into one Description, through calls that each answer with
 * the same object so that they can be chained. Nothing is checked or built here; the order of the
 * calls matters only where they add to a list.
 */
#include "dentry/builder/dialog.h"

#include "platform/window/messages.h"

using namespace platform;

namespace dentry::builder {

// Until name() replaces it, the template name comes from the number: dialog 12 is "dialog12".
Dialog::Dialog(Number number, std::string_view title, Kind kind)
    : description_{.number = number.value,
                   .title = std::string(title),
                   .kind = kind,
                   .name = "dialog" + std::to_string(number.value)} {}

Dialog& Dialog::name(std::string_view templateName) {
    description_.name = templateName;
    return *this;
}

Dialog& Dialog::type(Number popupType) {
    description_.type = popupType.value;
    return *this;
}

Dialog& Dialog::icon(std::string_view picture) {
    description_.icon = picture;
    return *this;
}

Dialog& Dialog::card(std::string_view hint) {
    description_.card = hint;
    return *this;
}

Dialog& Dialog::handlers(Number init, Number command) {
    if (init.value != 0) on(WM_INITDIALOG, init);
    if (command.value != 0) on(WM_COMMAND, command);
    return *this;
}

// Bindings pile up: a second one for the same message is added after the first and does not
// replace it.
Dialog& Dialog::on(Number message, Number function) {
    description_.messages.push_back({message.value, function.value});
    return *this;
}

Dialog& Dialog::onCommand(Number id, Number function) {
    description_.commands.push_back({id.value, function.value});
    return *this;
}

Dialog& Dialog::keeps(Items storage) {
    description_.storage.insert(description_.storage.end(), storage.begin(), storage.end());
    return *this;
}

Dialog& Dialog::add(Item item) {
    description_.body.push_back(std::move(item));
    return *this;
}

// The qualifier is needed, since a bare row would find this member and not the function that makes
// the item.
Dialog& Dialog::row(Items items) {
    return add(builder::row(std::move(items)));
}

Dialog& Dialog::form(std::vector<Items> lines) {
    return add(builder::form(std::move(lines)));
}

Dialog& Dialog::buttons(Items right) {
    return buttons({}, std::move(right));
}

// Unlike add(), this replaces both sets, so the form with one argument also empties the left.
Dialog& Dialog::buttons(Items left, Items right) {
    description_.leftButtons = std::move(left);
    description_.buttons = std::move(right);
    return *this;
}

}  // namespace dentry::builder
