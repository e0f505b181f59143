// Picking another family in the Font dialog keeps the style that was chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QListView>

#include "platform/desktop/common_dialogs.h"
#include "support/operator/operator.h"

namespace {

using namespace platform;

QFontDialog* shownFontDialog() {
    // A dialog that is closed but not yet destroyed can still be among the top-level widgets, so
    // hidden ones are passed over.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFontDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

// As a click in the list of families does.
bool pickFamily(QFontDialog& dialog, const QString& family) {
    // A font dialog has several lists, for styles and sizes as well as families. The first that
    // holds exactly this text is taken, and false means that none does, as when the family is not
    // installed.
    for (QListView* list : dialog.findChildren<QListView*>()) {
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, family, 1, Qt::MatchExactly);
        if (found.isEmpty()) continue;
        list->setCurrentIndex(found.first());
        return true;
    }
    return false;
}

// Qt took the family's first style, such as Condensed or Bold, in place of a regular or an italic one.
TEST(FontDialog, KeepsTheStyleChosenWhereTheNewFamilyHasItAndElseTakesItsRegular) {
    // Styles are expected by the family's own names: the regular of DejaVu Sans is Book and its
    // italic is Oblique, so asking for plain italic there must end at Oblique.
    const struct {
        const char* from;
        bool bold, italic;
        const char* to;
        const char* style;
    } cases[] = {
        {"Liberation Sans", false, false, "DejaVu Sans", "Book"},
        {"Liberation Sans", true, false, "DejaVu Sans", "Bold"},
        {"Liberation Serif", false, true, "DejaVu Serif", "Italic"},
        {"Liberation Sans", false, true, "DejaVu Sans", "Oblique"},
        {"Liberation Sans", true, true, "Liberation Sans Narrow", "Bold Italic"},
    };
    support::Operator user;
    for (const auto& [from, bold, italic, to, style] : cases) {
        SCOPED_TRACE(std::string(from) + " to " + to);
        CHOOSEFONT request{.font = {.lfWeight = bold ? FW_BOLD : FW_NORMAL, .lfItalic = italic, .lfFaceName = from},
                           .points = 10,
                           .effects = false};
        // Both this and the request are filled in through references while the dialog is up, so
        // they must outlive the call and are read only after the dialog is accepted and events
        // have settled.
        bool chosen = false;
        user.run([&] { chosen = ChooseFont(request); });
        QFontDialog* dialog = shownFontDialog();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(pickFamily(*dialog, to));
        user.settle();
        EXPECT_EQ(dialog->currentFont().styleName(), style);
        dialog->accept();
        user.settle();
        ASSERT_TRUE(chosen);
        EXPECT_EQ(request.font.lfFaceName, to);
        // The style's name was checked in the dialog; these check that the same choice reaches the
        // caller as weight and italic flags.
        EXPECT_EQ(request.font.lfWeight == FW_BOLD, bold);
        EXPECT_EQ(request.font.lfItalic != 0, italic);
    }
}

}  // namespace
