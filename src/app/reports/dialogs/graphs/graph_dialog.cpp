// The graph of an account's or a product's months: the user's choices, and the answers to the graph control.

#include <algorithm>

#include "app/reports/rules/graphs/figures.h"
#include "app/res/ids/graphs.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/rules/labels.h"
#include "dentry/messages.h"
#include "dentry/services.h"
#include "dentry/widgets/bitmap_button.h"
#include "dentry/widgets/colours.h"
#include "dentry/widgets/graph_control.h"
#include "graph/graph.h"
#include "platform/draw/colours.h"
#include "platform/draw/shapes.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"

using namespace platform;
using namespace records;

namespace app::graphs {
namespace {

using namespace dentry;
using namespace graph;
using namespace id::graphs;

// The button is the id that picks the kind in the dialog, and showKind also uses it to tell which
// button to press. The flags go into the graph's own flags and the options into its axis
// description, so a row of kKinds is the whole definition of a kind.
struct GraphKind {
    int button;
    DWORD flags;
    DWORD options;
};
// The months of every chosen series along an axis: as bars, deep bars, lines with markers, or markers alone. A pie
// would show one series of the up to three that the graph compares, so none is offered.
constexpr GraphKind kKinds[] = {
    {DeepBars, k3DBarGraph, 0},
    {Bars, kBarGraph, 0},
    {Line, kLineGraph, kAxisSquareMarkers},
    {Scatter, kLineGraph, kAxisMarkersOnly | kAxisShapedMarkers},
};

// Indexed by Series, not by position in the legend, so a series keeps its colour whichever others
// are drawn.
constexpr COLORREF kSeriesColours[] = {RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0)};

constexpr COLORREF kPlotColour = RGB(240, 244, 249);
constexpr COLORREF kGridColour = RGB(198, 205, 215);
constexpr COLORREF kAxisColour = RGB(110, 120, 134);
constexpr COLORREF kLabelColour = RGB(64, 74, 88);
constexpr COLORREF kShadowColour = RGB(214, 218, 224);

// The control's blocks point into this.
struct GraphState {
    GraphKind kind = kKinds[0];
    // The series that the others are measured against, empty while Compare is not ticked. Only
    // followComparison changes it.
    std::optional<Series> compared;
    // Names and month labels are each ended by a null, and c_str() adds one more, which closes the
    // list.
    std::string legendTexts;
    std::string monthLabels;
    std::string company;
    // Kept here because the graph's description holds pointers to the values and the title, which
    // must outlive the call that gives them.
    Figures figures;
};

// The windows of the graph, the legend and the view belong to the control, so they are asked for
// whenever needed and never stored.
HWND partOf(Form dialog, GraphControlMessage request) {
    return HWND::from(dialog.send(Picture, request));
}

COLORREF backgroundOf(Form dialog) {
    return KESTCOLORSON(dialog) ? GETGLOBALCOLOR(kColourBackground, dialog) : GetSysColor(COLOR_BTNFACE);
}

// There is always something to draw: with nothing chosen, the first series that can be is ticked again.
SeriesChoice choiceIn(Form dialog) {
    // The base series comes from the state, not from the radio buttons, so followComparison must
    // have run after any change to them.
    SeriesChoice choice{.compared = dialog.state<GraphState>().compared};
    // The check boxes have consecutive ids, in the order of Series, and so do the comparison
    // buttons from FirstCompared.
    for (const Series series : kAllSeries) choice.chosen[series] = dialog.checked(FirstSeries + series);
    if (choice.drawn().empty()) {
        // A base cannot stand in for the others: when Actuals is the base, Budgets is ticked, and
        // in all other cases Actuals is. The check box is set along with the choice, so the dialog
        // shows what is drawn.
        const Series fallback = choice.compared == Actuals ? Budgets : Actuals;
        choice.chosen[fallback] = true;
        dialog.set(FirstSeries + fallback, 1);
    }
    return choice;
}

// --- The answers to the control ---

void describeLegend(Form dialog, LegendDescription& legend) {
    // The legend gets a pointer into this string, which stays good until the next request rewrites
    // it.
    std::string& texts = dialog.state<GraphState>().legendTexts;
    const std::vector<Series> drawn = choiceIn(dialog).drawn();
    texts.clear();
    for (const Series series : drawn) texts.append(kSeriesNames[series]).push_back('\0');

    legend.itemCount = static_cast<int>(drawn.size());
    legend.itemTexts = texts.c_str();
    legend.host = dialog.control(LegendPanel);
    // The panel paints the shadow around the legend, whose size may change with the number of
    // items.
    InvalidateRect(legend.host);
}

using FiguresOf = Figures (*)(Form dialog, const SeriesChoice& choice);

// The figures are worked out afresh at each request, so a refresh picks up what has since changed
// in the record's window or in the choices.
void describeGraph(Form dialog, GraphParams& params, FiguresOf figuresOf) {
    GraphState& state = dialog.state<GraphState>();
    const SeriesChoice choice = choiceIn(dialog);
    // The figures are stored before the description is filled, since that takes pointers to the
    // stored copy and not to a temporary.
    Figures& figures = state.figures = figuresOf(dialog, choice);

    // Added to what the control has set already, which an assignment would wipe out.
    params.flags |= state.kind.flags | kGraphNoShadow;
    *params.description = {
        .minimum = figures.scale.minimum,
        .maximum = figures.scale.maximum,
        .step = figures.scale.step,
        .categoryCount = kMonthsInYear,
        .options = kAxisGrid | kAxisLabelsAtEdge | state.kind.options | (choice.compared ? kAxisSubtractBase : 0),
        .categoryTitle = "Months",
        .valueTitle = "Values",
        .title = state.company.c_str(),
        .subtitle = figures.title.c_str(),
        .seriesCount = figures.seriesCount,
        .categoryLabels = state.monthLabels.c_str(),
        .values = figures.values.data(),
        .baseSeries = figures.baseSeries,
    };
    // Rows count the drawn series, while colours go by the series itself. If the series at 0 and 2
    // are drawn, rows 0 and 1 become red and green. describeLegend lists the names in the same
    // order, which keeps name and colour together.
    WPARAM row = 0;
    for (const Series series : choice.drawn())
        SendMessage(partOf(dialog, kGraphGetLegend), kLegendRowColour, row++, kSeriesColours[series]);
}

// Done once, when the control opens, as the later descriptions only point at these strings. Labels
// go by the company's periods: the first is the month in which period 1 falls, which need not be
// January.
void prepareTexts(GraphState& state) {
    state.company = books().company.name.str();
    state.monthLabels.clear();
    for (int period = 1; period <= kMonthsInYear; ++period)
        state.monthLabels.append(shortMonthName(monthOfPeriod(books().company, period))).push_back('\0');
}

// Both graph procedures end here and differ only in figuresOf. The result is 1 for a request that
// was handled and 0 for one that was not.
int answer(HWND control, int operation, void* block, FiguresOf figuresOf) {
    const Form dialog = GetParent(control);
    switch (operation) {
        case kGraphOpen: prepareTexts(dialog.state<GraphState>()); return 1;
        case kGraphClose: return 1;
        // A refresh gets the same full answer as the first request. The type of the block depends
        // on the operation, so a new case must go with the cast that fits it.
        case kDescribeView:
        case kRefreshLegend: describeLegend(dialog, *static_cast<GraphViewParams*>(block)->legendDescription); return 1;
        case kDescribeGraph:
        case kRefreshGraph: describeGraph(dialog, *static_cast<GraphParams*>(block), figuresOf); return 1;
        default: return 0;
    }
}

// The record as its window has it, saved or not.
template <class Record>
Record shownRecord(int recordWindow, int buffer) {
    // When the window is not open, a value-initialised record takes its place, and the figures are
    // worked out from that.
    const Form window = findDialog(recordWindow);
    return window ? window.record<Record>(buffer) : Record{};
}

int KESTGRAPHPROC(HWND control, int operation, void* block) {
    // The lambda captures nothing, which lets it convert to the plain function pointer FiguresOf.
    // Whatever it needs must come through its parameters.
    return answer(control, operation, block, [](Form, const SeriesChoice& choice) {
        return nominalFigures(books(), shownRecord<NominalRecord>(dlg::NominalRecord, id::NominalBuffer), choice);
    });
}

int STOCKGRAPHPROC(HWND control, int operation, void* block) {
    return answer(control, operation, block, [](Form dialog, const SeriesChoice& choice) {
        return productFigures(shownRecord<ProductRecord>(dlg::ProductSales, id::ProductBuffer), choice,
                              dialog.checked(Quantities) ? ProductMeasure::Quantity : ProductMeasure::SalesValue);
    });
}

// --- The dialog ---

// The library's own colours are grey on grey.
void applyLook(Form dialog) {
    const std::pair<Message, LPARAM> look[] = {
        {kGraphBackground, kWhite},
        {kAxisPlotColour, kPlotColour},
        {kAxisGridColour, kGridColour},
        {kAxisLineColour, kAxisColour},
        {kAxisBottomLabelColour, kLabelColour},
        {kAxisSideLabelColour, kLabelColour},
        {kAxisCaptionColour, kLabelColour},
        {kAxisTitleFont, toParam(HFIELDBOLDFONT)},
        {kAxisSubtitleFont, toParam(HFIELDFONT)},
    };
    // The parts are asked for anew for every message, so no handle from before a rebuild is used.
    for (const auto& [message, value] : look) SendMessage(partOf(dialog, kGraphGetGraph), message, 0, value);
    SendMessage(partOf(dialog, kGraphGetView), kViewBackground, 0, backgroundOf(dialog));
    SendMessage(partOf(dialog, kGraphGetLegend), kLegendFont, 0, toParam(HFIELDFONT));
    SendMessage(partOf(dialog, kGraphGetLegend), kLegendBackground, 0, kWhite);
}

// The look comes after the request, so that it is applied to the parts as the request leaves them.
void work(Form dialog, GraphControlMessage request) {
    const WaitCursor wait;
    dialog.send(Picture, request);
    applyLook(dialog);
}

void showKind(Form dialog) {
    const int chosen = dialog.state<GraphState>().kind.button;
    for (const GraphKind& kind : kKinds) setButtonPressed(dialog.control(kind.button), kind.button == chosen);
}

// The series that the others are compared with cannot be left out.
void followComparison(Form dialog) {
    std::optional<Series>& compared = dialog.state<GraphState>().compared;
    const bool comparing = dialog.checked(Compare);
    // Cleared first, so that unticking Compare leaves no base behind and the graph returns to
    // plain figures.
    compared.reset();
    for (const Series series : kAllSeries) {
        const bool isBase = comparing && dialog.checked(FirstCompared + series);
        if (isBase) {
            compared = series;
            // The base is ticked and its box disabled. When another base is chosen, the former one
            // can be changed again but stays ticked.
            dialog.set(FirstSeries + series, 1);
        }
        dialog.enable(FirstCompared + series, comparing);
        dialog.enable(FirstSeries + series, !isBase);
    }
}

void start(Form dialog) {
    for (const Series series : kAllSeries) dialog.set(FirstSeries + series, 1);
    if (dialog.dialogNumber() == dlg::NominalGraph) {
        // The first base is chosen in advance, but followComparison keeps these buttons disabled
        // until Compare is ticked.
        dialog.set(FirstCompared, 1);
        followComparison(dialog);
    } else {
        dialog.set(Quantities, 1);
    }
    showKind(dialog);
    dialog.focus(DeepBars);
    // The first graph is drawn by the same branch that serves a later Refill, after the buttons
    // have been set that the answers read.
    dialog.command(id::Refill);
}

// Takes the ids from first up to but not including first + 3: with first at 100, those are 100,
// 101 and 102.
bool isOneOfThree(int command, int first) {
    return command >= first && command < first + std::ssize(kAllSeries);
}

// A new kind makes the control rebuild its graph, while other choices only refresh it. In both
// cases the state is updated before the request, because the control calls back for its
// description and the answers are read from there.
int SINGLEGRAPH_PROC(const Event& event) {
    const Form dialog = event.dialog;
    const int command = event.id();
    if (event.message == WM_INITDIALOG) {
        start(dialog);
    } else if (isCancel(command)) {
        dialog.cancel();
    } else if (const auto kind = std::ranges::find(kKinds, command, &GraphKind::button); kind != std::end(kKinds)) {
        dialog.state<GraphState>().kind = *kind;
        showKind(dialog);
        work(dialog, kGraphRebuild);
    } else if (command == Copy) {
        SendMessage(partOf(dialog, kGraphGetView), kViewCopy);
    } else if (command == Compare || isOneOfThree(command, FirstCompared)) {
        followComparison(dialog);
        work(dialog, kGraphRefresh);
    } else if (command == id::Refill || command == Redraw || isOneOfThree(command, FirstSeries) ||
               isOneOfThree(command, Quantities)) {
        work(dialog, kGraphRefresh);
    }
    return 1;
}

int LEGENDPAINT(const Event& event) {
    const HWND panel = event.dialog.control(LegendPanel);
    // A change of layout only marks the panel as needing paint. The shadow is drawn when the paint
    // message comes, at the place where the legend then is.
    if (event.message == kLayOut) {
        InvalidateRect(panel);
        return 0;
    }
    const PaintScope paint(panel);
    FillRect(paint.dc(), GetClientRect(panel), backgroundOf(event.dialog));
    // Until the control has a legend there is nothing to put a shadow around, and the panel is
    // plain background.
    if (const HWND legend = partOf(event.dialog, kGraphGetLegend))
        drawShadow(paint.dc(), rectInParent(legend), kShadowColour);
    return 0;
}

const Handlers kHandlers{
    {Fn::SINGLEGRAPH_PROC, SINGLEGRAPH_PROC},
    {Fn::KESTGRAPHPROC, KESTGRAPHPROC},
    {Fn::STOCKGRAPHPROC, STOCKGRAPHPROC},
    {Fn::LEGENDPAINT, LEGENDPAINT},
};

}  // namespace
}  // namespace app::graphs
