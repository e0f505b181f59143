// The controls of the graph dialogs.
#pragma once

#include "app/res/ids/ledgers.h"

namespace app::id::graphs {

constexpr int Picture = 970;
constexpr int LegendPanel = 1302;
constexpr int Copy = 1297;

constexpr int Bars = 939;
constexpr int DeepBars = 1303;
constexpr int Line = 940;
constexpr int Scatter = 1304;

// Both run through the actuals, the budgets and last year.
constexpr int FirstSeries = 932;
constexpr int FirstCompared = 1305;

constexpr int Compare = 1308;
constexpr int Quantities = 366;  // of a product
constexpr int Redraw = 1309;     // no button

}  // namespace app::id::graphs
