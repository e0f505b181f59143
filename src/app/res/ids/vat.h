// The controls of the VAT return, and of the windows that show how its boxes are made up.
#pragma once

#include "app/res/ids/ledgers.h"

namespace app::id::vat {

// The return.
constexpr int From = 946;
constexpr int Till = 947;
constexpr int IncludeReconciled = 955;
constexpr int Flag = 465;
constexpr int Print = 748;
constexpr int BoxValues[] = {948, 1147, 1148, 949, 950, 1085, 1086, 952, 953};
constexpr int FirstBoxLabel = 1056;   // nine
constexpr int FirstBoxNumber = 1065;  // nine
constexpr int CompanyLines[] = {223, 203, 204, 205};

// The breakdown. Each group has a column, a total under it, and a button with the column's id.
constexpr int Description = 995;
constexpr int BoxNumber = 996;
constexpr int Total = 997;
constexpr int CodeColumn = 256;
constexpr int Groups[] = {956, 460, 957, 958, 959};
constexpr int GroupTotals[] = {976, 978, 980, 982, 984};

// The transactions of one cell.
constexpr int CellCode = 976;
constexpr int AmountColumn = 737;

constexpr int ReportKinds = 1016;

}  // namespace app::id::vat
