// The style bits of windows and of their classes. The low 16 bits of a window's style belong to its class.
#pragma once

#include "platform/base/types.h"

namespace platform {

constexpr DWORD WS_OVERLAPPED = 0;
constexpr DWORD WS_POPUP = 0x8000'0000;
constexpr DWORD WS_CHILD = 0x4000'0000;
constexpr DWORD WS_MINIMIZE = 0x2000'0000;
constexpr DWORD WS_VISIBLE = 0x1000'0000;
constexpr DWORD WS_DISABLED = 0x0800'0000;
constexpr DWORD WS_CLIPSIBLINGS = 0x0400'0000;  // every window behaves as if it had both clip styles
constexpr DWORD WS_CLIPCHILDREN = 0x0200'0000;
constexpr DWORD WS_MAXIMIZE = 0x0100'0000;
constexpr DWORD WS_BORDER = 0x0080'0000;
constexpr DWORD WS_DLGFRAME = 0x0040'0000;
constexpr DWORD WS_CAPTION = WS_BORDER | WS_DLGFRAME;
constexpr DWORD WS_VSCROLL = 0x0020'0000;
constexpr DWORD WS_HSCROLL = 0x0010'0000;
constexpr DWORD WS_SYSMENU = 0x0008'0000;
constexpr DWORD WS_THICKFRAME = 0x0004'0000;
constexpr DWORD WS_MINIMIZEBOX = 0x0002'0000;  // of a window with a caption
constexpr DWORD WS_MAXIMIZEBOX = 0x0001'0000;
constexpr DWORD WS_GROUP = 0x0002'0000;  // of a control
constexpr DWORD WS_TABSTOP = 0x0001'0000;
constexpr DWORD WS_OVERLAPPEDWINDOW = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

constexpr DWORD DS_MODALFRAME = 0x80;

constexpr UINT CS_VREDRAW = 0x01;  // with or without these two, a window is wholly repainted after any change of size
constexpr UINT CS_HREDRAW = 0x02;
constexpr UINT CS_DBLCLKS = 0x08;
// Its pop-ups float over everything, unnoticed by the desktop. One that is made disabled lets the mouse through.
constexpr UINT CS_TOOLTIP = 0x800;

}  // namespace platform
