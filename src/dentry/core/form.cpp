#include "dentry/form.h"

#include <cmath>

#include "dentry/core/internals.h"
#include "dentry/fields.h"
#include "dentry/services.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"

using namespace platform;

namespace dentry {

namespace {

// A field that has storage, or null.
const ControlEntry* storedField(HWND dialog, int id) {
    const ControlEntry* field = requireField(dialog, id, "GetDlgPtr");
    return field && field->data ? field : nullptr;
}

// A control, and the look-up buttons that serve it.
std::vector<int> withLookupButtons(HWND dialog, int id) {
    std::vector<int> ids{id};
    if (const DialogSlot* slot = slotOf(dialog)) {
        for (const LookupEntry& lookup : slot->lookups) {
            if (lookup.fieldId == id) ids.push_back(lookup.buttonId);
        }
    }
    return ids;
}

void showIfPresent(HWND dialog, int id) {
    if (HASPTR(dialog, id)) SHOWFIELDENTRY(dialog, id);
}

}  // namespace

int Form::dialogNumber() const {
    return GETDLGENTRY(window_);
}

int Form::type() const {
    return GETDLGTYPE(window_);
}

Form Form::owner() const {
    return DEGETPARENT(window_);
}

bool Form::has(int id) const {
    return HASPTR(window_, id) || control(id);
}

HWND Form::control(int id) const {
    return GetDlgItem(window_, id);
}

double Form::amount(int id) const {
    const ControlEntry* field = storedField(window_, id);
    return field ? loadNumber(field->data, storageOf(field->format())) : 0;
}

int Form::number(int id) const {
    return static_cast<int>(std::lround(amount(id)));
}

bool Form::checked(int id) const {
    return amount(id) != 0;
}

std::string Form::text(int id) const {
    const ControlEntry* field = storedField(window_, id);
    return field ? loadText(field->data, field->format()) : std::string();
}

std::string Form::padded(int id) const {
    const ControlEntry* field = storedField(window_, id);
    if (!field || storageOf(field->format()) != Storage::Text) return {};
    std::string text = loadText(field->data, field->format());
    text.resize(storageSize(field->format()) - 1, ' ');
    return text;
}

void Form::set(int id, double value) const {
    store(id, value);
    showIfPresent(window_, id);
}

void Form::set(int id, int value) const {
    set(id, static_cast<double>(value));
}

void Form::set(int id, std::string_view value) const {
    store(id, value);
    showIfPresent(window_, id);
}

void Form::store(int id, double value) const {
    if (const ControlEntry* field = storedField(window_, id))
        storeNumber(field->data, storageOf(field->format()), value);
}

void Form::store(int id, int value) const {
    store(id, static_cast<double>(value));
}

void Form::store(int id, std::string_view value) const {
    if (const ControlEntry* field = storedField(window_, id)) parseField(field->data, field->format(), value);
}

void Form::choose(int id, std::initializer_list<int> among) const {
    for (const int each : among) set(each, each == id);
}

void Form::focus(int id) const {
    focusAndSelect(control(id));
}

void Form::enable(int id, bool enabled) const {
    for (const int each : withLookupButtons(window_, id)) {
        ENABLECONTROL(window_, each, enabled);
        EnableWindow(control(each), enabled);
    }
}

void Form::show(int id, bool visible) const {
    for (const int each : withLookupButtons(window_, id)) ShowWindow(control(each), visible ? SW_SHOWNA : SW_HIDE);
}

void Form::setCaption(int id, std::string_view caption) const {
    SetDlgItemText(window_, id, caption);
}

void Form::setTitle(std::string_view title) const {
    SetWindowText(window_, title);
}

void Form::addChoice(int id, std::string_view choice) const {
    if (isOfClass(control(id), "ComboBox")) {
        ComboBox{control(id)}.add(choice);
    } else {
        ListBox{control(id)}.add(choice);
    }
}

LRESULT Form::send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendDlgItemMessage(window_, id, message, wParam, lParam);
}

void Form::command(int id, LPARAM lParam) const {
    SendMessage(window_, WM_COMMAND, id, lParam);
}

void Form::postCommand(int id, LPARAM lParam) const {
    PostMessage(window_, WM_COMMAND, id, lParam);
}

void Form::accept() const {
    ENDENTRY(window_, IDOK);
}

void Form::cancel() const {
    ENDENTRY(window_, IDCANCEL);
}

void* Form::storage(int id, std::size_t size) const {
    const ControlEntry* field = storedField(window_, id);
    const bool tooSmall = field && !field->ownStorage.empty() && field->ownStorage.size() < size;
    if (tooSmall) JUX();
    return field && !tooSmall ? field->data : SZMEMORYPOOL();
}

void* Form::stateObject(const std::type_info& type, void* (*make)(), void (*destroy)(void*)) const {
    static decltype(DialogSlot::objects) homeless;  // for a window that is no dialog
    DialogSlot* slot = requireSlot(window_);
    std::shared_ptr<void>& object = (slot ? slot->objects : homeless)[type];
    if (!object) object.reset(make(), destroy);
    return object.get();
}

}  // namespace dentry
