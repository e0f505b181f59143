// Message boxes.
#pragma once

#include "platform/window/dialog.h"

namespace platform {

constexpr UINT MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3, MB_YESNO = 4,
               MB_RETRYCANCEL = 5;
constexpr UINT MB_ICONSTOP = 0x10, MB_ICONHAND = MB_ICONSTOP, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
               MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr UINT MB_DEFBUTTON1 = 0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000;  // every box holds up the whole program

inline constexpr std::string_view kMessageBoxClass = "MessageBox";
constexpr int kMessageBoxTextId = 100;

// Answers IDOK, IDYES and so on. Without an owner it stands over the active window.
int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style = MB_OK);
void MessageBeep(UINT style = MB_OK);

}  // namespace platform
