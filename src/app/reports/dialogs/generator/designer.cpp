// The report designer: a definition's type, its description and the grid of its lines.

#include "app/res/ids/designer.h"

#include "app/reports/dialogs/generator/line_grid.h"
#include "app/reports/dialogs/generator/picker.h"
#include "app/reports/rules/generator/expression.h"
#include "app/reports/rules/generator/output.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/file_choosers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/report_output.h"
#include "dentry/fields.h"
#include "dentry/grid/grid.h"
#include "platform/base/text.h"
#include "platform/controls/combo_box.h"
#include "platform/window/input.h"

using namespace platform;
using namespace records;

namespace app::generator {
namespace {

using namespace dentry;
using namespace id::designer;

// These are the first entries of kReportTypeNames, so a row of the list below this number is also
// the value of a ReportType. A definition of a later type can still be opened, and open() then
// adds its name.
constexpr int kOfferedTypes = 4;

// Kept by the dialog, because a Designer lives only as long as one event.
struct DesignerState {
    ReportDefinition kind;     // the type and its variables; the lines are in the grid
    bool typeSettled = false;  // another type now means starting again
};

// A short-lived view of the dialog, made for each event. What must last is in DesignerState or in
// the controls. The grid holds a reference to state_.kind, so the state is changed in place and
// grid_ must be declared after state_.
class Designer {
public:
    explicit Designer(Form dialog)
        : dialog_(dialog), state_(dialog.state<DesignerState>()), grid_(dialog, state_.kind) {}

    void start() {
        offerTypes();
        grid_.fill({});
        // This reads the current row of the type list, so offerTypes must come before it.
        loadType();
        dialog_.focus(TypeChoice);

        const Form reports = findDialog(dlg::Reports);
        // The name comes from the reports window, which stored it before opening this dialog. The
        // plain ReportDesigner starts empty.
        if (dialog_.dialogNumber() == dlg::ReportDesignerLines && reports) open(reports.text(id::FileName));
    }

    void command(const Event& event) {
        switch (event.id()) {
            case id::Save: return save();
            case id::Abandon: return clear();
            case TypeChoice: return typeNotified(event.notification());
            case ChooseVariable: return chooseVariable();
            case PrintTemplate: return PrintDefinitionTemplate();
            case Recount:
            case id::Grid: return recount();
            case id::Cancel:
                // Cancel asks about unsaved work first, while CloseAll falls in below the question
                // and closes at once.
                if (staysWithUnsavedWork(dialog_, id::Cancel)) return;
                [[fallthrough]];
            case id::CloseAll: return dialog_.cancel();
        }
    }

    void insertLine() {
        if (grid_.count() >= kMostLines) return;
        // No line is being replaced, so the picker gets the whole definition and an empty line to
        // start from. If the user cancels, nothing is inserted.
        if (const auto line = pickVariable(dialog_, definition(), grid_.current(), {})) grid_.insertAtCursor(*line);
        recount();
        dialog_.focus(id::Grid);
    }

    bool checkLine(LineEvent event) {
        grid_.reletter();
        // Advancing is refused on the last permitted line. With up to 51 lines that is index 50;
        // in a definition of 60 lines it is index 59.
        return event != LineEvent::Advance || grid_.current() < std::max(kMostLines, grid_.count()) - 1;
    }

    bool checkName(std::string_view typed) {
        const int index = grid_.current();
        ReportLineDesign line = grid_.line(index);
        // The focus has already moved when the name is checked, so a user on the way to Abandon or
        // Cancel is not held back by a bad name.
        const bool givingUp = GetFocus() == dialog_.control(id::Abandon) || GetFocus() == dialog_.control(id::Cancel);
        if (givingUp || typed.empty() || (index >= kMostLines && line.name.empty())) {
            FEFSHOWCELL(dialog_.control(id::Grid));
            return true;
        }

        // A name typed into an unnamed line starts from default options instead of whatever its
        // cells held.
        if (line.name.empty()) line = {};
        line.name = typed;
        // This may open the picker. If the user cancels it, or an expression fails its check, the
        // result is false and the line is not changed.
        const std::optional<ReportLineDesign> named = withVariable(line);
        if (named) ApplyChosenVariable(*named);
        return named.has_value();
    }

private:
    ComboBox types() const { return {dialog_.control(TypeChoice)}; }

    // Put together from the controls and the state at each call, so the lines are always those now
    // in the grid.
    ReportDefinition definition() const {
        return {dialog_.text(Description), state_.kind.type, grid_.lines(), state_.kind.variables};
    }

    void offerTypes() const {
        for (const std::string_view name : std::span(kReportTypeNames).first(kOfferedTypes)) types().add(name);
        dialog_.set(TypeChoice, 0);
    }

    void loadType() {
        // A row past the offered types is a name that open() added. Its number is no ReportType,
        // so the type already in the state is kept.
        if (types().current() < kOfferedTypes) state_.kind.type = static_cast<ReportType>(types().current());
        if (const Outcome loaded = LoadReportVariables(state_.kind); !loaded) ErrorBox(loaded.message, loaded.detail);
    }

    // Leaving the list settles the type. From then on, choosing another clears the grid before the
    // new variables are loaded, as the lines refer to those of the old type. Choosing the same
    // type again does nothing.
    void typeNotified(int code) {
        if (code == CBN_KILLFOCUS) state_.typeSettled = true;
        if (code != CBN_SELCHANGE || types().text(types().current()) == typeName()) return;
        if (state_.typeSettled) clear();
        loadType();
    }

    std::string_view typeName() const { return kReportTypeNames[static_cast<int>(state_.kind.type)]; }

    void open(const std::string& name) {
        dialog_.store(id::FileName, name);
        const std::string path = definitionPath(books(), pathFromText(name));
        ReportDefinition read;
        Outcome outcome = readDefinition(path, read, ForeignFile::HeaderOnly);
        // Each line needs a letter for expressions to refer to, so a definition with more lines
        // than letters is refused as a file that cannot be opened. The state and the grid are
        // still untouched here.
        if (std::ssize(read.lines) > kLetteredLines) outcome = failed(msg::UnableToOpenFile, textFromPath(path));
        if (!outcome) return ErrorBox(outcome.message, outcome.detail);

        // The state comes before the type list and the grid, since typeName() and the widths in
        // the grid are taken from it.
        state_ = {{.type = read.type, .variables = read.variables}, true};
        const int type = static_cast<int>(read.type);
        // Type 2 selects row 2, while a type of 4 or more is added to the list and selected at the
        // row that add returns.
        dialog_.set(TypeChoice, type < kOfferedTypes ? type : types().add(typeName()));
        dialog_.set(Description, read.description);
        grid_.fill(read.lines);
        recount();
        dialog_.focus(Description);
        // The lines depend on this type's variables, so the type is locked until clear() enables
        // it again.
        dialog_.enable(TypeChoice, false);
    }

    void clear() {
        grid_.fill({});
        dialog_.set(Description, "");
        dialog_.enable(TypeChoice);
        recount();
        RESETMODIFYFLAGS(dialog_);
        // The reports window then has no name to look for, and its next refill selects the first
        // report.
        if (const Form reports = findDialog(dlg::Reports)) reports.store(id::FileName, "");
    }

    void recount() const {
        grid_.reletter();
        dialog_.set(TotalWidth, definition().totalWidth());
    }

    // The current line's own sort priority is free for it to choose again.
    std::optional<ReportLineDesign> pickForCurrentLine(const ReportLineDesign& line) const {
        ReportDefinition others = definition();
        // There must be a current line before the erase below, which would otherwise step in front
        // of the first line.
        if (grid_.current() < 0) return std::nullopt;
        others.lines.erase(others.lines.begin() + grid_.current());
        return pickVariable(dialog_, std::move(others), grid_.current(), line);
    }

    // Completes a line whose name has just been typed, asking the user when it is that of no variable.
    std::optional<ReportLineDesign> withVariable(ReportLineDesign line) const {
        // An expression has no variable to look up. It is checked against the whole definition
        // from its own place, and a faulty one is shown to the user and rejected.
        if (line.calculated()) {
            const bool sound = showOutcome(dialog_, CheckCalculatedField(line.name, definition(), grid_.current()));
            return sound ? std::optional(line) : std::nullopt;
        }
        const std::optional<int> variable = state_.kind.variableNamed(line.name);
        if (!variable) return pickForCurrentLine(line);

        line.variable = *variable;
        // Only an empty heading is filled in, so one that the user wrote survives a change of
        // variable.
        if (line.heading.empty()) line.heading = state_.kind.variableOf(line).heading;
        return line;
    }

    void chooseVariable() const {
        const HWND grid = dialog_.control(id::Grid);
        ReportLineDesign line = grid_.line(grid_.current());
        // While the name cell is being edited, its text may not be in the grid yet, so it is taken
        // from the edit field.
        if (FEFGETCURRENTID(grid) == NameColumn) line.name = trimmed(FEFGETEDITTEXT(grid));
        if (const auto chosen = pickForCurrentLine(line)) ApplyChosenVariable(*chosen);
        SetFocus(grid);
    }

    void ApplyChosenVariable(const ReportLineDesign& line) const {
        grid_.setLine(grid_.current(), line);
        recount();
    }

    void PrintDefinitionTemplate() const {
        // Unnamed lines at the end are taken off this copy only. The grid keeps them, and those
        // between named lines are printed.
        ReportDefinition design = definition();
        while (!design.lines.empty() && design.lines.back().name.empty()) design.lines.pop_back();
        sendToPrinter(dialog_, [&](const std::string& path, const OutputDefaults&) {
            return writeDefinitionTemplate(books(), design, path);
        });
    }

    void save() const {
        ReportDefinition design = definition();
        // The lines are handed over for change, so what is written below is the prepared copy and
        // not the grid as it stands.
        if (!showOutcome(dialog_, prepareForSaving(design.lines))) return;
        // With no lines left there is nothing to write: no file name is asked for, and the dialog
        // still closes as accepted.
        if (!design.lines.empty()) {
            if (!SaveReportFileAs(dialog_)) return;
            const std::string path = definitionPath(books(), pathFromText(dialog_.text(id::FileName)));
            if (!showOutcome(dialog_, writeDefinition(path, design))) return;
        }
        // The refill is posted, so the reports window lists its files again after this command has
        // finished.
        if (const Form reports = findDialog(dlg::Reports)) reports.postCommand(id::Refill);
        dialog_.accept();
    }

    Form dialog_;
    DesignerState& state_;
    LineGrid grid_;
};

int REPGEN_INIT(const Event& event) {
    Designer(event.dialog).start();
    return 0;
}

// The framework's own look-up, which would fill only the name, is taken and dropped.
int REPGEN_COMMAND(const Event& event) {
    // The double click is turned into a command, which comes back here as WM_COMMAND and reaches
    // chooseVariable.
    if (event.message == kGridDoubleClick) event.dialog.postCommand(ChooseVariable);
    if (event.message == WM_COMMAND) Designer(event.dialog).command(event);
    return 1;
}

int REPGEN_FUNCTIONKEY(const Event& event) {
    if (event.wParam == VK_F7) Designer(event.dialog).insertLine();
    return 1;
}

bool REPGENLINECHECK(HWND dialog, HWND, LineEvent event) {
    return Designer(dialog).checkLine(event);
}

bool REPGENVALVARIABLE(HWND dialog, HWND, int, TypedText text) {
    // A cell without text counts as an empty name, which checkName lets through.
    return Designer(dialog).checkName(trimmed(text.value_or("")));
}

const Handlers kHandlers{
    {Fn::REPGEN_INIT, REPGEN_INIT},
    {Fn::REPGEN_COMMAND, REPGEN_COMMAND},
    {Fn::REPGEN_FUNCTIONKEY, REPGEN_FUNCTIONKEY},
    {Fn::REPGENLINECHECK, REPGENLINECHECK},
    {Fn::REPGENVALVARIABLE, REPGENVALVARIABLE},
};

}  // namespace
}  // namespace app::generator
