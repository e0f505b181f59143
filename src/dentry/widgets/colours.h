// The framework's table of colours, and the user's choice of the background colour.
#pragma once

#include <array>

#include "platform/base/types.h"

namespace dentry {

// The entries of the table that have a meaning.
constexpr int kColourRed = 0;
constexpr int kColourBackground = 1;
constexpr int kColourBlue = 2;
constexpr int kColourText = 3;
constexpr int kColourPaper = 4;
constexpr int kColourFace = 5;
constexpr int kColourGreen = 12;
constexpr int kColourCount = 18;

struct ColourTable {
    platform::COLORREF background = 0;
    platform::HBRUSH backgroundBrush;
    std::array<platform::COLORREF, kColourCount> colours{};
    std::array<platform::HBRUSH, kColourCount> brushes{};
};

// The entries of the table that a kind of control (a CTLCOLOR_ kind) is drawn in, unless its dialog says otherwise.
struct ControlColours {
    int text;
    int background;
};
ControlColours coloursFor(int controlType);

ColourTable buildColourTable(platform::COLORREF background, bool schemeOn, bool lowResolution = false);
void releaseColourTable(ColourTable& table);

// Lets the user pick the background colour, stores it and switches the colour scheme. False when cancelled.
bool SETCOLOR(platform::HWND owner, bool ownColours);

}  // namespace dentry
