// Opening and closing dialogs. Each takes the slot of its number, so a number has one window at most.

#include <algorithm>

#include "dentry/core/internals.h"
#include "dentry/services.h"
#include "platform/base/modules.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/objects.h"
#include "platform/window/input.h"

using namespace platform;

namespace dentry {

namespace {

constexpr int kUnusedDialog = 1;
constexpr std::string_view kNoMemory = "Insuffcient memory";
constexpr std::string_view kNoWindow = "Not enough resources to create window\nPlease shut down some windows";

struct Request {
    HINSTANCE* library = nullptr;
    HWND owner;
    int number = 0;
    bool intoOwner = false;  // an MDI dialog takes the owner for its frame
};

const LibraryEntry* mapEntry(const DEntryState& state, const HINSTANCE* library) {
    const DENTRYLIBRARYMAP map = state.options.libraries;
    const auto found = std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.module == library; });
    return found == map.end() ? nullptr : &*found;
}

// Ties the dialog to its slot with the first message that it gets.
DLGPROC procedureFor(DialogSlot& slot) {
    return [reserved = slot.weak_from_this()](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        if (const auto slot = reserved.lock(); slot && slot->window == kReservedWindow) {
            slot->window = dialog;
            SetWindowData(dialog, slot);
            std::erase_if(library().slotsByWindow, [](const auto& entry) { return entry.second.expired(); });
            library().slotsByWindow[dialog] = slot;
        }
        return MAINDLG(dialog, message, wParam, lParam);
    };
}

void bringForward(DialogSlot& slot) {
    if (slot.window == kReservedWindow || slot.kind == WindowKind::Unerased) return;
    if (slot.kind == WindowKind::Mdi) return bringFrameForward(slot);
    SetFocus(slot.window);
    ShowWindow(slot.window, SW_SHOWNORMAL);
}

std::shared_ptr<DialogSlot> reserveSlot(DEntryState& state, const Request& request) {
    const LibraryEntry* entry = mapEntry(state, request.library);
    // A dialog module stays loaded after its last dialog closes: the handlers, texts and tables that it handed out
    // may still be held somewhere, and loading it again for the next dialog would gain nothing.
    if (entry && !*entry->module) *entry->module = LoadLibrary(modulePath(state, entry->name));
    if (entry && !*entry->module) return nullptr;

    std::optional<DialogTables> tables = readDialogTables(*request.library, request.number, state.makeFunctionPtr);
    if (!tables) {
        DEntryErrorBox("Can't load resource DlgNo = " + std::to_string(request.number));
        return nullptr;
    }

    auto slot = std::make_shared<DialogSlot>();
    static_cast<DialogTables&>(*slot) = std::move(*tables);
    slot->state = state.shared_from_this();
    slot->number = request.number;
    slot->owner = request.owner;
    slot->library = entry ? entry->module : nullptr;
    if (!slot->iconName.empty()) slot->icon = LoadIcon(state.bitmapModule, slot->iconName);
    if (!slot->icon) slot->icon = library().icon;
    state.slots[request.number] = slot;
    return slot;
}

bool createWindow(DialogSlot& slot, const DialogTemplate& layout, const Request& request) {
    const StartOptions& options = slot.state->options;
    const HWND owner = request.owner ? request.owner : options.frame;
    if (slot.kind == WindowKind::Mdi) return openInFrame(slot, layout, request.intoOwner ? owner : HWND{});
    if (slot.kind == WindowKind::Modal) {
        const HWND modalOwner = slot.state->hosted() ? options.frame : owner;
        return DialogBoxIndirect(options.client, layout, modalOwner, procedureFor(slot)) != -1;
    }

    const HWND dialog = createModeless(slot, layout, owner);
    if (slot.closing) return true;
    ShowWindow(dialog, SW_SHOWNORMAL);
    if (dialog && slot.kind == WindowKind::Modeless) {
        if (!IsChild(dialog, GetFocus())) SetFocus(dialog);
        PostMessage(dialog, kDialogShown);
    }
    return static_cast<bool>(dialog);
}

DialogResult run(DialogSlot& slot, const Request& request) {
    DEntryState& state = *slot.state;
    const std::optional<DialogTemplate> layout = loadDialogTemplate(*request.library, slot.name);
    if (!layout || !AllocFieldStorage(slot)) {
        DEntryErrorBox(kNoMemory);
        FreeDialogSlot(slot);
        return DialogResult::Cancelled;
    }

    state.cancelled[slot.number] = false;
    if (!createWindow(slot, *layout, request)) {
        DEntryErrorBox(kNoWindow);
        FreeDialogSlot(slot);
        return DialogResult::NotOpened;
    }
    if (slot.kind != WindowKind::Modal) return DialogResult::Accepted;

    FreeDialogSlot(slot);
    return slot.accepted ? DialogResult::Accepted : DialogResult::Cancelled;
}

DialogResult open(DEntryState& state, const Request& request) {
    if (!request.library || request.number == kUnusedDialog || request.number < 0 || request.number >= kDialogCount) {
        JUX();
        return DialogResult::NotOpened;
    }
    if (const auto present = state.slots[request.number]; present && !present->closing) {
        bringForward(*present);
        return DialogResult::NotOpened;
    }

    const WaitCursor wait;
    state.cancelled[request.number] = true;
    if (!DECHECKRESOURCES(request.owner)) return DialogResult::Cancelled;
    const std::shared_ptr<DialogSlot> slot = reserveSlot(state, request);
    if (!slot) return DialogResult::NotOpened;

    DialogSlot* parent = slotOf(request.owner);
    if (!parent) return run(*slot, request);
    const std::shared_ptr<DialogSlot> held = parent->shared_from_this();
    const Raised opening(parent->openingChild);
    return run(*slot, request);
}

}  // namespace

HWND createModeless(DialogSlot& slot, const DialogTemplate& layout, HWND parent) {
    return CreateDialogIndirect(slot.state->options.client, layout, parent, procedureFor(slot));
}

void FreeDialogSlot(DialogSlot& slot) {
    DEntryState& state = *slot.state;
    slot.closing = true;
    if (slot.icon != library().icon) DeleteObject(std::exchange(slot.icon, {}));
    // A successor may have taken the number while this one was waiting for its frame to go.
    if (state.slots[slot.number].get() != &slot) return;

    state.cancelled[slot.number] = !slot.accepted;
    state.slots[slot.number] = nullptr;
}

DialogResult ADDENTRY(HINSTANCE* library, HWND owner, int dialogNumber, HWND application) {
    DEntryState* state = stateOf(application);
    return state ? open(*state, {library, owner, dialogNumber}) : DialogResult::Cancelled;
}

DialogResult ADDENTRY(int libraryIndex, HWND owner, int dialogNumber, HWND application) {
    DEntryState* state = stateOf(application);
    if (!state) return DialogResult::Cancelled;

    const DENTRYLIBRARYMAP map = state->options.libraries;
    HINSTANCE* library = libraryIndex == 0 ? &state->options.client : nullptr;
    if (libraryIndex > 0 && libraryIndex <= std::ssize(map)) library = map[libraryIndex - 1].module;
    return open(*state, {library, owner, dialogNumber, owner && owner != state->options.frame});
}

void ENDENTRY(HWND dialog, int command) {
    DialogSlot* found = requireSlot(dialog);
    if (!found || found->closing) return;
    const std::shared_ptr<DialogSlot> slot = found->shared_from_this();

    slot->closing = true;
    slot->accepted = command != IDCANCEL && command != kCloseCommand;
    slot->state->cancelled[slot->number] = !slot->accepted;
    UnsubclassFieldControls(*slot);

    switch (slot->kind) {
        case WindowKind::Modal: EndDialog(dialog, 0); break;
        case WindowKind::Mdi: closeFrame(*slot); break;
        default: DestroyWindow(dialog);
    }
}

void ENDENTRY(const Event& event) {
    ENDENTRY(event.dialog, event.message == WM_CLOSE ? IDCANCEL : event.id());
}

}  // namespace dentry
