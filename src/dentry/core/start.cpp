// Starts and ends the framework for an application window. The first to start it makes what all of them share.

#include "dentry/cards/cards.h"
#include "dentry/core/internals.h"
#include "dentry/services.h"
#include "dentry/widgets/hosting.h"
#include "platform/base/modules.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/draw/objects.h"
#include "platform/window/input.h"
#include "platform/window/mdi.h"
#include "platform/window/menu.h"
#include "platform/window/message_box.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {

namespace {

constexpr std::string_view kFrameworkModule = "NRV9DE01";
constexpr RECT kFieldUnits{0, 0, 0, 12};
constexpr int kFieldMargin = 8;
constexpr int kChildFontPixels = 12;
constexpr int kDisplayFontHeight = 26;
constexpr int kDebugLineLength = 80;

constexpr SIZE kSmallScreen{600, 348};
constexpr SIZE kOrdinaryScreen{640, 480};
constexpr int kFewLines = 201;
constexpr int kLeastColours = 16;

void complain(HWND owner, std::string_view text) {
    MessageBox(owner, text, "DENTRY", MB_ICONSTOP);
}

void logLevel(const char* event) {
    if (!GetSystemMetrics(SM_DEBUG)) return;
    OutputDebugString(padded(format("DENTRY %s : Level %zu\r\n", event, library().started.size()), kDebugLineLength));
}

DisplayFlags measureDisplay(const StartOptions& options) {
    const auto setting = [&](std::string_view key, int otherwise) {
        return GetPrivateProfileInt(options.applicationName, key, otherwise, options.iniFile);
    };
    const SIZE screen{GetDeviceCaps({}, HORZRES), GetDeviceCaps({}, VERTRES)};
    const auto below = [&](SIZE size) { return screen.cx < size.cx || screen.cy < size.cy; };
    const bool monochrome = GetDeviceCaps({}, NUMCOLORS) < kLeastColours;
    return {.colourScheme = options.colourScheme && !monochrome,
            .smallScreen = below(kSmallScreen) || setting("BitMaps", 0) == 1,
            .lowResolution = below(kOrdinaryScreen) && !below(kSmallScreen),
            .fewLines = screen.cy < kFewLines,
            .monochrome = monochrome,
            .noBitmapDrop = setting("noBitmapDrop", 1) != 0};
}

// Fields are set in the dialogs' own type, so that they stand level with their labels.
void makeFonts(LibraryState& shared) {
    LOGFONT type = GetObject(GetDialogFont());
    shared.fieldFont = CreateFontIndirect(type);
    shared.fieldBoldFont = CreateFontIndirect(type);
    type.lfWeight = FW_BOLD;
    shared.buttonFont = CreateFontIndirect(type);
    shared.childFont = CreateNamedFont("Helv", -kChildFontPixels);
    shared.scriptFont = CreateNamedFont("Script", kDisplayFontHeight);
    shared.romanFont = CreateNamedFont("Roman", kDisplayFontHeight);
    shared.smallRomanFont = CreateNamedFont("Roman", kDisplayFontHeight);

    const ClientDC dc;
    const Selected font(dc, shared.fieldFont);
    const TEXTMETRIC metrics = GetTextMetrics(dc);
    shared.textHeight = metrics.tmAscent;
    shared.fieldHeight = MapDialogRect(kFieldUnits).height();
    shared.fieldMargins = {kFieldMargin, shared.fieldHeight - metrics.tmHeight};
}

bool RegisterDialogClass(HICON icon) {
    WNDCLASS dialog = *GetClassInfo(kDialogClass);
    dialog.lpszClassName = kFrameworkDialogClass;
    dialog.hIcon = icon;
    return GetClassInfo(kFrameworkDialogClass) || RegisterClass(dialog);
}

bool registerClasses(const StartOptions& options) {
    if (options.previousInstance) return true;
    if (!registerControlClasses(publishModule(kFrameworkModule))) {
        complain(options.frame, "Registration of classes Failed");
        return false;
    }
    if (!RegisterDialogClass(options.icon)) {
        complain(options.frame, "Registration of Dialog class Failed");
        return false;
    }
    return true;
}

void startLibrary(const DEntryState& first) {
    LibraryState& shared = library();
    makeFonts(shared);
    startHintCards();
    shared.keyboardHook = SetWindowsHookEx(WH_KEYBOARD, KEYBOARDFILTERFUNC);
    if (first.hosted()) shared.messageHook = SetWindowsHookEx(WH_GETMESSAGE, MESSAGEFILTERFUNC);
    shared.icon = LoadIcon(publishModule(kFrameworkModule), "DEntryIcon");
}

void endLibrary(const DEntryState& last) {
    LibraryState& shared = library();
    endHintCards();
    UnhookWindowsHookEx(std::exchange(shared.keyboardHook, {}));
    UnhookWindowsHookEx(std::exchange(shared.messageHook, {}));
    if (!last.options.previousInstance) {
        UnregisterClass(kFrameworkDialogClass);
        unregisterControlClasses(publishModule(kFrameworkModule));
    }
    for (HFONT* font : {&shared.fieldFont, &shared.fieldBoldFont, &shared.buttonFont, &shared.childFont,
                        &shared.scriptFont, &shared.romanFont, &shared.smallRomanFont}) {
        DeleteObject(std::exchange(*font, {}));
    }
    DeleteObject(std::exchange(shared.icon, {}));
    shared.enterWindow = {};
}

bool makeMdiClient(DEntryState& state) {
    const StartOptions& options = state.options;
    CLIENTCREATESTRUCT menu{GetSubMenu(GetMenu(options.frame), options.windowMenuIndex), options.firstChildId};
    state.mdiClient = options.hostClient;
    if (!state.hosted()) {
        state.mdiClient = CreateWindow({.lpszClass = "mdiclient",
                                        .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL,
                                        .hwndParent = options.frame,
                                        .lpCreateParams = &menu});
    }
    if (!state.mdiClient) {
        complain(GetFocus(), "Can't create MDI Client");
        return false;
    }
    state.mdiClientProcedure = SubclassWindow(state.mdiClient, MDICLIENTHOOKPROC);
    fitMdiClient(state);
    InvalidateRect(state.mdiClient);
    return true;
}

template <class Procedure>
Procedure entryPoint(const DEntryState& state, std::string_view name) {
    return GetProcAddress<std::remove_pointer_t<Procedure>>(state.options.client, name);
}

void bindClient(DEntryState& state) {
    state.getPopupDlgNo = entryPoint<GetPopupDlgNoProc>(state, "GetPopupDlgNo");
    state.makeRecPtr = entryPoint<MakeRecPtrProc>(state, "MakeRecPtr");
    state.makeFunctionPtr = entryPoint<MakeFunctionPtrProc>(state, "MakeFunctionPtr");
    if (const auto key = entryPoint<GetBufferProc>(state, "GetPartialKey")) state.keyBuffer = &key();
    if (const auto text = entryPoint<GetBufferProc>(state, "GetEditText")) state.editTextBuffer = &text();
    if (!state.keyBuffer || !state.editTextBuffer) JUX();
}

void release(DEntryState& state) {
    DeleteObject(std::exchange(state.wallpaper, {}));
    releaseColourTable(state.colours);
    state.slots = {};
    RemoveProp(state.options.frame, kStateProperty);
}

}  // namespace

std::string modulePath(const DEntryState& state, std::string_view shortName) {
    constexpr std::size_t kPrefixLength = 4;
    const StartOptions& options = state.options;
    return joinPath(options.programFolder, options.applicationName.substr(0, kPrefixLength).append(shortName) + ".DLL");
}

HWND DEINIT(const StartOptions& options) {
    const auto state = std::make_shared<DEntryState>();
    state->options = options;
    if (options.iniFile.empty()) state->options.iniFile = kSettingsFile;
    state->section = options.applicationName + "DENTRY";
    SetProp(options.frame, kStateProperty, toParam(state.get()));

    state->hints.cards = ReadQCardFile(options.hintCardFile);
    checkScreenSize(*state);
    LOADLOGO(options.wallpaper, options.wallpaperPlacement, options.wallpaperShown, options.frame);
    state->display = measureDisplay(state->options);
    state->colours = buildColourTable(options.background, state->display.colourScheme, state->display.lowResolution);

    const bool first = library().started.empty();
    if ((first && !registerClasses(options)) || !makeMdiClient(*state)) {
        release(*state);
        return {};
    }
    if (first) startLibrary(*state);
    logLevel("Initialisation");
    library().started.push_back(state);

    state->bitmapModule = LoadLibrary(modulePath(*state, "BMP"));
    if (!state->bitmapModule) DEntryErrorBox("Can't load Bitmap Resource Library");
    bindClient(*state);
    return state->mdiClient;
}

bool DEEND(HWND frame) {
    if (!GetProp(frame, kStateProperty) || stateOf(frame)->closing) return false;
    const std::shared_ptr<DEntryState> state = stateOf(frame)->shared_from_this();
    state->closing = true;

    DECLOSEALLCHILDREN(frame);
    for (const auto& slot : state->openDialogs()) {
        if (slot->kind != WindowKind::Mdi) ENDENTRY(slot->window, IDCANCEL);
    }
    if (!state->hosted()) DEDESTROYTOOLBAR(std::exchange(state->toolbarMap, {}), frame);
    SubclassWindow(state->mdiClient, state->mdiClientProcedure);

    // The dialog modules and the bitmap module are not freed: a module stays loaded for the life of the program.
    std::erase(library().started, state);
    if (library().started.empty()) endLibrary(*state);
    release(*state);
    logLevel("Close Down");
    return true;
}

}  // namespace dentry
