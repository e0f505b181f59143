/*
 * Translates keys between Qt and virtual keys, and gathers which modifiers and buttons are held.
 * Letters and digits have the same code on both sides, F1 to F12 differ by a fixed distance, and
 * the rest are looked up in one table that serves both directions.
 */
#include "platform/window/core/key_map.h"

#include "platform/window/core/raw_input.h"
#include "platform/window/input.h"

namespace platform::core {

namespace {

struct KeyPair {
    int qt;
    UINT key;
};

// The first match wins, so where two Qt keys share a virtual key, the order decides what qtKeyOf
// answers: VK_TAB gives Key_Tab and not Key_Backtab, VK_RETURN gives Key_Return and not Key_Enter.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},           {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},      {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},          {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},     {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},     {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},         {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},         {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Minus, VK_SUBTRACT},   {Qt::Key_Slash, VK_DIVIDE},      {Qt::Key_Cancel, VK_CANCEL},
};

// Capitals only: 0x61 is 'a' as a character, but VK_NUMPAD1 as a virtual key.
constexpr bool isLetterOrDigit(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

}  // namespace

UINT virtualKeyOf(int qtKey) {
    if (isLetterOrDigit(qtKey)) return qtKey;
    // Key_F5 is 4 above Key_F1, so it becomes VK_F1 + 4, which is VK_F5.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.qt == qtKey) return pair.key;
    }
    // A key without a code is still queued by takeKey, which sends its character along.
    return VK_OTHER;
}

int qtKeyOf(UINT virtualKey) {
    if (isLetterOrDigit(static_cast<int>(virtualKey))) return static_cast<int>(virtualKey);
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.key == virtualKey) return pair.qt;
    }
    return Qt::Key_unknown;
}

WPARAM heldOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
    return (keys & Qt::ShiftModifier ? MK_SHIFT : 0) | (keys & Qt::ControlModifier ? MK_CONTROL : 0) |
           (keys & Qt::AltModifier ? kAltHeld : 0) | (buttons & Qt::LeftButton ? MK_LBUTTON : 0) |
           (buttons & Qt::RightButton ? MK_RBUTTON : 0) | (buttons & Qt::MiddleButton ? MK_MBUTTON : 0);
}

Qt::KeyboardModifiers heldModifiers() {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, isKeyDown(VK_SHIFT));
    modifiers.setFlag(Qt::ControlModifier, isKeyDown(VK_CONTROL));
    modifiers.setFlag(Qt::AltModifier, isKeyDown(VK_MENU));
    return modifiers;
}

}  // namespace platform::core
