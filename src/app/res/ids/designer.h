// The controls of the report designer and of its variable picker.
#pragma once

#include "app/res/ids/ledgers.h"

namespace app::id::designer {

constexpr int Description = 223;
constexpr int TypeChoice = 263;
constexpr int TotalWidth = 293;
constexpr int ChooseVariable = 349;
constexpr int PrintTemplate = 748;
// Equal to id::AccountChosen, which ledgers.h brings in; one switch cannot have a case for both.
constexpr int Recount = 600;  // no button

// The columns of the grid.
constexpr int LetterColumn = 383;
// The columns run without a gap from LetterColumn, 383, to VariableColumn, 393, so a new one in
// the middle would renumber those after it.
constexpr int NameColumn = 384;
constexpr int HeadingColumn = 385;
constexpr int WidthColumn = 386;
constexpr int PrintColumn = 387;
constexpr int SortColumn = 388;
constexpr int GroupingColumn = 389;
constexpr int TotalsColumn = 390;
constexpr int SignColumn = 391;
constexpr int CriteriaColumn = 392;
constexpr int VariableColumn = 393;

// The picker.
constexpr int VariableChoice = 236;
constexpr int Calculated = 1217;
constexpr int Expression = 1232;
constexpr int Heading = 1017;
constexpr int Criteria = 1259;
constexpr int DoNotPrint = 366;
constexpr int Apply = 225;
constexpr int ApplyOptionsOnly = 572;

constexpr int NoSort = 237;
// The priorities take 1218 to 1226, as kPriorities is 9. NoSort lies outside the run and needs a
// test of its own. Calculated, at 1217, blocks growth downwards.
constexpr int FirstPriority = 1218;
constexpr int kPriorities = 9;
constexpr int Ascending = 287;
constexpr int Descending = 288;

constexpr int NoBreak = 1294;
constexpr int LineBreak = 1214;
constexpr int PageBreak = 1215;
constexpr int PrefixBreak = 1216;
constexpr int PrefixLength = 293;

constexpr int NoTotals = 305;
constexpr int WithTotals = 306;
constexpr int TotalsOnly = 307;

constexpr int AsStored = 1295;
constexpr int Signed = 1191;
// Debits have the higher number of the two, 461 against 460, just as id::Debit and id::Credit do.
constexpr int DebitsOnly = 461;
constexpr int CreditsOnly = 460;

}  // namespace app::id::designer
