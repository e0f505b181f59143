// The graph of a nominal account.

#include "app/res/ids/graphs.h"
#include "app/res/vocabulary.h"
#include "dentry/widgets/bitmap_button.h"
#include "dentry/widgets/pictures.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

using namespace id::graphs;

// Makes a picture button that stays down once pressed, so that the bar can show which kind of
// graph is in use. Copy is an action and not a state, which is why it is built without this
// helper.
Item kindButton(int id, std::string_view caption, std::string_view picture, std::string_view hint) {
    return pictureButton(id, caption, picture).toggle().style(dentry::kButtonSticky).card(hint);
}

// The check boxes and the radio buttons list the series in one order, so an offset means the same
// series in both: FirstSeries + 1 shows the budgets and FirstCompared + 1 compares with them. Keep
// the two lists in step.
Item seriesChoices() {
    const Item shown = group("Show", column({checkBox(FirstSeries, "&Actuals"), checkBox(FirstSeries + 1, "B&udgets"),
                                             checkBox(FirstSeries + 2, "&PrevYear")}));
    const Item compare =
        checkBox(Compare, "Co&mpare with").card("Shows how far the other figures lie from one of them.");
    const Item against =
        group("Differences", column({compare, radio(FirstCompared, "Actuals"), radio(FirstCompared + 1, "Budgets"),
                                     radio(FirstCompared + 2, "PrevYear")}));
    return column({shown, against, sketchPad(LegendPanel, 120, 84)});
}

// One procedure serves as both the initialiser and the command handler. LEGENDPAINT likewise
// answers two messages, painting and laying out, so it must tell them apart. The legend it draws
// goes on the sketch pad that seriesChoices() puts beside the graph.
Dialog nominalGraph() {
    return Dialog(dlg::NominalGraph, "Nominal Graph", Kind::Modeless)
        .icon("graph3d")
        .handlers(Fn::SINGLEGRAPH_PROC, Fn::SINGLEGRAPH_PROC)
        .on(dentry::kPaintSketchPad, Fn::LEGENDPAINT)
        .on(dentry::kLayOut, Fn::LEGENDPAINT)
        .card("Draws the account's twelve months, and follows its record window.")
        .add(pictureBar({kindButton(Bars, "&Bar", "graphbar", "Draws flat bars."),
                         kindButton(DeepBars, "3-&D Bar", "graph3d", "Draws bars in three dimensions."),
                         kindButton(Line, "&Line", "graphline", "Joins the months with lines."),
                         kindButton(Scatter, "&Scatter", "graphscatter", "Marks each month's figure."),
                         pictureButton(Copy, "&Copy", "copy").card("Puts the graph and its legend on the clipboard.")}))
        .row({dentry::builder::graph(Picture, Fn::KESTGRAPHPROC, 680, 390), seriesChoices()})  // not the library
        .buttons({close()});
}

const Describe kDialogs{nominalGraph};

}  // namespace
}  // namespace app::res
