// Small services for windows.
#pragma once

#include "platform/base/types.h"

namespace common {

void FillClientWithColour(platform::HWND window, platform::HDC dc, platform::COLORREF colour);
void FillClientWithBrush(platform::HWND window, platform::HDC dc, platform::HBRUSH brush);

void CentreWindowOnScreen(platform::HWND window);

// The last of the window's parents and owners; the window itself when it has none.
platform::HWND topLevelAncestor(platform::HWND window);

bool IsLowResolutionScreen();
bool IsFewColourScreen();

// Handles waiting messages, giving a modeless dialog its keyboard, for as long as the dialog exists and `stop`
// stays false. A request to quit is left in the queue, and then the answer is false.
bool pumpForDialog(platform::HWND dialog, const bool& stop);

}  // namespace common
