/*
 * Turns a Write document into text that Qt can edit, and the edited text back into a Write
 * document. loadInto makes one block of each paragraph, except for running heads, which it copies
 * into Untouched. Pictures and page breaks become images with their bytes attached as a format
 * property: the image is for show, and the bytes are what is written back. documentOf starts from
 * what loadInto put aside and hands the blocks in order to a Collector, which rebuilds runs and
 * paragraphs and estimates their heights to find where pages start.
 */
#include "platform/wordproc/conversion.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <algorithm>
#include <optional>

#include "platform/draw/dc.h"
#include "platform/draw/qt_bridge.h"
#include "platform/ole/ole_object.h"
#include "platform/writefile/codec.h"

namespace wordproc {
namespace {

using namespace platform;
using writefile::CharFormat;
using writefile::Document;
using writefile::Paragraph;
using writefile::ParagraphFormat;

// Pictures and page breaks are images in the text, which carry the bytes that they stand for.
constexpr int kStoredBytes = QTextFormat::UserProperty + 100;
// Stored with a break's image, and compared in Collector::addObject to tell a break from a
// picture.
constexpr std::string_view kPageBreakText{&writefile::kPageBreak, 1};

constexpr int kLargestImage = 2000;  // pixels either way

// A line's height for each half point of its type, in twips, as the printer's fonts have it.
constexpr double kLinePerHalfPoint = 11.5;

// 1440 twips make 96 pixels. A size of 0 still gives one pixel, as Qt cannot paint on an image
// that has none.
QImage blankImage(int widthTwips, int heightTwips) {
    const auto side = [](int twips) { return std::clamp(qRound(twips / kTwipsPerPixel), 1, kLargestImage); };
    QImage image(side(widthTwips), side(heightTwips), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Bytes that cannot be decoded or loaded give a plain grey image. insertObject stores the bytes
// all the same, so such a picture is still written back unchanged.
QImage imageOfPicture(std::string_view bytes) {
    const writefile::Picture picture = writefile::decodePicture(bytes).value_or(writefile::Picture{});
    QImage image = blankImage(picture.width, picture.height);
    const std::optional<OleObject> object = OleLoadFromStream(picture.object);
    if (!object) {
        image.fill(Qt::lightGray);
        return image;
    }
    const HDC dc = createImageDC({.image = [&] { return &image; }});
    OleDraw(*object, dc, fromQRect(image.rect()));
    DeleteDC(dc);
    return image;
}

// The cache key differs between images, so each gets a resource name of its own. Merging the
// cursor's format brings along the font properties that fromQt looks for.
void insertObject(QTextCursor& cursor, const QImage& image, std::string_view bytes) {
    QTextImageFormat format;
    format.merge(cursor.charFormat());
    format.setName(QString("object%1").arg(image.cacheKey()));
    format.setProperty(kStoredBytes, QByteArray(bytes.data(), std::ssize(bytes)));
    cursor.document()->addResource(QTextDocument::ImageResource, format.name(), image);
    cursor.insertImage(format);
}

void insertParagraph(QTextCursor& cursor, const Document& document, const Paragraph& paragraph) {
    const std::vector<writefile::Run> runs = document.runsOf(paragraph);
    cursor.setBlockFormat(toQt(paragraph.format));
    // An empty paragraph has no text to hold its font, so the block holds it, and Collector::add
    // reads it from there. Needs at least one run.
    cursor.setBlockCharFormat(toQt(runs.back().format));
    cursor.setCharFormat(toQt(runs.back().format));
    if (paragraph.format.isPicture())
        return insertObject(cursor, imageOfPicture(document.textOf(paragraph)), document.textOf(paragraph));
    for (const writefile::Run& run : runs) {
        std::string text = document.text.substr(run.begin, run.end - run.begin);
        // The block itself stands for the paragraph's end, and a page break is added below as an
        // image, so none of these characters may stay in the text.
        std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == writefile::kPageBreak; });
        cursor.insertText(toQString(text), toQt(run.format));
    }
    if (document.textOf(paragraph).find(writefile::kPageBreak) != std::string_view::npos)
        insertPageBreak(cursor, document.section);
}

void copyParagraph(Document& to, const Document& from, const Paragraph& paragraph) {
    for (const writefile::Run& run : from.runsOf(paragraph))
        to.add(std::string_view(from.text).substr(run.begin, run.end - run.begin), run.format);
    to.endParagraph(paragraph.format);
}

// Adds blocks to a document, and follows how far down the page they have come.
class Collector {
public:
    explicit Collector(Document& document) : document_(document), start_(document.text.size()) {}

    // Every character is read with its fragment's format; the block's own format serves when there
    // are none. An object closes its own paragraph, so a block that ends in one gets no further
    // paragraph end, which would add an empty paragraph.
    void add(const QTextBlock& block) {
        block.document()->documentLayout()->blockBoundingRect(block);  // so that its lines are counted
        format_ = fromQt(block.blockFormat());
        lines_ = std::max(block.layout()->lineCount(), 1);
        latest_ = fromQt(block.charFormat());
        bool endsInObject = false;
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            const std::string bytes = fragment.charFormat().property(kStoredBytes).toByteArray().toStdString();
            for (const QChar character : fragment.text()) {
                endsInObject = character == QChar::ObjectReplacementCharacter && !bytes.empty();
                // Inside braces the format of the opening one is kept, so a field that is partly
                // bold still makes a single run.
                if (!inField_) latest_ = fromQt(fragment.charFormat());
                if (endsInObject)
                    addObject(bytes);
                else
                    addCharacter(character);
            }
        }
        if (!endsInObject) endText(writefile::kParagraphEnd);
    }

private:
    void addCharacter(QChar character) {
        // A line break within a block becomes a paragraph end, so one block can give several
        // paragraphs of the same format.
        if (character == QChar::LineSeparator) return endText(writefile::kParagraphEnd);
        if (character == '{' || character == '}') inField_ = character == '{';
        document_.add(fromQString(character), latest_);
        largest_ = std::max(largest_, latest_.halfPoints);
    }

    void addObject(std::string_view bytes) {
        if (bytes == kPageBreakText) {
            endText(bytes);
            // Set after endText, because endParagraph uses the flag up: the break closes the old
            // page, and the next paragraph starts the new one.
            isPageDue_ = true;
            return;
        }
        // A picture is a paragraph by itself, so text before it in the same block is closed first.
        if (document_.text.size() > start_) endText(writefile::kParagraphEnd);
        ParagraphFormat format = format_;
        format.flags = ParagraphFormat::kPicture;
        document_.add(bytes, latest_);
        endParagraph(format, writefile::decodePicture(bytes).value_or(writefile::Picture{}).height);
    }

    // A page break on its own takes no room, or one at the foot of a full page would add an empty page.
    void endText(std::string_view end) {
        const bool isBareBreak = end == kPageBreakText && document_.text.size() == start_;
        const int least = format_.lineSpacing == writefile::kSingleSpacing ? 0 : format_.lineSpacing;
        // Type of 20 half points gives 230 twips a line, so three lines take 690. With a line
        // spacing of 360 they take 1080.
        const int line = std::max(qRound(std::max(largest_, latest_.halfPoints) * kLinePerHalfPoint), least);
        document_.add(end, latest_);
        endParagraph(format_, isBareBreak ? 0 : line * std::exchange(lines_, 1));
    }

    // Paragraphs are not split: with 800 twips used of 1000, one of 230 moves whole to a new page.
    // One taller than the page stays where it is if the page is still empty.
    void endParagraph(const ParagraphFormat& format, int height) {
        const bool overflows = used_ > 0 && height > 0 && used_ + height > document_.section.textHeight;
        // The exchange comes first so that it runs even when the page overflows too; a flag left
        // set would start another page at the next paragraph.
        if (std::exchange(isPageDue_, false) || overflows) {
            document_.pageStarts.push_back(start_);
            used_ = 0;
        }
        used_ += height;
        document_.endParagraph(format);
        start_ = document_.text.size();
        largest_ = 0;
        // A brace left open must not hold the format fixed in the next paragraph.
        inField_ = false;
    }

    Document& document_;
    std::size_t start_;  // of the paragraph being collected
    ParagraphFormat format_;
    CharFormat latest_;
    int lines_ = 1;
    int largest_ = 0;
    int used_ = 0;
    bool inField_ = false;
    bool isPageDue_ = false;
};

}  // namespace

// The image is 12 pixels high, with the line across its middle.
void insertPageBreak(QTextCursor& cursor, const writefile::Section& section) {
    constexpr int kHeight = 180;
    QImage image = blankImage(section.textWidth - kHeight, kHeight);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.drawLine(0, image.height() / 2, image.width(), image.height() / 2);
    painter.end();
    insertObject(cursor, image, kPageBreakText);
}

Untouched loadInto(QTextDocument& text, const Document& document) {
    Untouched untouched{.paper = document.section, .holdsObjects = document.holdsObjects};
    // Switching undo off also drops the history, so the user cannot undo back past the loading.
    text.setUndoRedoEnabled(false);
    text.clear();
    setMargins(text, document.section);
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    // For a document without body paragraphs: typing then starts in 10-point Arial. Otherwise
    // insertParagraph replaces it.
    cursor.setBlockCharFormat(toQt(CharFormat{.font = {"Arial"}, .halfPoints = 20}));
    bool isFirst = true;
    for (const Paragraph& paragraph : document.paragraphs) {
        if (paragraph.format.isRunningHead()) {
            copyParagraph(untouched.runningHeads, document, paragraph);
            continue;
        }
        // A cleared text already has one block, which takes the first paragraph; inserting before
        // that one too would leave an empty line at the top.
        if (!std::exchange(isFirst, false)) cursor.insertBlock();
        insertParagraph(cursor, document, paragraph);
    }
    cursor.endEditBlock();
    text.setUndoRedoEnabled(true);
    text.setModified(false);
    return untouched;
}

// The section must be set before the Collector runs, since its text height decides where pages
// end. Running heads come first in the text, and the Collector starts counting after them.
Document documentOf(const QTextDocument& text, const Untouched& untouched) {
    Document document = untouched.runningHeads;
    document.section = sectionOf(text, untouched.paper);
    document.holdsObjects = untouched.holdsObjects;
    Collector collector(document);
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) collector.add(block);
    return document;
}

}  // namespace wordproc
