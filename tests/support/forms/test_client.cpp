/*
 * Runs data-entry dialogs inside a minimal MDI application. The constructor publishes a module of
 * entry points, then creates the frame window and its MDI client through user.run. Calls from the
 * framework come back through those entry points and the frame procedure, which are plain
 * functions and find the test through the one `running` pointer. That pointer therefore has to be
 * set before the first window is made and must outlast the last one.
 */
#include "support/forms/test_client.h"

#include "dentry/builder/publish.h"
#include "dentry/fields.h"
#include "dentry/grid/grid.h"
#include "look3d/look3d.h"
#include "platform/base/modules.h"
#include "platform/draw/colours.h"
#include "platform/window/mdi.h"

using namespace platform;

namespace support {

using namespace dentry;

namespace {

constexpr int kFirstFunction = 3001;
constexpr SIZE kFrameSize{1280, 720};

TestClient* running = nullptr;

void enterToday(Form dialog, int id) {
    const HWND control = dialog.control(id);
    if (isOfClass(control, kGridClass)) {
        // A grid takes the text into the cell being edited and moves on by cell, where a plain
        // field passes the focus to the next tab stop.
        FEFSETEDITTEXT(control, TestClient::kToday);
        FEFCELLMOVE(control, CellMove::NextCell);
    } else {
        dialog.set(id, TestClient::kToday);
        SetFocus(GetNextDlgTabItem(dialog, control));
    }
}

LRESULT frameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= kFunctionKey && message <= kMdiDialogClosed) {
        running->frameHeard.push_back({frame, message, wParam, lParam});
    }
    switch (message) {
        case WM_SIZE: DERESIZEMDIWINDOW(frame); return 0;
        case WM_DESTROY: DEEND(frame); return 0;
        case kFunctionKey:
            // A key that names the frame itself is answered here, since sending it on would come
            // straight back to this line.
            return HWND::from(lParam) == frame ? 0 : SendMessage(HWND::from(lParam), message, wParam, lParam);
        case kTodayWanted: enterToday(HWND::from(lParam), LOWORD(wParam)); return 0;
        case kMdiDialogClosed: return SendMessage(running->mdiClient, WM_MDIDESTROY, wParam);
        default: return DefFrameProc(frame, running->mdiClient, message, wParam, lParam);
    }
}

HINSTANCE* finderFor(int popupType, int& dialogNumber) {
    // An unknown popup type leaves dialogNumber untouched, and asking contains() first keeps the
    // lookup below from adding an entry.
    if (!running->finders.contains(popupType)) return nullptr;
    dialogNumber = running->finders[popupType];
    return &running->module;
}

// Modules last for good, so every test has one of its own.
HINSTANCE newModule() {
    static int made = 0;
    const HINSTANCE module = publishModule("TestClient" + std::to_string(++made));
    publishEntryPoint(
        module, "MakeFunctionPtr", +[](int number) { return running->functionOf(number); });
    publishEntryPoint(
        module, "MakeRecPtr", +[](HWND dialog, int number) { return running->fieldOf(dialog, number); });
    publishEntryPoint(module, "GetPopupDlgNo", finderFor);
    publishEntryPoint(
        module, "GetPartialKey", +[]() -> std::string& { return running->key; });
    publishEntryPoint(
        module, "GetEditText", +[]() -> std::string& { return running->editText; });
    return module;
}

}  // namespace

TestClient::TestClient() : module(newModule()) {
    // Creating the frame already sends it messages, and frameProcedure reads `running` to handle
    // them.
    running = this;
    look3d::HOOK3DTASK();
    user.run([this] {
        RegisterClass({.lpfnWndProc = frameProcedure, .lpszClassName = kApplicationClass});
        RegisterClass({.lpfnWndProc = MDICHILDWNDPROC,
                       .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                       .lpszClassName = kMdiFrameClass});
        frame = CreateWindow({.lpszClass = kApplicationClass,
                              .lpszName = "Test Client",
                              .style = WS_OVERLAPPEDWINDOW,
                              .cx = kFrameSize.cx,
                              .cy = kFrameSize.cy});
        mdiClient = DEINIT({.frame = frame,
                            .client = module,
                            .background = GetSysColor(COLOR_BTNFACE),
                            .applicationName = "Tolbane",
                            .notANumber = std::string(kNotANumber)});
        ShowWindow(frame, SW_SHOWNORMAL);
    });
}

TestClient::~TestClient() {
    // The operator goes first: its destructor ends open dialogs and destroys the windows, and
    // their last messages still need `running`.
    operator_.reset();
    look3d::UNHOOK3DTASK();
    running = nullptr;
}

TestClient& TestClient::current() {
    return *running;
}

int TestClient::function(Function function) {
    functions_.push_back(function);
    // The first function gets 3001 and the second 3002, which functionOf turns back into index 1.
    // A number never given out makes at() throw.
    return kFirstFunction + static_cast<int>(functions_.size()) - 1;
}

Function TestClient::functionOf(int number) {
    return functions_.at(number - kFirstFunction);
}

void* TestClient::fieldOf(HWND, int) {
    return nullptr;
}

void TestClient::publish(const builder::Dialog& dialog) {
    user.run([this, dialog] { builder::publishDialog(module, dialog); });
}

Form TestClient::open(int dialogNumber, HINSTANCE* library) {
    result.reset();
    // A modal dialog keeps ADDENTRY from returning, so this work can still be unfinished when
    // open() ends. That is why it captures copies, and why the form is looked up by number below.
    user.run([=, this] { result = ADDENTRY(library ? library : &module, frame, dialogNumber, frame); });
    return GETDLGHANDLE(dialogNumber, frame);
}

Form TestClient::open(const builder::Dialog& dialog) {
    publish(dialog);
    return open(dialog.description().number);
}

}  // namespace support
