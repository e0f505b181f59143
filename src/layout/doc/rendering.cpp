#include "layout/doc/rendering.h"

#include "platform/draw/dc.h"
#include "platform/draw/text_out.h"
#include "platform/ole/ole_object.h"
#include "platform/writefile/codec.h"

using namespace platform;

namespace layout {
namespace {

using writefile::Alignment;
using writefile::Paragraph;

// Each of these draws a paragraph whose top is at `y`, if any of it shows, and gives its height.

int drawText(HDC target, const Copy& copy, const Paragraph& paragraph, int y, const RECT& visible) {
    const SetParagraph set = typeset(copy, paragraph);
    if (y + set.height < visible.top) return set.height;
    for (const PlacedText& placed : set.texts) {
        const Selected font(target, placed.font);
        TextOut(target, placed.at.x, y + placed.at.y, placed.text);
    }
    return set.height;
}

// A layout whose picture cannot be read is refused when it is loaded; drawn anyway, its place is left blank.
int drawPicture(HDC target, const Copy& copy, const Paragraph& paragraph, int y, const RECT& visible) {
    const std::optional<writefile::Picture> picture = writefile::decodePicture(copy.document.textOf(paragraph));
    if (!picture) return 0;
    const int left =
        twipsAcross(copy.printer, paragraph.format.leftIndent) + twipsAcross(copy.printer, picture->offset);
    RECT area{left, y, left + twipsAcross(copy.printer, picture->width), y + twipsDown(copy.printer, picture->height)};
    if (paragraph.format.alignment == Alignment::Centre) area = area.moved((copy.width - area.width()) / 2, 0);
    if (paragraph.format.alignment == Alignment::Right) area = area.moved(copy.width - area.right, 0);
    if (area.empty()) return 0;
    if (area.bottom < visible.top) return area.height();
    if (const std::optional<OleObject> object = OleLoadFromStream(picture->object)) OleDraw(*object, target, area);
    return area.height();
}

}  // namespace

void drawCopy(HDC target, const Copy& copy, std::optional<int> page) {
    const RECT visible = GetClipBox(target);
    int y = 0;
    for (const Paragraph& paragraph : copy.document.paragraphs) {
        if (paragraph.format.isRunningHead() || (page && copy.document.pageOf(paragraph) != *page)) continue;
        if (y > visible.bottom) return;
        y += (paragraph.format.isPicture() ? drawPicture : drawText)(target, copy, paragraph, y, visible);
    }
}

}  // namespace layout
