/*
 * Runs the dialog in which one report line gets its variable or expression and its options.
 * pickVariable leaves a request in the designer's state and opens the dialog; a Picker made for
 * each event finds that request through the dialog's owner. Until apply() the choices exist only
 * in the controls, so cancelling leaves the requested line unchanged. Radio buttons are set and
 * read through tables that pair each button with the letter stored in the line.
 */
#include "app/reports/dialogs/generator/picker.h"

#include "app/reports/rules/generator/expression.h"
#include "app/res/ids/designer.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "platform/base/text.h"
#include "platform/controls/combo_box.h"

using namespace platform;
using namespace records;

namespace app::generator {
namespace {

using namespace id::designer;

// Kept by the designer, whose picker reads it and leaves the result in `line`.
struct PickerRequest {
    // When a line is being changed, it is left out of these, so that its own sort priority does
    // not count as taken. They also carry the variables on offer.
    ReportDefinition others;
    int position = 0;
    // Holds the line to start from, and after acceptance the result.
    ReportLineDesign line;
};

// The radio buttons of one option, and the letter that each stands for.
struct Choice {
    int button;
    char letter;
};
using Choices = std::span<const Choice>;

// Stored for an option none of whose buttons is checked, as when totals and sign are disabled for
// a variable that is not an amount.
constexpr char kUnset = ' ';
// Stands for the prefix button only inside this dialog. The line itself stores the prefix length
// in its place.
constexpr char kByPrefix = '*';
// In each of these tables the first entry is the one that showChoice falls back on, so the order
// matters.
constexpr Choice kBreaks[] = {
    {NoBreak, kNo}, {LineBreak, kGroupBreak}, {PageBreak, kPageBreak}, {PrefixBreak, kByPrefix}};
constexpr Choice kTotals[] = {{NoTotals, kNo}, {WithTotals, kYes}, {TotalsOnly, kTotalsOnly}};
constexpr Choice kSigns[] = {
    {AsStored, kNo}, {Signed, kSigned}, {DebitsOnly, kDebitsOnly}, {CreditsOnly, kCreditsOnly}};
constexpr Choice kDirections[] = {{Ascending, kAscending}, {Descending, kDescending}};

class Picker {
public:
    explicit Picker(Form dialog)
        : dialog_(dialog), request_(dialog.owner().state<PickerRequest>()), list_{dialog.control(VariableChoice)} {}

    void start() const {
        // The variables are added in their own order, because a row of the list is used as the
        // variable's number in chosenVariable() and apply().
        for (const ReportVariable& variable : variables()) list_.add(variable.name);
        const ReportLineDesign& line = request_.line;
        dialog_.set(Calculated, line.calculated());
        if (line.calculated()) {
            dialog_.set(Expression, line.name);
        } else {
            list_.setCurrent(nearestVariable(line.name));
        }
        showKind();

        // A line with a known variable or an expression shows its own options. For any other name
        // the nearest variable is selected, and the options start from that variable's defaults.
        if (line.calculated() || request_.others.variableNamed(line.name)) {
            LoadPickerOptions(line);
        } else {
            ResetPickerOptions();
        }
        // Posted, so that the list drops down after this start-up code has returned.
        if (!line.calculated() && line.name.empty()) PostMessage(list_.window, CB_SHOWDROPDOWN, 1);
    }

    void command(const Event& event) const {
        switch (event.id()) {
            case VariableChoice:
                // Another variable brings its own heading and default options; only the criteria
                // are kept.
                if (event.notification() == CBN_SELCHANGE) ResetPickerOptions();
                if (event.notification() == CBN_DBLCLK) apply(true);
                break;
            case Calculated:
                // Turning the expression on or off puts the list back to its first row, and the
                // heading then follows from the kind now chosen.
                list_.setCurrent(0);
                showKind();
                dialog_.set(Heading, defaultHeading());
                // Whether these options apply depends on the type just changed. The letters still
                // checked are passed on, so they survive where the options remain enabled.
                showNumericOptions(chosenLetter(kTotals), chosenLetter(kSigns));
                break;
            case NoBreak:
            case LineBreak:
            case PageBreak:
            case PrefixBreak: dialog_.enable(PrefixLength, dialog_.checked(PrefixBreak)); break;
            case NoSort: EnableSortPriorities(0, false); break;
            case id::Ok:
            case Apply: apply(true); break;
            // Keeps the line's variable and name and stores only the options, unless the line is
            // calculated, when the expression is taken as well.
            case ApplyOptionsOnly: apply(false); break;
            case id::Cancel:
            case id::CloseAll: dialog_.cancel(); break;
        }
    }

private:
    const Variables& variables() const { return request_.others.variables; }
    bool calculated() const { return dialog_.checked(Calculated); }

    const ReportVariable& chosenVariable() const {
        return request_.others.variableOf({calculated() ? kCalculatedField : list_.current()});
    }
    const std::string& defaultHeading() const { return chosenVariable().heading; }

    // The variable of that name, or else the first that begins with as much of it as any does.
    int nearestVariable(std::string name) const {
        // For "SALX" without an exact match, it looks for a name beginning with "SALX", then
        // "SAL", "SA" and "S". If even one letter finds nothing, the first row is used.
        if (const auto exact = request_.others.variableNamed(name)) return *exact;
        for (; !name.empty(); name.pop_back()) {
            if (const int row = list_.ask(CB_FINDSTRING, 0, toParam(name.c_str())); row != CB_ERR) return row;
        }
        return 0;
    }

    // The list and the expression take turns in one place.
    void showKind() const {
        dialog_.show(VariableChoice, !calculated());
        dialog_.show(Expression, calculated());
        dialog_.focus(calculated() ? Expression : VariableChoice);
    }

    void showChoice(Choices choices, char letter, bool enabled = true) const {
        // A letter that the table does not hold, such as a blank, selects the first choice. A
        // disabled group has no button checked, which chosenLetter reads back as kUnset.
        const bool known = std::ranges::count(choices, letter, &Choice::letter) != 0;
        for (const Choice& choice : choices) {
            dialog_.set(choice.button, enabled && choice.letter == (known ? letter : choices.front().letter));
            dialog_.enable(choice.button, enabled);
        }
    }

    char chosenLetter(Choices choices) const {
        for (const Choice& choice : choices) {
            if (dialog_.checked(choice.button)) return choice.letter;
        }
        return kUnset;
    }

    void showNumericOptions(char totals, char sign) const {
        showChoice(kTotals, totals, isAmount(chosenVariable().type));
        showChoice(kSigns, sign, isAmount(chosenVariable().type));
    }

    bool isTaken(int priority) const {
        return std::ranges::count(request_.others.lines, priority, &ReportLineDesign::sortPriority) != 0;
    }

    // With no priority of its own, a line that sorts gets the first that is free.
    void EnableSortPriorities(int own, bool descending) const {
        // NoSort must be set before this is called, since the button decides whether any priority
        // can be chosen.
        const bool sorts = !dialog_.checked(NoSort);
        for (int priority = 1; priority <= kPriorities; ++priority) {
            // If 1 and 2 are taken and own is 0, own becomes 3 and then stays so. Buttons 1 and 2
            // are disabled, 3 is checked, and later free ones can be chosen. If all are taken,
            // none is checked.
            if (own == 0 && !isTaken(priority)) own = priority;
            dialog_.set(FirstPriority + priority - 1, sorts && priority == own);
            dialog_.enable(FirstPriority + priority - 1, sorts && (priority == own || !isTaken(priority)));
        }
        showChoice(kDirections, descending ? kDescending : kAscending, sorts);
    }

    void LoadPickerOptions(const ReportLineDesign& line) const {
        const bool byPrefix = line.groupLength() != 0;
        dialog_.set(Heading, line.heading);
        dialog_.set(Criteria, line.criteria);
        dialog_.set(DoNotPrint, !line.printed());
        dialog_.set(NoSort, line.sortPriority() == 0);
        EnableSortPriorities(line.sortPriority(), line.descending());
        showChoice(kBreaks, byPrefix ? kByPrefix : line.grouping);
        // Without a prefix the field shows 1 and is disabled, ready for when PrefixBreak is
        // chosen.
        dialog_.set(PrefixLength, std::to_string(std::max(line.groupLength(), 1)));
        dialog_.enable(PrefixLength, byPrefix);
        showNumericOptions(line.totals, line.sign);
    }

    void ResetPickerOptions() const {
        // The members not named here take their defaults, so sorting, breaks and totals do not
        // carry over from the variable chosen before.
        LoadPickerOptions({.heading = defaultHeading(), .criteria = dialog_.text(Criteria)});
    }

    void StorePickerOptions(ReportLineDesign& line) const {
        line.heading = dialog_.text(Heading);
        line.criteria = dialog_.text(Criteria);
        line.print = dialog_.checked(DoNotPrint) ? kNo : kYes;
        line.totals = chosenLetter(kTotals);
        line.sign = chosenLetter(kSigns);
        // The length takes the place of the break letter, and only its first character is stored:
        // a prefix of 3 gives '3'.
        line.grouping = dialog_.checked(PrefixBreak) ? dialog_.padded(PrefixLength).front() : chosenLetter(kBreaks);
        // Cleared first, so that a line with no priority checked does not keep its old sorting.
        // Priority 2 with Descending gives "2" followed by the letter for descending.
        line.sort.clear();
        for (int priority = 1; priority <= kPriorities; ++priority) {
            if (dialog_.checked(FirstPriority + priority - 1))
                line.sort = std::to_string(priority) + chosenLetter(kDirections);
        }
    }

    void apply(bool withVariable) const {
        ReportLineDesign& line = request_.line;
        if (calculated()) {
            const std::string expression = dialog_.text(Expression);
            // A faulty expression keeps the dialog open with the focus on it, and the requested
            // line is not yet touched.
            if (!showOutcome(dialog_, CheckCalculatedField(expression, request_.others, request_.position)))
                return dialog_.focus(Expression);
            // The line is replaced as a whole, so the options can be stored only after this.
            line = {kCalculatedField, expression};
        } else if (withVariable) {
            line = {list_.current(), chosenVariable().name};
        }
        StorePickerOptions(line);
        dialog_.accept();
    }

    Form dialog_;
    PickerRequest& request_;
    ComboBox list_;
};

int REPGENLAZYLIST_INIT(const Event& event) {
    Picker(event.dialog).start();
    return 0;
}

int REPGENLAZYLIST_COMMAND(const Event& event) {
    Picker(event.dialog).command(event);
    return 1;
}

const Handlers kHandlers{
    {Fn::REPGENLAZYLIST_INIT, REPGENLAZYLIST_INIT},
    {Fn::REPGENLAZYLIST_COMMAND, REPGENLAZYLIST_COMMAND},
};

}  // namespace

std::optional<ReportLineDesign> pickVariable(Form designer, ReportDefinition others, int position,
                                             ReportLineDesign line) {
    // The request must be in place before the dialog opens, as Picker::start() reads it from
    // there.
    designer.state<PickerRequest>() = {std::move(others), position, std::move(line)};
    if (openDialog(Module::Rep, dlg::VariableFinder, designer) != DialogResult::Accepted) return std::nullopt;
    // The picker has written its result over the line in the request, so it is read back from the
    // designer's state.
    return designer.state<PickerRequest>().line;
}

}  // namespace app::generator
