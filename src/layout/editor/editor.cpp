#include "layout/editor/editor.h"

#include "layout/editor/variable_list.h"
#include "platform/base/modules.h"
#include "platform/base/text.h"
#include "platform/window/hooks.h"
#include "platform/window/menu.h"
#include "platform/wordproc/word_processor.h"

using namespace platform;

namespace editor {
namespace {

constexpr int kVariablesCommand = 0xFFFF;
constexpr int kEditMenu = 1;

struct EditJob {
    VariableList list;
    HWND mainWindow;
    HWND documentWindow;
    WNDPROC previousProcedure = nullptr;
    bool closed = false;
    HHOOK keyboardHook;
    HHOOK creationHook;
};

// The job that the hooks serve, while LOADWRITEFILE runs.
EditJob* job = nullptr;

LRESULT __WRITEHOOKPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && wParam == kVariablesCommand) {
        job->list.show(job->mainWindow, job->documentWindow);
        return 0;
    }
    if (message == WM_DESTROY) {
        job->list.close();
        job->closed = true;
        SubclassWindow(window, job->previousProcedure);
    }
    return CallWindowProc(job->previousProcedure, window, message, wParam, lParam);
}

// Recognises the word processor's two windows as they are made, and then adds to its menu.
LRESULT __CBTHOOK(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && !job->previousProcedure) {
        const std::string_view name = fromParam<CREATESTRUCT>(lParam)->lpszClass;
        if (equalIgnoringCase(name, wordproc::kMainClass)) job->mainWindow = HWND::from(wParam);
        if (equalIgnoringCase(name, wordproc::kDocumentClass)) job->documentWindow = HWND::from(wParam);
        if (job->mainWindow && job->documentWindow) {
            const HMENU menu = GetSubMenu(GetMenu(job->mainWindow), kEditMenu);
            AppendMenu(menu, {});
            AppendMenu(menu, {"&Variables", kVariablesCommand});
            job->previousProcedure = SubclassWindow(job->mainWindow, __WRITEHOOKPROC);
        }
    }
    return CallNextHookEx(job->creationHook, code, wParam, lParam);
}

LRESULT __KEYBOARDHOOK(int code, WPARAM key, LPARAM flags) {
    if (!(flags & KF_UP) && job->list.takeKey(static_cast<UINT>(key))) return 1;
    return CallNextHookEx(job->keyboardHook, code, key, flags);
}

}  // namespace

bool LOADWRITEFILE(std::string_view path, int showCommand) {
    const auto variables = FindResource(LoadLibrary("TOLBSVR.DLL"), layout::kVariablesId, layout::kVariablesType);
    if (!variables || job) return false;

    EditJob running{VariableList(layout::decodeVariables(*variables))};
    job = &running;
    running.keyboardHook = SetWindowsHookEx(WH_KEYBOARD, __KEYBOARDHOOK);
    running.creationHook = SetWindowsHookEx(WH_CBT, __CBTHOOK);

    const HWND started = wordproc::start(path, showCommand);
    for (MSG message; started && !running.closed && GetMessage(message);) {
        TranslateMessage(message);
        DispatchMessage(message);
    }
    DestroyWindow(started);

    UnhookWindowsHookEx(running.creationHook);
    UnhookWindowsHookEx(running.keyboardHook);
    job = nullptr;
    return static_cast<bool>(started);
}

}  // namespace editor
