/*
 * Copies texts from the caller, and measures and draws them, selecting the style's font into the
 * device context before each measurement or drawing.
 */
#include "graph/texts.h"

#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/draw/objects.h"

using namespace platform;

namespace graph {

std::string copiedText(const char* text) {
    constexpr std::size_t kLongest = 255;
    return std::string(std::string_view(text ? text : "").substr(0, kLongest));
}

std::vector<std::string> copiedTexts(const char* texts, int count) {
    std::vector<std::string> copies;
    // The texts lie end to end, each with its own terminator: from "Jan" the next starts 4
    // characters on. The step uses the full length, even where the copy is cut at 255, and the
    // caller's count must be right, since nothing else ends the walk.
    for (; texts && std::ssize(copies) < count; texts += std::string_view(texts).size() + 1)
        copies.push_back(copiedText(texts));
    return copies;
}

SIZE TextStyle::measure(HDC dc, std::string_view text) const {
    SelectObject(dc, font);
    return {GetTextExtent(dc, text).cx, GetTextMetrics(dc).tmHeight};
}

int TextStyle::lineHeight(HDC dc) const {
    const int height = measure(dc, "").cy;
    // measure has left the font selected, so these metrics are this style's.
    return height + GetTextMetrics(dc).tmExternalLeading;
}

void TextStyle::draw(HDC dc, POINT at, UINT alignment, std::string_view text) const {
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    SetTextAlign(dc, alignment);
    TextOut(dc, at.x, at.y, text);
}

void TextStyle::drawAround(HDC dc, POINT at, UINT alignment, std::string_view text) const {
    draw(dc, {at.x, at.y - measure(dc, text).cy / 2}, alignment, text);
}

}  // namespace graph
