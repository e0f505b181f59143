// compile_layout SOURCE TARGET: makes a Write document from a starter layout's source (see data/layouts/README.md).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/res/svr/variables.h"
#include "layout/format/fields.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/draw/fonts.h"
#include "platform/writefile/codec.h"

namespace {

using namespace platform;
using writefile::kTwipsPerPoint;

// Turns a line-based source into a Write document. Lines with # are skipped, lines with @ change
// the state kept in Compiler or add a rule, and other lines become paragraphs in the present
// format. Each step returns false after complaining, which stops the reading at that line. The
// target is written only when the whole source has been compiled.
constexpr double kTwipsPerMillimetre = writefile::kTwipsPerInch / 25.4;
constexpr std::string_view kBoldOn = "<b>";
constexpr std::string_view kBoldOff = "</b>";

// Returns false so that callers can complain and fail in one statement.
bool complain(std::string_view problem, std::string_view detail) {
    std::fputs(("compile_layout: " + std::string(problem) + ": " + toUtf8(detail) + "\n").c_str(), stderr);
    return false;
}

// One object compiles a source and its includes, so fonts, tabs, bold and a pending repeat carry
// over into an included file and back out of it.
class Compiler {
public:
    bool compile(const std::string& path) {
        const std::optional<std::string> source = readFile(path);
        if (!source) return complain("cannot read", path);
        // The lines are views into this string, so it has to outlive the loop.
        const std::string text = fromUtf8(*source);
        return std::ranges::all_of(splitLines(text), [&](std::string_view line) {
            if (line.starts_with('#')) return true;
            return line.starts_with('@') ? obey(line, parentFolder(path)) : addParagraphs(line);
        });
    }

    const writefile::Document& document() const { return document_; }

private:
    bool obey(std::string_view line, const std::string& folder) {
        // Without a space, find gives npos: the word is the whole line and the rest is empty.
        const std::string_view word = line.substr(0, line.find(' '));
        const std::string_view rest = trimmed(line.substr(word.size()));
        // "@font 12" stores 24 half-points, and "@repeat 3" sets three copies of the next
        // paragraph line.
        const int number = static_cast<int>(leadingInteger(rest));
        // The path is relative to the folder of the including file, not to the working directory.
        if (word == "@include") return compile(joinPath(folder, rest));
        if (word == "@font")
            characters_.halfPoints = 2 * number;
        else if (word == "@spacing")
            paragraph_.lineSpacing = number == 0 ? writefile::kSingleSpacing : twips(rest, kTwipsPerPoint);
        else if (word == "@tabs")
            setTabs(rest);
        else if (word == "@rule")
            addRule();
        else if (word == "@repeat")
            copies_ = number;
        else
            return complain("unknown instruction", line);
        return true;
    }

    static int twips(std::string_view number, double unit) {
        return static_cast<int>(std::lround(leadingNumber(number) * unit));
    }

    void setTabs(std::string_view stops) {
        paragraph_.tabs.clear();
        for (const std::string_view stop : split(stops, ' '))
            paragraph_.tabs.push_back({twips(stop, kTwipsPerMillimetre)});
    }

    // Long dashes join up, and each is as wide as its font is high.
    void addRule() {
        constexpr int kPoints = 6;
        constexpr char kLongDash = '\x97';
        const writefile::CharFormat thin{.font = characters_.font, .halfPoints = 2 * kPoints};
        // The division rounds down, so the dashes stay within the text width: at 20 twips to a
        // point, 9000 twips give 9000 / 120 = 75.
        document_.add(std::string(document_.section.textWidth / (kPoints * kTwipsPerPoint), kLongDash), thin);
        document_.add(writefile::kParagraphEnd, thin);
        // The default format keeps the source's tabs and spacing out of the rule.
        document_.endParagraph({});
    }

    bool addParagraphs(std::string_view line) {
        // Taking the count resets it to 1, so a repeat affects one line only. "@repeat 0" drops
        // the next line.
        for (int copies = std::exchange(copies_, 1); copies > 0; --copies) {
            for (std::string_view rest = line; !rest.empty();) {
                const std::size_t used = addPiece(rest);
                // Nothing used means a field that matched no variable; going on would try the same
                // text for ever.
                if (used == 0) return complain("unknown variable", rest);
                rest.remove_prefix(used);
            }
            // The paragraph mark follows the text before it, so a line that ends in "</b>" keeps a
            // bold mark. An empty line has no text to follow.
            document_.add(writefile::kParagraphEnd, line.empty() ? characters_ : document_.runs.back().format);
            document_.endParagraph(paragraph_);
        }
        return true;
    }

    // Adds what the text begins with, and says how much of it that was.
    std::size_t addPiece(std::string_view text) {
        if (text.starts_with(kBoldOn) || text.starts_with(kBoldOff)) {
            // A tag adds no text, and bold lasts beyond the end of the line until the closing tag.
            characters_.bold = text.starts_with(kBoldOn);
            return text.find('>') + 1;
        }
        // Without a closing brace, npos + 1 wraps to 0 and the field is empty.
        if (text.starts_with('{')) return addField(text.substr(0, text.find('}') + 1));
        document_.add(text.starts_with('|') ? "\t" : text.substr(0, 1), characters_);
        return 1;
    }

    std::size_t addField(std::string_view field) {
        using enum layout::FieldStyle;
        for (const layout::LayoutVariableDef& variable : variables_) {
            for (const layout::FieldStyle style : {Left, Centre, Right, None}) {
                // The source writes a field at the shortest width, its name's length plus one, in
                // any of the four styles; a name of 4 letters is compared at width 5. The document
                // gets the variable's real width, but the size returned is that of the source
                // text.
                if (field != layout::fieldText(variable.name, static_cast<int>(variable.name.size()) + 1, style))
                    continue;
                document_.add(layout::fieldText(variable.name, variable.width, style), characters_);
                return field.size();
            }
        }
        return 0;
    }

    const std::vector<layout::LayoutVariableDef> variables_ = app::res::layoutVariables();
    writefile::Document document_{.section = writefile::kA4};
    writefile::CharFormat characters_{.font = {"Arial", FF_SWISS}, .halfPoints = 20};
    writefile::ParagraphFormat paragraph_;
    int copies_ = 1;
};

bool compile(const std::string& source, const std::string& target) {
    Compiler compiler;
    // The compiler has already complained, so no second message follows.
    if (!compiler.compile(source)) return false;
    const std::optional<std::string> bytes = writefile::encode(compiler.document());
    return (bytes && makeFolders(parentFolder(target)) && replaceFile(target, *bytes)) ||
           complain("cannot write", target);
}

}  // namespace

int main(int count, char** arguments) {
    const bool done = count == 3 ? compile(arguments[1], arguments[2]) : complain("usage", "SOURCE TARGET");
    return done ? 0 : 1;
}
