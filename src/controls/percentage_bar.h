// The percentage bar: a window class for any dialog, and a small progress dialog built around it.
#pragma once

#include <functional>
#include <string_view>

#include "platform/base/types.h"

namespace controls {

// Its percentage is window word 0.
constexpr std::string_view kPercentageBarClass = "~TPBar";

// Call it before placing a bar in a dialog of your own. Calling it again does no harm.
void registerPercentageBar();

// Shows a new percentage in a control of the class at once.
void setBarPercentage(platform::HWND control, int percent);

// The items of the progress dialog. Callers set the caption and the two lines themselves.
constexpr int kBarFirstLine = 100;
constexpr int kBarSecondLine = 101;
constexpr int kBarControl = 102;

constexpr int kBarAgain = 0;
constexpr int kBarNotCreated = 1;
constexpr int kBarCancelled = 2;
constexpr int kBarFinished = 3;

// Does a step of the work: gives kBarAgain, or the code that ends the dialog. `first` is set while it opens.
using PBarWorkProc = std::function<int(platform::HWND dialog, bool first)>;

// Modal: calls `work` every `interval` milliseconds. Gives 0 when it finished, else the code that ended it.
int CREATEPERCENTAGEBAR(platform::HWND owner, const PBarWorkProc& work, int interval);

// Modeless: the owner is disabled until the dialog is destroyed or cancelled.
platform::HWND CREATEPERCENTAGEBAR(platform::HWND owner);

void UPDATEPERCENTAGEBAR(platform::HWND dialog, int percent);

// Handles waiting messages. True once the user has cancelled, and for a window that is no progress dialog.
bool QUERYPERCENTAGEBARABORT(platform::HWND dialog);

bool DESTROYPERCENTAGEBAR(platform::HWND dialog);

}  // namespace controls
