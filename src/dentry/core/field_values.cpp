#include <algorithm>
#include <cstring>

#include "dentry/core/internals.h"
#include "dentry/fields.h"
#include "dentry/grid/grid.h"
#include "dentry/list/list_view.h"
#include "dentry/services.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {

namespace {

constexpr int kLongestText = 512;
constexpr int kUsualDecimals = 2;
constexpr int kAmountWidth = 11;
constexpr int kBalanceWidth = 14;
constexpr std::size_t kPoolSize = 8192;

bool isEdit(const ControlEntry& field) {
    return controlOf(field.kind()) == FieldControl::Edit;
}

bool allocate(ControlEntry& field) {
    const FieldFormat format = field.format();
    const bool oddText = storageOf(format) == Storage::Text && (field.width < 1 || field.width > kLongestText);
    if (oddText || storageSize(format) == 0) JUX();
    if (storageSize(format) == 0) return false;

    field.ownStorage.resize(storageSize(format));
    field.data = field.ownStorage.data();
    storeText(field.data, format, "");
    return true;
}

void showInEdit(HWND edit, const ControlEntry& field) {
    const bool focused = GetFocus() == edit;
    const LRESULT selection = SendMessage(edit, EM_GETSEL);
    SetWindowText(edit, formatField(field.data, field.format(), focused));
    if (focused && storageOf(field.format()) != Storage::Text) SendMessage(edit, EM_SETSEL, 0, selection);
}

void empty(const DialogSlot& slot, const ControlEntry& field) {
    const HWND control = GetDlgItem(slot.window, field.id);
    if (field.kind() == FieldKind::ListView) return LISTVIEWRESET(control);
    if (field.kind() == FieldKind::Grid) return FEFRESET(control);
    if (!field.data) return;

    const FieldFormat format = field.format();
    switch (storageOf(format)) {
        case Storage::Text: *static_cast<char*>(field.data) = '\0'; break;
        case Storage::Bytes: std::memset(field.data, 0, std::min<int>(field.width, sizeof(WORD))); break;
        default: storeNumber(field.data, storageOf(format), 0);
    }
    if (field.kind() == FieldKind::CheckMark) SendMessage(control, BM_SETCHECK, false);
}

void resetControls(HWND dialog, bool alsoWithoutControl) {
    const DialogSlot* slot = requireSlot(dialog);
    if (!slot) return;
    for (const ControlEntry& field : slot->controls) {
        const FieldKind kind = field.kind();
        if (kind == FieldKind::Date || kind == FieldKind::KeptChoice || kind == FieldKind::Caption) continue;
        if (alsoWithoutControl || controlOf(kind) != FieldControl::None) empty(*slot, field);
    }
}

// Every control that the user can change counts: a choice or a check mark as much as a typed text.
bool isModified(const DialogSlot& slot, const ControlEntry& field) {
    if (field.kind() == FieldKind::Grid) return isGridModified(GetDlgItem(slot.window, field.id));
    return field.changedByUser || (isEdit(field) && SendDlgItemMessage(slot.window, field.id, EM_GETMODIFY));
}

bool staysWithEdits(HWND dialog, bool ask, std::string_view question) {
    const DialogSlot* slot = requireSlot(dialog);
    const auto modified = [&](const ControlEntry& field) { return isModified(*slot, field); };
    if (!slot || std::none_of(slot->controls.begin(), slot->controls.end(), modified)) return false;
    return !ask ||
           DENTRYMESSAGEBOX(dialog, question, "Warning", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, dialog) != IDYES;
}

ControlEntry* findField(HWND dialog, int id) {
    DialogSlot* slot = slotOf(dialog);
    return slot ? slot->control(id) : nullptr;
}

}  // namespace

KeptModifyFlag::KeptModifyFlag(HWND edit) : edit_(edit), modified_(SendMessage(edit, EM_GETMODIFY)) {}

KeptModifyFlag::~KeptModifyFlag() {
    SendMessage(edit_, EM_SETMODIFY, modified_);
}

bool AllocFieldStorage(DialogSlot& slot) {
    const MakeRecPtrProc makeRecPtr = slot.state->makeRecPtr;
    for (ControlEntry& field : slot.controls) {
        if (field.type.has(FieldType::kOwnStorage)) {
            if (!allocate(field)) return false;
        } else if (field.kind() != FieldKind::None && field.fieldNumber != 0 && makeRecPtr) {
            DialogSlot* const outer = std::exchange(library().opening, &slot);
            field.data = makeRecPtr(kReservedWindow, field.fieldNumber);
            library().opening = outer;
        }
    }
    return true;
}

void PrepareFieldControls(DialogSlot& slot) {
    for (ControlEntry& field : slot.controls) {
        if (controlOf(field.kind()) == FieldControl::None) continue;
        field.type.set(FieldType::kArmed, false);
        if (storageOf(field.format()) == Storage::Double) {
            field.decimals = kUsualDecimals;
            if (field.width == 0) field.width = field.kind() == FieldKind::Balance ? kBalanceWidth : kAmountWidth;
        }

        const HWND control = GetDlgItem(slot.window, field.id);
        if (field.type.has(FieldType::kHidden)) ShowWindow(control, SW_HIDE);
        if (field.type.has(FieldType::kDisplayOnly)) EnableWindow(control, false);
        if (field.kind() == FieldKind::Heading) SendMessage(control, WM_SETFONT, toParam(HBUTTONFONT));
        if (isEdit(field)) {
            SendMessage(control, EM_LIMITTEXT, inputLimit(field.format()));
            SendMessage(control, WM_SETFONT, toParam(HFIELDFONT));
        }
    }
}

// An edit field answers with EN_CHANGE, whose reading back pads the stored text and rounds the stored amount.
void ShowFieldValue(const DialogSlot& slot, const ControlEntry& field) {
    if (!field.data || controlOf(field.kind()) == FieldControl::None) return;

    const HWND control = GetDlgItem(slot.window, field.id);
    const auto number = [&] { return static_cast<int>(loadNumber(field.data, storageOf(field.format()))); };
    if (isEdit(field)) {
        showInEdit(control, field);
    } else if (controlOf(field.kind()) == FieldControl::ComboBox) {
        ComboBox{control}.setCurrent(number());
    } else if (field.kind() == FieldKind::CheckMark) {
        SendMessage(control, BM_SETCHECK, number() != 0);
    } else if (field.kind() == FieldKind::Caption) {
        SetWindowText(control, loadText(field.data, field.format()));
    }
}

void ReadFieldValue(const DialogSlot& slot, const ControlEntry& field) {
    const HWND control = field.data ? GetDlgItem(slot.window, field.id) : HWND{};
    if (!control) return;

    if (isEdit(field)) {
        // A money field's text that is not a number stands for none, rather than for the digits it begins with.
        const std::string text = GetWindowText(control);
        const bool unreadable = isMoneyKind(field.kind()) && !readsAsNumber(field.kind(), text);
        parseField(field.data, field.format(), unreadable ? "" : text);
    } else if (controlOf(field.kind()) == FieldControl::ComboBox) {
        storeNumber(field.data, storageOf(field.format()), ComboBox{control}.current());
    } else if (field.kind() == FieldKind::CheckMark) {
        storeNumber(field.data, Storage::Byte, SendMessage(control, BM_GETCHECK));
    }
}

ControlEntry* requireField(HWND dialog, int id, std::string_view caller) {
    DialogSlot* slot = requireSlot(dialog);
    ControlEntry* field = slot ? slot->control(id) : nullptr;
    if (slot && !field) {
        DEntryErrorBox(std::string(caller) + " - id=" + std::to_string(id) + ", hDlg=" + std::to_string(dialog.index) +
                       ", lpDE->dlg[" + std::to_string(slot->number) + "].name = " + slot->name);
    }
    return field;
}

void SHOWDIALOG(HWND dialog) {
    if (const DialogSlot* slot = requireSlot(dialog)) {
        for (const ControlEntry& field : slot->controls) ShowFieldValue(*slot, field);
    }
}

void SHOWFIELDENTRY(HWND dialog, int id) {
    if (const ControlEntry* field = requireField(dialog, id, "ShowFieldEntry")) ShowFieldValue(*slotOf(dialog), *field);
}

void SAVEDIALOG(HWND dialog) {
    if (const DialogSlot* slot = requireSlot(dialog)) {
        for (const ControlEntry& field : slot->controls) ReadFieldValue(*slot, field);
    }
}

void* GETDLGPTR(HWND dialog, int id) {
    const ControlEntry* field = requireField(dialog, id, "GetDlgPtr");
    return field && field->data ? field->data : SZMEMORYPOOL();
}

bool HASPTR(HWND dialog, int id) {
    return findField(dialog, id) != nullptr;
}

void* SZMEMORYPOOL() {
    alignas(double) static std::array<std::byte, kPoolSize> pool;
    pool.fill({});
    return pool.data();
}

int GETDENTRYINFO(HWND dialog, int id, FieldInfo attribute) {
    const ControlEntry* field = findField(dialog, id);
    if (!field) return -1;
    switch (attribute) {
        case FieldInfo::Kind: return static_cast<int>(field->kind());
        case FieldInfo::DisplayOnly: return field->type.has(FieldType::kDisplayOnly);
        case FieldInfo::PopupType: return field->type.popupType();
        case FieldInfo::OwnStorage: return field->type.has(FieldType::kOwnStorage);
        case FieldInfo::Marked: return field->type.has(FieldType::kMarked);
        case FieldInfo::Hidden: return field->type.has(FieldType::kHidden);
        case FieldInfo::Armed: return field->type.has(FieldType::kArmed);
        case FieldInfo::TypeWord: return field->type.word;
        case FieldInfo::Unchecked: return field->type.has(FieldType::kUnchecked);
        case FieldInfo::Decimals: return field->decimals;
    }
    return -1;
}

void RESETCTRLS(HWND dialog) {
    resetControls(dialog, false);
}

void RESETALLCTRLS(HWND dialog) {
    resetControls(dialog, true);
}

void SETDECIMALPLACES(HWND dialog, int id, int places) {
    if (ControlEntry* field = findField(dialog, id)) {
        field->decimals = places;
        field->width += kUsualDecimals - places;
    }
}

void BLOCKBLANKNUMBERS(HWND dialog, int id, bool on) {
    if (ControlEntry* field = findField(dialog, id)) field->blankWhenZero = on;
}

int ENABLECONTROL(HWND dialog, int id, bool enable) {
    DialogSlot* slot = slotOf(dialog);
    if (!slot) return 0;
    if (slot->controls.empty()) return -1;
    if (ControlEntry* field = slot->control(id)) {
        field->type.set(FieldType::kDisplayOnly, !enable);
        EnableWindow(GetDlgItem(dialog, id), enable);
        InvalidateRect(GetDlgItem(dialog, id));
    }
    return 1;
}

bool ISCONTROLENABLED(HWND dialog, int id) {
    return GETDENTRYINFO(dialog, id, FieldInfo::DisplayOnly) == 1;
}

bool HASTHEREBEENAMODIFY(HWND dialog, bool ask) {
    return staysWithEdits(dialog, ask, "Are you sure you wish to Exit");
}

bool ABANDONCHANGES(HWND dialog, bool ask) {
    return staysWithEdits(dialog, ask, "Do You want to abandon these changes?");
}

void markModified(HWND dialog, int id) {
    if (ControlEntry* field = findField(dialog, id)) field->changedByUser = true;
}

void RESETMODIFYFLAGS(HWND dialog) {
    DialogSlot* slot = requireSlot(dialog);
    if (!slot) return;
    for (ControlEntry& field : slot->controls) {
        field.changedByUser = false;
        if (isEdit(field)) SendDlgItemMessage(dialog, field.id, EM_SETMODIFY, false);
        if (field.kind() == FieldKind::Grid) FEFRESETMODIFYFLAG(GetDlgItem(dialog, field.id));
    }
}

}  // namespace dentry
