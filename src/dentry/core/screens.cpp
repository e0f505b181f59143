// Remembers where the MDI dialogs stood, and which were open, in the framework's section of the settings.

#include "dentry/core/internals.h"
#include "dentry/services.h"
#include "platform/base/modules.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/desktop/programs.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"

using namespace platform;

namespace dentry {

namespace {

constexpr int kClientsOwn = -1;  // in place of an index of the library map

// A missing key and an empty value both give an empty string.
std::string read(const DEntryState& state, std::string_view key) {
    return GetPrivateProfileString(state.section, key, "", state.options.iniFile);
}

void write(const DEntryState& state, std::string_view key, std::string_view value) {
    WritePrivateProfileString(state.section, key, value, state.options.iniFile);
}

// Takes the whole section, including the screen size, so callers that go on using it write the
// size again.
void forgetAll(const DEntryState& state) {
    removeProfileSection(state.section, state.options.iniFile);
}

std::string positionKey(int dialogNumber) {
    return format("dlg[%d]", dialogNumber);
}

std::string libraryKey(int dialogNumber) {
    return format("dlgLib[%d]", dialogNumber);
}

void writeScreenSize(const DEntryState& state) {
    write(state, "ScreenX", std::to_string(GetSystemMetrics(SM_CXFULLSCREEN)));
    write(state, "ScreenY", std::to_string(GetSystemMetrics(SM_CYFULLSCREEN)));
}

// Compares the address of the handle variable, not the handle, so a library keeps its index
// whether or not it is loaded.
int libraryIndex(const DialogSlot& slot) {
    const DENTRYLIBRARYMAP map = slot.state->options.libraries;
    for (int index = 0; index < std::ssize(map); ++index) {
        if (map[index].module == slot.library) return index;
    }
    return kClientsOwn;
}

// Only these are ever saved. Any other dialog is a step in some job, which damaged settings must not set going.
bool isMdiDialog(const DEntryState& state, HINSTANCE library, int number) {
    // Reads the tables only; no window is created to find out the kind.
    const std::optional<DialogTables> tables = readDialogTables(library, number, state.makeFunctionPtr);
    return tables && tables->kind == WindowKind::Mdi;
}

}  // namespace

// Positions saved on a screen of another size are worthless, so the section is dropped. With
// ScreenX saved as 1024 and now 1920, every saved dialog is forgotten.
void checkScreenSize(const DEntryState& state) {
    const auto differs = [&](std::string_view key, SystemMetric metric) {
        const int now = GetSystemMetrics(metric);
        // The present value is the default, so a missing entry does not count as a difference.
        return GetPrivateProfileInt(state.section, key, now, state.options.iniFile) != now;
    };
    if (differs("ScreenX", SM_CXFULLSCREEN) || differs("ScreenY", SM_CYFULLSCREEN)) forgetAll(state);
    writeScreenSize(state);
}

bool rememberPosition(const DialogSlot& slot) {
    // The rectangle of a maximised or minimised frame is not its normal place, so an earlier entry
    // is kept instead.
    if (IsZoomed(slot.frame) || IsIconic(slot.frame)) return false;
    const RECT place = GetWindowRect(slot.frame);
    write(*slot.state, positionKey(slot.number),
          format("%d,%d,%d,%d", place.left, place.top, place.right, place.bottom));
    return true;
}

std::optional<RECT> rememberedPosition(const DialogSlot& slot) {
    const std::string saved = read(*slot.state, positionKey(slot.number));
    const std::vector<std::string_view> edges = split(saved, ',');
    // Anything but four parts counts as no position. "10,20,410,320" gives a frame 400 wide and
    // 300 high at 10,20.
    if (edges.size() != 4) return std::nullopt;
    return RECT{LATOI(edges[0]), LATOI(edges[1]), LATOI(edges[2]), LATOI(edges[3])};
}

void DESAVESCREENS(HWND application) {
    const DEntryState* state = stateOf(application);
    if (!state) return;
    // Cleared first, so that dialogs which have been closed since the last save do not come back.
    forgetAll(*state);
    writeScreenSize(*state);

    bool anyPosition = false;
    for (const auto& slot : state->openDialogs()) {
        if (slot->kind != WindowKind::Mdi || slot->closing) continue;
        anyPosition |= rememberPosition(*slot);
        // Written for a maximised or minimised dialog too: this key, not the position, makes
        // DERESTORESCREENS reopen it.
        write(*state, libraryKey(slot->number), std::to_string(libraryIndex(*slot)));
    }
    // When no dialog gave a position, the library entries and the screen size go as well, and
    // nothing will be reopened.
    if (!anyPosition) forgetAll(*state);
}

// The close box and Alt+F4 belong to the window manager, which keeps the keys that are held from the program.
bool CHECKIFSAVE(HWND application) {
    if (!isKeyDown(VK_SHIFT) && !isShiftHeldOnDisplay()) return false;
    const WaitCursor wait;
    DESAVESCREENS(application);
    return true;
}

void DERESTORESCREENS(HWND application, const std::function<bool(int dialogNumber)>& mayOpen) {
    DEntryState* state = stateOf(application);
    if (!state) return;
    const WaitCursor wait;
    // While this is raised, openInFrame does not hide the frames it creates.
    const Raised restoring(state->display.restoringScreens);
    const DENTRYLIBRARYMAP map = state->options.libraries;
    for (int number = 0; number < kDialogCount; ++number) {
        const std::string saved = read(*state, libraryKey(number));
        const int index = LATOI(saved);
        // mayOpen is asked last, so the caller hears only of numbers that were saved with a usable
        // index. In a map of 3 libraries, "2" passes and "3" does not.
        if (saved.empty() || index >= std::ssize(map) || !mayOpen(number)) continue;
        // A pointer, because the handle loaded below must land in the map itself, where later
        // dialogs of that library find it. A negative index means the client's own module.
        HINSTANCE* const library = index < 0 ? &state->options.client : map[index].module;
        if (!*library && index >= 0) *library = LoadLibrary(modulePath(*state, map[index].name));
        // The settings are a file that can be edited, so the kind is checked again before anything
        // is opened.
        if (isMdiDialog(*state, *library, number)) ADDENTRY(library, state->options.frame, number, application);
    }
}

}  // namespace dentry
