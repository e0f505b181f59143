#include "dentry/core/state.h"

#include <algorithm>

#include "dentry/services.h"

using namespace platform;

namespace dentry {

namespace {

constexpr std::size_t kClientBufferLength = 50;

LibraryState theLibrary;

}  // namespace

const int& ITEXTHEIGHT = theLibrary.textHeight;
const int& NHEIGHT = theLibrary.fieldHeight;
const int& NDISPLACEX = theLibrary.fieldMargins.cx;
const int& NDISPLACEY = theLibrary.fieldMargins.cy;
const HFONT& HFIELDFONT = theLibrary.fieldFont;
const HFONT& HFIELDBOLDFONT = theLibrary.fieldBoldFont;
const HFONT& HBUTTONFONT = theLibrary.buttonFont;
const HFONT& HCHILDFONT = theLibrary.childFont;
const HFONT& HSCRIPTFONT = theLibrary.scriptFont;
const HFONT& HROMANFONT = theLibrary.romanFont;
const HFONT& HSMALLROMANFONT = theLibrary.smallRomanFont;

LibraryState& library() {
    return theLibrary;
}

ControlEntry* DialogSlot::control(int id) {
    const auto found = std::find_if(controls.begin(), controls.end(), [&](const auto& row) { return row.id == id; });
    return found == controls.end() ? nullptr : &*found;
}

bool DialogSlot::growsVertically() const {
    return std::any_of(controls.begin(), controls.end(),
                       [](const ControlEntry& row) { return dentry::growsVertically(row.resize); });
}

bool DialogSlot::growsHorizontally() const {
    return std::any_of(controls.begin(), controls.end(),
                       [](const ControlEntry& row) { return dentry::growsHorizontally(row.resize); });
}

void DEntryState::setEditText(std::string_view text) {
    if (editTextBuffer) *editTextBuffer = text.substr(0, kClientBufferLength);
}

std::vector<std::shared_ptr<DialogSlot>> DEntryState::openDialogs() const {
    std::vector<std::shared_ptr<DialogSlot>> open;
    for (const auto& slot : slots) {
        if (slot && slot->window != kReservedWindow) open.push_back(slot);
    }
    return open;
}

DEntryState* stateOf(HWND window) {
    if (const DialogSlot* slot = slotOf(window)) return slot->state.get();
    for (; window; window = GetParent(window)) {
        if (const LPARAM state = GetProp(window, kStateProperty)) return fromParam<DEntryState>(state);
    }
    return nullptr;
}

DialogSlot* slotOf(HWND dialog) {
    if (dialog == kReservedWindow) return theLibrary.opening;
    const auto found = theLibrary.slotsByWindow.find(dialog);
    return found == theLibrary.slotsByWindow.end() ? nullptr : found->second.lock().get();
}

DialogSlot* requireSlot(HWND dialog) {
    DialogSlot* slot = slotOf(dialog);
    if (!slot) JUX();
    return slot;
}

}  // namespace dentry
