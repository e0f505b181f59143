// The texts of graphs and legends: taking them from the caller, and measuring and drawing them.
#pragma once

#include <vector>

#include "graph/graph.h"
#include "platform/draw/text_out.h"

namespace graph {

// Empty for none; at most 255 characters.
[[nodiscard]] std::string copiedText(const char* text);
[[nodiscard]] std::vector<std::string> copiedTexts(const char* texts, int count);

struct TextStyle {
    platform::HFONT font;
    platform::COLORREF colour = 0;

    // Draws nothing, but leaves the style selected.
    platform::SIZE measure(platform::HDC dc, std::string_view text) const;
    int lineHeight(platform::HDC dc) const;
    // `alignment` is TA_LEFT, TA_CENTER or TA_RIGHT; `at` lies on the text's top edge.
    void draw(platform::HDC dc, platform::POINT at, platform::UINT alignment, std::string_view text) const;
    // The same with `at` half way down the text.
    void drawAround(platform::HDC dc, platform::POINT at, platform::UINT alignment, std::string_view text) const;
};

// The room between a text and what it stands beside.
constexpr int kTextGap = 5;

struct Caption {
    std::string text;
    TextStyle style;

    // With its gap; 0 when it is empty.
    int room(platform::HDC dc) const { return text.empty() ? 0 : style.measure(dc, text).cy + kTextGap; }
    void drawCentred(platform::HDC dc, platform::POINT top) const { style.draw(dc, top, platform::TA_CENTER, text); }
};

}  // namespace graph
