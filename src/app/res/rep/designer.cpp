// The report designer and its variable picker.

#include "app/res/ids/designer.h"

#include "app/res/vocabulary.h"
#include "dentry/grid/grid.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

using namespace id::designer;

// Limits both a variable's name in the grid and the expression in the picker, which can take the
// name's place.
constexpr int kVariableLength = 20;
constexpr int kLongestFileName = 250;
// Shown both in the designer's grid and in the picker, so the two describe the same syntax.
constexpr std::string_view kCriteriaHint =
    "Keeps only the rows that match: = != < <= > >= $ (contains) !$, joined by AND or OR. "
    "In a text, ? stands for any character and * for all the rest. Dates are DDMMYY.";

// Each line describes one column of the report. The codes under St, B, T and S are the short form
// of what variablePicker() offers as buttons, so a new option needs a place in both. The last
// column is hidden and carries a number for the variable along with the line.
Item definitionLines() {
    // The name can be typed, which REPGENVALVARIABLE checks, or chosen through the lookup, which
    // goes by way of ChooseVariable.
    const Item name = text(NameColumn, kVariableLength)
                          .check(Fn::REPGENVALVARIABLE)
                          .lookup(records::LedgerType::Reports, ChooseVariable)
                          .card("Type the start of a variable's name, or press F4 to choose it and its options.");
    return grid(
               id::Grid,
               {{"", text(LetterColumn, 1).width(2).readOnly()},
                {"Variable", name},
                {"Heading", text(HeadingColumn, kNameLength).width(18).grows()},
                {"Ln", digits(WidthColumn, 3).readOnly().card("The column's width in characters.")},
                {"P", code(PrintColumn, 1).width(2).card("Print: Y, or N to leave the column out.")},
                {"St",
                 code(SortColumn, 2).width(3).card("Sort: a priority from 1 to 9, then A or D for the direction.")},
                {"B",
                 code(GroupingColumn, 1).width(2).card("Break: N none, L a line, P a page, or 1 to 9 characters.")},
                {"T", code(TotalsColumn, 1).width(2).card("Totals: N none, Y with the details, T totals only.")},
                {"S", code(SignColumn, 1).width(2).card("Sign: N as stored, S signed, D debits only, C credits only.")},
                {"Selection Criteria", text(CriteriaColumn, kNameLength).width(22).grows().card(kCriteriaHint)},
                {"", digits(VariableColumn, 3).hidden()}})
        .check(Fn::REPGENLINECHECK)
        .lines(12);
}

// Shared by the dialogs for new and existing reports. Opening a lookup and double clicking the
// grid both go to REPGEN_COMMAND, so they can lead to the same picker as a command does; function
// keys have a handler of their own. The file name is kept as stored text, without a visible field.
Dialog designer(int number, std::string_view title) {
    return Dialog(number, title)
        .icon("repgen1")
        .handlers(Fn::REPGEN_INIT, Fn::REPGEN_COMMAND)
        .on(dentry::kFunctionKey, Fn::REPGEN_FUNCTIONKEY)
        .on(dentry::kOpenLookup, Fn::REPGEN_COMMAND)
        .on(dentry::kGridDoubleClick, Fn::REPGEN_COMMAND)
        .card("Designs a report of your own. Each line here becomes a column of the report.")
        .keeps({storedText(id::FileName, kLongestFileName)})
        .row({"&Type", combo(TypeChoice, 20).card("Which records the report goes through."), gap(), "&Description",
              text(Description, kNameLength), spring(), "Total Width", integer(TotalWidth).readOnly()})
        .add(definitionLines())
        .add(label("F4 or a double click chooses a line's variable and options. F7 inserts a line and F6 deletes one."))
        .buttons({button(PrintTemplate, "&Print Template").card("Prints this design.")},
                 {saveButton(), button(id::Abandon, "C&lear").card("Starts again with an empty design."), close()});
}

Dialog newDefinition() {
    return designer(dlg::ReportDesigner, "New Report");
}

// Has its own dialog number, by which the shared handlers can tell an edit from a new report.
Dialog editDefinition() {
    return designer(dlg::ReportDesignerLines, "Edit Report");
}

// Offers what the St column holds as a code: a priority with a direction, so that 2D means second
// priority, descending.
Item sortOptions() {
    Items priorities{"Priority"};
    // The ids count from 0 and the captions from 1, so priority 3 is the button FirstPriority + 2.
    for (int i = 0; i < kPriorities; ++i) priorities.push_back(radio(FirstPriority + i, std::to_string(i + 1)));
    return group("Sort", column({row({checkBox(NoSort, "Do not s&ort"), gap(), radio(Ascending, "&Ascending"),
                                      radio(Descending, "&Descending")}),
                                 row(priorities)}));
}

// The four choices match the codes of the B column: N, L, P, or a digit. The last one takes its
// digit from PrefixLength, a single character wide, which keeps the prefix within the 9 characters
// the code can express.
Item breakOptions() {
    return group("Break when it changes",
                 column({radio(NoBreak, "No break"), radio(LineBreak, "New &group"), radio(PageBreak, "New &page"),
                         row({radio(PrefixBreak, "On the &first"), digits(PrefixLength, 1).width(2), "characters"})}));
}

// The variable list and the expression share one place in an overlay, and the expression starts
// hidden; the box for a calculated field sits beside them. The Options button also starts hidden,
// so the dialog's procedure has to show either of them when it is wanted. OK is an ordinary button
// with the id Apply, made the default so that Enter presses it.
Dialog variablePicker() {
    // Multiplication doesn't bind tighter than addition: with A at 3 and B at 4, A + B * 2 gives
    // 14 and not 11. Letters may refer only to lines above this one.
    const Item expression = text(Expression, kVariableLength)
                                .hidden()
                                .card("Letters of earlier lines, numbers and + - * / ( ), worked from left to right.");
    return Dialog(dlg::VariableFinder, "Report Variable")
        .handlers(Fn::REPGENLAZYLIST_INIT, Fn::REPGENLAZYLIST_COMMAND)
        .card("Chooses what a column of the report shows, and how it sorts, groups and totals.")
        .form({{"&Variable", overlay({combo(VariableChoice, kNameLength), expression}),
                checkBox(Calculated, "Ca&lculated field")},
               {"&Heading", text(Heading, kNameLength), checkBox(DoNotPrint, "Do &not print")},
               {"&Criteria", text(Criteria, kNameLength).card(kCriteriaHint), gap()}})
        .add(sortOptions())
        .row({breakOptions().grows(),
              group("Totals", column({radio(NoTotals, "No totals"), radio(WithTotals, "&Totals"),
                                      radio(TotalsOnly, "Totals onl&y")}))
                  .grows(),
              group("Sign", column({radio(AsStored, "As stored"), radio(Signed, "&Signed"),
                                    radio(DebitsOnly, "De&bits only"), radio(CreditsOnly, "C&redits only")}))
                  .grows()})
        .buttons({button(ApplyOptionsOnly, "Opt&ions").hidden()}, {button(Apply, "OK").isDefault(), cancel()});
}

// The two designer dialogs go through wrappers because a describer takes no arguments.
const Describe kDialogs{newDefinition, editDefinition, variablePicker};

}  // namespace
}  // namespace app::res
