// The class "Button": push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "platform/window/messages.h"

namespace platform {

constexpr DWORD BS_PUSHBUTTON = 0, BS_DEFPUSHBUTTON = 1, BS_CHECKBOX = 2, BS_AUTOCHECKBOX = 3, BS_RADIOBUTTON = 4,
                BS_GROUPBOX = 7, BS_AUTORADIOBUTTON = 9, BS_OWNERDRAW = 11;
constexpr DWORD BS_TYPEMASK = 0x0F;
constexpr DWORD BS_LEFTTEXT = 0x20;
constexpr DWORD BS_RELIEF = 0x8000;  // shaded and rounded, rather than a plain outline

constexpr UINT BM_GETCHECK = WM_USER;
constexpr UINT BM_SETCHECK = WM_USER + 1;  // w: checked
constexpr UINT BM_GETSTATE = WM_USER + 2;  // answers BST_... bits
constexpr UINT BM_SETSTATE = WM_USER + 3;  // w: shown pushed
constexpr UINT BM_SETSTYLE = WM_USER + 4;  // w: BS_...
constexpr UINT BM_CLICK = WM_USER + 5;     // acts as a click does

constexpr LRESULT BST_CHECKED = 1, BST_PUSHED = 4, BST_FOCUS = 8;

constexpr int BN_CLICKED = 0;

}  // namespace platform
