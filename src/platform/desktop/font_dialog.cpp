// The font and colour dialogs.

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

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

// Names that differ only as Italic and Oblique do, or Regular, Normal, Book and Roman, are of one style.
QString plainName(QString style) {
    style.replace("Oblique", "Italic");
    for (const char* regular : {"Normal", "Book", "Roman"}) style.replace(regular, "Regular");
    return style.isEmpty() ? "Regular" : style;
}

QString styleLike(const QStringList& styles, const QString& style) {
    for (const QString& candidate : styles)
        if (plainName(candidate) == plainName(style)) return candidate;
    return {};
}

// Of a family's styles, the upright one of normal weight and width; empty when it has none.
QString regularStyle(const QString& family) {
    constexpr int kSamplePoints = 12;
    static const QRegularExpression kWidened("Condensed|Narrow|Expanded|Extended|Compressed|Wide",
                                             QRegularExpression::CaseInsensitiveOption);
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont font = QFontDatabase::font(family, style, kSamplePoints);
        if (font.weight() == QFont::Normal && !font.italic() && !style.contains(kWidened)) return style;
    }
    return {};
}

// Qt moves to the first style of a newly picked family, often a condensed or slanted one. The style the user chose
// stays where the new family has it, under its own name or a like one (Oblique for Italic); else its regular is taken.
void keepStyleAcrossFamilies(QFontDialog& dialog) {
    struct Chosen {
        QString family, style;
        bool ours = false;  // a style put right here is not the user's choice
    };
    const QFont first = dialog.currentFont();
    auto chosen = std::make_shared<Chosen>(Chosen{first.family(), first.styleName()});
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, [&dialog, chosen](const QFont& font) {
        const QString family = font.family(), shown = font.styleName();
        if (family == chosen->family) {
            if (!chosen->ours) chosen->style = shown;
            return;
        }
        chosen->family = family;
        QString wanted = styleLike(QFontDatabase::styles(family), chosen->style);
        if (wanted.isEmpty()) wanted = regularStyle(family);
        if (wanted.isEmpty() || wanted == shown) return;
        // Qt is still inside its own handling of the family list, which setting the font would rebuild.
        QMetaObject::invokeMethod(
            &dialog,
            [&dialog, chosen, font, wanted] {
                QFont kept = font;
                kept.setStyleName(wanted);
                chosen->ours = true;
                dialog.setCurrentFont(kept);
                chosen->ours = false;
            },
            Qt::QueuedConnection);
    });
}

bool askForFont(CHOOSEFONT& request) {
    QFontDialog dialog;
    dialog.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    dialog.setWindowTitle(request.title.empty() ? "Font" : toQString(request.title));
    dialog.setCurrentFont(proposed(request));
    keepStyleAcrossFamilies(dialog);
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
