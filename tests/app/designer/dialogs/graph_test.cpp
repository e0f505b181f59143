// The graph of a nominal account, from its record window.
#include "graph/graph.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "app/res/ids/ledgers.h"
#include "app/shell/dialogs/application.h"
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

using namespace platform;

// Drives the nominal graph through its windows, copies its picture to the clipboard and judges it
// by where certain colours appear. The measuring helpers read the image left by the last copy(),
// so a test has to copy again after each change before it looks at pixels.
constexpr QRgb kRed = qRgb(255, 0, 0), kDarkRed = qRgb(127, 0, 0), kYellow = qRgb(255, 255, 0),
               kGreen = qRgb(0, 255, 0);

class NominalGraph : public support::Journey {
protected:
    void openGraphOfSales(double invoiced) {
        company.addCustomer("ACME");
        company.enter({TransactionType::SI, "ACME", "4000", invoiced});
        start().menu("Options", "Nominal Ledger").select("4000").press("Record").press("Graph");
    }

    QRect graphArea() const {
        // The graph's own size splits the copy: the graph lies at the left, and what lies beyond
        // its width is the legend.
        const RECT client = GetClientRect(user.controlsOfClass(graph::kGraphClass).at(0));
        return {0, 0, client.right, client.bottom};
    }

    const QImage& copy() {
        user.press("Copy");
        return copied = QGuiApplication::clipboard()->image();
    }

    // The smallest rectangle that holds all of a colour in that part of the copy.
    QRect extentOf(QRgb colour, QRect area) const {
        // Starts out null, so a colour that never appears gives an invalid rectangle, which the
        // tests take as absent.
        QRect extent;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (copied.pixel(x, y) == colour) extent |= QRect(x, y, 1, 1);
            }
        }
        return extent;
    }
    QRect inGraph(QRgb colour) const { return extentOf(colour, graphArea()); }
    bool inLegend(QRgb colour) const {
        return extentOf(colour, copied.rect().adjusted(graphArea().width(), 0, 0, 0)).isValid();
    }

    QImage copied;
};

TEST_F(NominalGraph, ShowsMillionsToScaleAndCopiesThemWithTheLegend) {
    constexpr QRgb kGrid = qRgb(198, 205, 215);
    openGraphOfSales(9'500'000);
    ASSERT_GT(copy().width(), graphArea().width());
    EXPECT_TRUE(inLegend(kRed) && inLegend(kYellow) && inLegend(kGreen));

    // The wall's right edge is all nine steps high. The bar's face lies inside its outline.
    const QRect grid = inGraph(kGrid);
    const int wall = extentOf(kGrid, {grid.right(), 0, 1, grid.bottom()}).height();
    // A wall of 270 rows expects 240: the red face may have 238 to 240 rows, with 1 added for the
    // outline.
    EXPECT_NEAR(inGraph(kRed).height() + 1, wall * 8.0 / 9, 1);
    // The darker red reaches further right than the face, as the side of a solid bar does.
    EXPECT_GT(inGraph(kDarkRed).right(), inGraph(kRed).right());
}

TEST_F(NominalGraph, FollowsItsChoicesAndItsRecord) {
    openGraphOfSales(800);
    user.press("Bar").tick("Actuals", false).tick("PrevYear", false);
    copy();
    // Only Budgets is still ticked, and no budget was entered: yellow is in the legend but not in
    // the graph.
    EXPECT_TRUE(inLegend(kYellow) && !inLegend(kRed) && !inGraph(kYellow).isValid());
    user.tick("Budgets", false);
    // Clearing the last choice ticks Actuals again, so the graph is not left without figures.
    EXPECT_TRUE(user.ticked("Actuals"));

    user.tick("Compare with");
    EXPECT_TRUE(user.ticked("Budgets"));
    copy();
    EXPECT_TRUE(inGraph(kYellow).isValid() && !inLegend(kRed));

    user.tick("Compare with", false).tick("PrevYear");
    // The graph stays open while the record changes, and has to pick up the new figure once the
    // field is left.
    user.activate("Nominal Record").fill(id::FirstLastYear, "-300").tab().activate("Nominal Graph");
    user.press("Line");
    copy();
    EXPECT_GT(inGraph(kGreen).height(), graphArea().height() / 5);

    user.activate("Nominal Record").closeWindow().answer("Exit", "Yes");
    // Closing the record also closes the graph that was opened from it.
    EXPECT_FALSE(findDialog(dlg::NominalGraph));
}

}  // namespace
}  // namespace app
