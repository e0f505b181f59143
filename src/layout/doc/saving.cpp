// The entry points that make Write documents: from a merged layout, and from lines of text.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "controls/percentage_bar.h"
#include "layout/doc/loaded_layout.h"
#include "layout/format/layout_files.h"
#include "layout/format/merged_document.h"
#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/window/dialog.h"
#include "platform/writefile/codec.h"

using namespace platform;

namespace layout {

// Sizes are known only at the end, when the caller says in what units it has been counting.
struct SaveLineState {
    struct Line {
        std::string text;
        std::size_t font = 0;
    };
    std::vector<Line> lines;
    std::vector<LOGFONT> fonts;
};

namespace {

using writefile::kTwipsPerInch;

// No Write file can be larger, so a merge that passes this is given up without being finished.
constexpr std::size_t kMaxText = 65535 * 128;

Status tooLarge() {
    return {Result::WriteFailed, "Error writing to file"};
}

Status encodeInto(const writefile::Document& document, std::string& output) {
    std::optional<std::string> bytes = writefile::encode(document);
    if (!bytes) return tooLarge();
    output = std::move(*bytes);
    return {};
}

Status saveMerged(const LoadedLayout& layout, HWND bar, std::string& output) {
    writefile::Document merged;
    std::vector<SpoolRecord> records;
    for (int record = 0; record < layout.spool.recordCount; ++record) {
        controls::UPDATEPERCENTAGEBAR(bar, record * 100 / layout.spool.recordCount);
        if (controls::QUERYPERCENTAGEBARABORT(bar)) return {Result::Cancelled};
        if (Status read = readSpoolRecords(layout.files.spoolPath, layout.spool, record, 1, records); !read)
            return read;
        addMergedCopy(merged, layout.document, layout.fields, records.front());
        if (merged.text.size() > kMaxText) return tooLarge();
    }
    return encodeInto(merged, output);
}

int toTwips(int length, HDC reference, DeviceCapability resolution) {
    return MulDiv(length, kTwipsPerInch, GetDeviceCaps(reference, resolution));
}

// The size is the nearest in whole points: blanks that place text must be as wide as they were measured.
writefile::CharFormat charFormatOf(const LOGFONT& font, HDC reference) {
    constexpr int kPointsPerInch = 72;
    const int points = MulDiv(std::abs(font.lfHeight), kPointsPerInch, GetDeviceCaps(reference, LOGPIXELSY));
    return {.font = {font.lfFaceName, font.lfPitchAndFamily},
            .halfPoints = 2 * points,
            .bold = font.lfWeight > FW_NORMAL,
            .italic = font.lfItalic,
            .underline = font.lfUnderline};
}

writefile::Section sectionOf(const SavedPage& page, HDC reference) {
    return {.pageLength = toTwips(page.pageLength, reference, LOGPIXELSY),
            .pageWidth = toTwips(page.pageWidth, reference, LOGPIXELSX),
            .topMargin = toTwips(page.topMargin, reference, LOGPIXELSY),
            .textHeight = toTwips(page.textHeight, reference, LOGPIXELSY),
            .leftMargin = toTwips(page.leftMargin, reference, LOGPIXELSX),
            .textWidth = toTwips(page.textWidth, reference, LOGPIXELSX)};
}

writefile::Document documentOf(const SaveLineState& state, HDC reference, const SavedPage& page) {
    writefile::ParagraphFormat paragraph;
    for (const int stop : page.tabStops.first(std::min(page.tabStops.size(), writefile::kMaxTabStops)))
        paragraph.tabs.push_back({std::max(toTwips(stop, reference, LOGPIXELSX), 1)});
    std::vector<writefile::CharFormat> formats;
    for (const LOGFONT& font : state.fonts) formats.push_back(charFormatOf(font, reference));

    writefile::Document document{.section = sectionOf(page, reference)};
    for (const SaveLineState::Line& line : state.lines) {
        const bool isBreak = line.text.starts_with(writefile::kPageBreak);
        document.add(line.text, formats[line.font]);
        if (!isBreak) document.add(writefile::kParagraphEnd, formats[line.font]);
        document.endParagraph(paragraph);
        if (isBreak) document.startPage();
    }
    return document;
}

}  // namespace

Result SAVEFILE(DocumentHandle handle, std::string& output) {
    return withDocument(handle, [&](LoadedLayout& layout) {
        const HWND bar = controls::CREATEPERCENTAGEBAR(layout.frame);
        SetWindowText(bar, "Save file");
        SetDlgItemText(bar, controls::kBarFirstLine, "Saving report to write file");
        Status saved = saveMerged(layout, bar, output);
        controls::DESTROYPERCENTAGEBAR(bar);
        return saved;
    });
}

Result STARTSAVEFILE(HWND, SaveLineState*& state) {
    state = new SaveLineState;
    return Result::Ok;
}

Result ADDSAVELINE(HWND, SaveLineState* state, std::string_view text, const LOGFONT& font) {
    const std::size_t number = std::ranges::find(state->fonts, font) - state->fonts.begin();
    if (number == state->fonts.size()) state->fonts.push_back(font);
    state->lines.push_back({std::string(text), number});
    return Result::Ok;
}

Result ENDSAVEFILE(HWND owner, SaveLineState* state, HDC reference, const SavedPage& page, std::string& output) {
    const std::unique_ptr<SaveLineState> owned(state);
    return report(owner, encodeInto(documentOf(*owned, reference, page), output));
}

}  // namespace layout
