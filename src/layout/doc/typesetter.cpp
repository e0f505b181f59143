#include "layout/doc/typesetter.h"

#include <algorithm>

#include "platform/draw/dc.h"
#include "platform/draw/text_out.h"

using namespace platform;

namespace layout {
namespace {

using writefile::kTwipsPerInch;
using writefile::Paragraph;
using writefile::Run;

constexpr int kDefaultTabTwips = kTwipsPerInch / 2;

class Typesetter {
public:
    Typesetter(const Copy& copy, const Paragraph& paragraph)
        : copy_(copy),
          paragraph_(paragraph),
          runs_(copy.document.runsOf(paragraph)),
          x_(twipsAcross(copy.printer, paragraph.format.leftIndent)) {}

    SetParagraph set() {
        if (runs_.empty()) return {};
        measureLine();
        std::size_t position = paragraph_.begin;
        const std::size_t lastTab = copy_.document.textOf(paragraph_).rfind('\t');
        tabsEnd_ = lastTab == std::string::npos ? 0 : paragraph_.begin + lastTab + 1;
        for (const Run& run : runs_) {
            useFace(copy_.typefaces.of(run.format));
            while (position < run.end) position = setFrom(position, run.end);
        }
        newLine();
        return {std::move(texts_), top_};
    }

private:
    void measureLine() {
        for (const Run& run : runs_) {
            const Typeface& face = copy_.typefaces.of(run.format);
            if (!tallest_ || face.runHeight() > tallest_->runHeight()) tallest_ = &face;
        }
        const int spacing = paragraph_.format.lineSpacing;
        const int least = spacing * GetDeviceCaps(copy_.printer, LOGPIXELSY) / kTwipsPerInch;
        lineHeight_ = std::max(tallest_->runHeight(), spacing == writefile::kSingleSpacing ? 0 : least);
    }

    void useFace(const Typeface& face) {
        face_ = &face;
        SelectObject(copy_.printer, face.font.get());
    }

    // How far below the line's top the present face is drawn. All faces share the baseline of the tallest.
    int drop() const {
        const int baseline = tallest_->runHeight() - tallest_->descent;
        const int height = face_->lineHeight;
        if (face_->format.raised < 0) return baseline - height / 2;
        if (face_->format.raised > 0) return baseline + tallest_->descent - height / 2 - 2 * height;
        return baseline - (height - face_->descent);
    }

    int widthOf(std::string_view text) const { return GetTextExtent(copy_.printer, text).cx; }

    // Sets a field, a tab or the plain text up to the next of these, and gives the position after it.
    // A field is set whole in the font of its opening brace, even when its run ends inside it.
    std::size_t setFrom(std::size_t position, std::size_t runEnd) {
        const std::string_view text = copy_.document.text;
        isAfterTabs_ = position >= tabsEnd_;
        const auto field = std::ranges::lower_bound(copy_.fields, position, {}, &Field::begin);
        const std::size_t index = field - copy_.fields.begin();
        const bool hasValue = field != copy_.fields.end() && index < copy_.values.size();
        if (hasValue && field->begin == position) {
            setField(*field, copy_.values[index]);
            return field->end;
        }
        if (text[position] == '\t') x_ = nextTabStop();
        const auto isControl = [](unsigned char character) { return character < ' '; };
        if (isControl(text[position])) return position + 1;

        const std::size_t limit = hasValue ? std::min(field->begin, runEnd) : runEnd;
        const std::size_t end = std::find_if(text.begin() + position, text.begin() + limit, isControl) - text.begin();
        setText(text.substr(position, end - position));
        return end;
    }

    // A field goes whole to the next line when the room it takes on the layout does not fit, as the editor shows it.
    void setField(const Field& field, const SpoolValue& value) {
        if (value.text.empty()) return;
        const std::string_view room =
            std::string_view(copy_.document.text).substr(field.begin, field.end - field.begin);
        if (x_ > 0 && !fits(room)) newLine();
        const std::string shown = value.shown();
        const int start = x_;
        const int line = top_;
        const int spare = std::max(static_cast<int>(value.text.size()) * face_->digitWidth - widthOf(shown), 0);
        if (value.justification == Justification::Centre) x_ += spare / 2;
        if (value.justification == Justification::Right) x_ += spare;
        if (shown == " ")
            x_ += widthOf(shown);
        else
            setText(shown);
        if (field.keepsRoom && top_ == line) x_ = start + widthOf(room);
    }

    int nextTabStop() const {
        for (const writefile::TabStop& stop : paragraph_.format.tabs) {
            if (const int place = twipsAcross(copy_.printer, stop.position); place > x_) return place;
        }
        const int step = std::max(twipsAcross(copy_.printer, kDefaultTabTwips), 1);
        return (x_ / step + 1) * step;
    }

    bool fits(std::string_view text) const { return x_ + widthOf(text) < copy_.width; }

    // The longest start of the text that ends after a blank and fits; a word too wide for any line stands alone.
    std::size_t breakIn(std::string_view text) const {
        std::size_t length = 0;
        for (std::size_t blank = text.find(' '); blank != text.npos && fits(text.substr(0, blank + 1));) {
            length = blank + 1;
            blank = text.find(' ', length);
        }
        return length > 0 || x_ > 0 ? length : std::min(text.find(' '), text.size() - 1) + 1;
    }

    void setText(std::string_view text) {
        while (!text.empty()) {
            const std::size_t length = fits(text) ? text.size() : breakIn(text);
            if (length > 0) place(text.substr(0, length));
            text.remove_prefix(length);
            if (!text.empty()) newLine();
        }
    }

    void place(std::string_view text) {
        texts_.push_back({{x_, top_ + drop()}, std::string(text), face_->font});
        if (!isAfterTabs_) firstMovable_ = texts_.size();
        x_ += widthOf(text);
        textEnd_ = x_;
    }

    // Only what follows a paragraph's last tab moves to the right. Centred and justified text stays at the left.
    // The left indent is the first line's only: a wrapped line starts at the left edge of the text.
    void newLine() {
        if (paragraph_.format.alignment == writefile::Alignment::Right) {
            for (std::size_t i = firstMovable_; i < texts_.size(); ++i)
                texts_[i].at.x += std::max(copy_.width - textEnd_, 0);
        }
        firstMovable_ = texts_.size();
        top_ += lineHeight_;
        x_ = 0;
    }

    const Copy& copy_;
    const Paragraph& paragraph_;
    const std::vector<Run> runs_;
    const Typeface* tallest_ = nullptr;
    const Typeface* face_ = nullptr;
    int lineHeight_ = 0;
    int x_;
    int top_ = 0;
    int textEnd_ = 0;
    std::size_t tabsEnd_ = 0;
    bool isAfterTabs_ = false;
    std::size_t firstMovable_ = 0;
    std::vector<PlacedText> texts_;
};

}  // namespace

SetParagraph typeset(const Copy& copy, const Paragraph& paragraph) {
    const Selected font(copy.printer, GetStockObject(SYSTEM_FONT));
    return Typesetter(copy, paragraph).set();
}

int twipsAcross(HDC printer, int twips) {
    return MulDiv(twips, GetDeviceCaps(printer, LOGPIXELSX), kTwipsPerInch);
}

int twipsDown(HDC printer, int twips) {
    return MulDiv(twips, GetDeviceCaps(printer, LOGPIXELSY), kTwipsPerInch);
}

}  // namespace layout
