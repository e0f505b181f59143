// Formats of characters, paragraphs and the page, in Write's terms and in Qt's.
#include <QTextFrame>
#include <algorithm>

#include "platform/draw/fonts.h"
#include "platform/draw/objects.h"
#include "platform/draw/qt_bridge.h"
#include "platform/wordproc/conversion.h"

namespace wordproc {
namespace {

using namespace platform;

// The font that is shown may stand in for the one that is named.
enum Property { kFace = QTextFormat::UserProperty, kFamily, kRaised };

// Indexed by the value of writefile::Alignment, and searched the other way in fromQt, so the order
// must match that enum.
constexpr std::array<Qt::AlignmentFlag, 4> kAlignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                       Qt::AlignJustify};

double pixels(int twips) {
    return twips / kTwipsPerPixel;
}

// Rounding restores the whole number that pixels() was given: 100 twips become 6.67 pixels, and
// 100 again.
int twips(double pixels) {
    return qRound(pixels * kTwipsPerPixel);
}

}  // namespace

// Qt is given the family of the font actually found, while the face and family that the document
// names travel as properties. Saving on a machine without the named font therefore does not change
// it.
QTextCharFormat toQt(const writefile::CharFormat& format) {
    const Owned font(CreateFontIndirect({.lfPitchAndFamily = format.font.family, .lfFaceName = format.font.face}));
    QTextCharFormat shown;
    shown.setFontFamilies({qtFont(font).family()});
    // 21 half points are 10.5 points. Qt wants a size above zero, hence the lower limit.
    shown.setFontPointSize(std::max(format.halfPoints, 1) / 2.0);
    shown.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    shown.setFontItalic(format.italic);
    shown.setFontUnderline(format.underline);
    if (format.raised != 0)
        shown.setVerticalAlignment(format.raised > 0 ? QTextCharFormat::AlignSuperScript
                                                     : QTextCharFormat::AlignSubScript);
    // Superscript and subscript show just the direction, so the exact amount is kept here as well.
    shown.setProperty(kFace, toQString(format.font.face));
    shown.setProperty(kFamily, format.font.family);
    shown.setProperty(kRaised, format.raised);
    return shown;
}

writefile::CharFormat fromQt(const QTextCharFormat& format) {
    // Text whose format did not come from toQt names no face, and gets the default format as a
    // whole, whatever its size or weight.
    if (!format.hasProperty(kFace)) return {};
    return {.font = {fromQString(format.stringProperty(kFace)), static_cast<BYTE>(format.intProperty(kFamily))},
            .halfPoints = qRound(format.fontPointSize() * 2),
            .bold = format.fontWeight() > QFont::Normal,
            .italic = format.fontItalic(),
            .underline = format.fontUnderline(),
            .raised = format.intProperty(kRaised)};
}

QTextBlockFormat toQt(const writefile::ParagraphFormat& format) {
    QTextBlockFormat shown;
    shown.setAlignment(kAlignments[static_cast<int>(format.alignment)]);
    shown.setLeftMargin(pixels(format.leftIndent));
    shown.setRightMargin(pixels(format.rightIndent));
    shown.setTextIndent(pixels(format.firstLineIndent));
    const bool isSingle = format.lineSpacing == writefile::kSingleSpacing;
    // Single spacing leaves the height to the font. Any other value is a minimum, so 360 twips
    // make lines of at least 24 pixels, and larger type still fits.
    shown.setLineHeight(pixels(format.lineSpacing),
                        isSingle ? QTextBlockFormat::SingleHeight : QTextBlockFormat::MinimumHeight);
    // A left tab has no use for its delimiter, which so can carry the stop's kind.
    QList<QTextOption::Tab> tabs;
    for (const writefile::TabStop& stop : format.tabs)
        tabs.append({pixels(stop.position), QTextOption::LeftTab, QChar(stop.kind)});
    shown.setTabPositions(tabs);
    return shown;
}

writefile::ParagraphFormat fromQt(const QTextBlockFormat& format) {
    // Qt's alignment may hold vertical flags as well, so each flag is tested by itself instead of
    // comparing the whole value.
    const auto alignment =
        std::ranges::find_if(kAlignments, [&](auto flag) { return format.alignment().testFlag(flag); });
    writefile::ParagraphFormat stored{
        .rightIndent = twips(format.rightMargin()),
        .leftIndent = twips(format.leftMargin()),
        .firstLineIndent = twips(format.textIndent()),
    };
    if (alignment != kAlignments.end())
        stored.alignment = static_cast<writefile::Alignment>(alignment - kAlignments.begin());
    // Any other kind of line height leaves the default spacing in place.
    if (format.lineHeightType() == QTextBlockFormat::MinimumHeight) stored.lineSpacing = twips(format.lineHeight());
    // The delimiter is read back as the stop's kind, as toQt stored it.
    for (const QTextOption::Tab& tab : format.tabPositions())
        stored.tabs.push_back({twips(tab.position), tab.delimiter.unicode()});
    return stored;
}

// The page size and whatever else `paper` holds pass through; the margins come from the root
// frame. A page 12240 wide with 120 pixels (1800 twips) on either side leaves a text width of
// 8640.
writefile::Section sectionOf(const QTextDocument& text, writefile::Section paper) {
    const QTextFrameFormat frame = text.rootFrame()->frameFormat();
    paper.leftMargin = twips(frame.leftMargin());
    paper.topMargin = twips(frame.topMargin());
    paper.textWidth = paper.pageWidth - paper.leftMargin - twips(frame.rightMargin());
    paper.textHeight = paper.pageLength - paper.topMargin - twips(frame.bottomMargin());
    return paper;
}

// The reverse of sectionOf: right and bottom margins are what the text leaves of the page.
void setMargins(QTextDocument& text, const writefile::Section& section) {
    QTextFrameFormat frame = text.rootFrame()->frameFormat();
    frame.setLeftMargin(pixels(section.leftMargin));
    frame.setTopMargin(pixels(section.topMargin));
    frame.setRightMargin(pixels(section.pageWidth - section.leftMargin - section.textWidth));
    frame.setBottomMargin(pixels(section.pageLength - section.topMargin - section.textHeight));
    // The format was a copy, so the margins take effect here.
    text.rootFrame()->setFrameFormat(frame);
}

}  // namespace wordproc
