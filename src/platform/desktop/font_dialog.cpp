// The font and colour dialogs.

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "platform/desktop/qt_dialog.h"
#include "platform/desktop/seam.h"
#include "platform/draw/context.h"

namespace platform {
namespace {

struct NamedColour {
    const char* name;
    COLORREF value;
};

constexpr NamedColour kInks[] = {
    {"Black", kBlack},        {"Maroon", RGB(128, 0, 0)},   {"Green", RGB(0, 128, 0)},  {"Olive", RGB(128, 128, 0)},
    {"Navy", RGB(0, 0, 128)}, {"Purple", RGB(128, 0, 128)}, {"Teal", RGB(0, 128, 128)}, {"Grey", kDarkGrey},
    {"Red", RGB(255, 0, 0)},  {"Blue", RGB(0, 0, 255)},     {"White", kWhite},
};

QComboBox* inkChooser(COLORREF current) {
    auto* chooser = new QComboBox;
    const auto add = [chooser](const NamedColour& ink) {
        QPixmap swatch(chooser->iconSize());
        swatch.fill(toQColor(ink.value));
        chooser->addItem(swatch, ink.name, ink.value);
    };
    for (const NamedColour& ink : kInks) add(ink);
    if (chooser->findData(current) < 0) add({"Current", current});
    chooser->setCurrentIndex(chooser->findData(current));
    return chooser;
}

// Qt's dialog has no choice of colour: one goes in beside its buttons.
void addBesideButtons(QFontDialog& dialog, QComboBox* ink) {
    ink->setParent(&dialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    auto* label = new QLabel("&Colour:");
    label->setBuddy(ink);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(ink, 1);
    grid->addLayout(row, grid->rowCount() - 1, 0);
}

QFont proposed(const CHOOSEFONT& request) {
    QFont font(drawing::familyFor(request.font), std::max(request.points, 1));
    font.setBold(request.font.lfWeight >= FW_BOLD);
    font.setItalic(request.font.lfItalic);
    font.setUnderline(request.font.lfUnderline);
    font.setStrikeOut(request.font.lfStrikeOut);
    return font;
}

bool askForFont(CHOOSEFONT& request) {
    QFontDialog dialog;
    dialog.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    dialog.setWindowTitle(request.title.empty() ? "Font" : toQString(request.title));
    dialog.setCurrentFont(proposed(request));
    QComboBox* ink = inkChooser(request.colour);
    if (request.effects) {
        addBesideButtons(dialog, ink);
    } else {
        ink->setParent(&dialog);
        ink->hide();
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->text().remove('&') == "Strikeout") box->hide();
    }
    if (!runOver(request.owner, dialog)) return false;

    const QFont font = dialog.selectedFont();
    request.font = {.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL,
                    .lfItalic = font.italic(),
                    .lfUnderline = font.underline(),
                    .lfStrikeOut = font.strikeOut(),
                    .lfPitchAndFamily = QFontDatabase::isFixedPitch(font.family()) ? FIXED_PITCH : VARIABLE_PITCH,
                    .lfFaceName = fromQString(font.family())};
    request.points = font.pointSize();
    request.colour = ink->currentData().toUInt();
    return true;
}

}  // namespace

bool ChooseFont(CHOOSEFONT& request) {
    constexpr int kPointsPerInch = 72;
    const auto answer = desktopSeam().font;
    if (!(answer ? answer(request) : askForFont(request))) return false;
    request.points = std::clamp(request.points, request.minPoints, request.maxPoints);
    request.font.lfHeight = -MulDiv(GetDeviceCaps({}, LOGPIXELSY), request.points, kPointsPerInch);
    return true;
}

bool ChooseColor(HWND owner, COLORREF& colour) {
    if (const auto answer = desktopSeam().colour) return answer(colour);
    QColorDialog dialog(toQColor(colour));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle("Colour");
    if (!runOver(owner, dialog)) return false;
    colour = fromQColor(dialog.selectedColor());
    return true;
}

}  // namespace platform
