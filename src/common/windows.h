// Small services for windows.
#pragma once

#include "platform/base/types.h"

namespace common {

using namespace platform;

void FillClientWithColour(HWND window, HDC dc, COLORREF colour);
void FillClientWithBrush(HWND window, HDC dc, HBRUSH brush);

void CentreWindowOnScreen(HWND window);

// The last of the window's parents and owners; the window itself when it has none.
HWND topLevelAncestor(HWND window);

bool IsLowResolutionScreen();
bool IsFewColourScreen();

// Handles waiting messages, giving a modeless dialog its keyboard, for as long as the dialog exists and `stop`
// stays false. A request to quit is left in the queue, and then the answer is false.
bool pumpForDialog(HWND dialog, const bool& stop);

}  // namespace common
