/*
 * Carries out the commands on one document: opening and saving its file, and the dialogs for font,
 * indent, tab stops and margins. Bytes pass through decode into the editor on load, and from the
 * editor through encode on save. path_ and folder_ change through setPath, which also renews the
 * window's caption, and each failure ends in complain, whose false travels back to the caller. The
 * dialogs read the format at the caret or the section, ask, and apply the answer only after OK.
 */
#include "platform/wordproc/session.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/window/message_box.h"
#include "platform/wordproc/lengths_dialog.h"
#include "platform/wordproc/word_processor.h"
#include "platform/writefile/codec.h"

namespace wordproc {
namespace {

using namespace platform;

constexpr std::string_view kTitle = "Layout Editor";

// The least room that indents and margins must leave for the text.
constexpr int kLeastRoom = writefile::kTwipsPerInch / 2;

struct FileType {
    const char* name;
    const char* extension;
};
constexpr FileType kFileTypes[] = {
    {"Statements and remittances", "LYT"}, {"Customer letters", "SAL"}, {"Customer labels", "SLB"},
    {"Supplier letters", "PUR"},           {"Supplier labels", "PLB"},  {"Write documents", "WRI"}};

// Lists the known file types and preselects the one with the given extension. filterIndex counts
// from 1, so WRI, the sixth type, gives 6; an unknown extension leaves the index at its default.
OPENFILENAME fileRequest(HWND owner, const std::string& folder, std::string_view extension) {
    OPENFILENAME request{.owner = owner, .initialFolder = folder, .defaultExtension = "LYT"};
    int index = 0;
    for (const FileType& type : kFileTypes) {
        request.filter += format("%s (*.%s)|*.%s|", type.name, type.extension, type.extension);
        ++index;
        if (equalIgnoringCase(extension, type.extension)) request.filterIndex = index;
    }
    request.filter += "All Files (*.*)|*.*|";
    return request;
}

}  // namespace

// A function's static, so one path serves the whole program; saveTo writes it through this
// reference and lastSavedPath gives it out as const.
std::string& savedPath() {
    static std::string path;
    return path;
}

const std::string& lastSavedPath() {
    return savedPath();
}

// A folder gives an untitled document that saves there; an existing file is loaded; any other path
// becomes the name of a blank document, whose file appears with the first save. The blank A4 sheet
// is loaded first, so a file that can't be read still leaves something to edit.
void Session::startWith(const std::string& path) {
    const bool isFolder = folderExists(path);
    folder_ = isFolder ? path : programFolder();
    editor_.load({.section = writefile::kA4});
    setPath(isFolder || fileExists(path) ? "" : path);
    if (fileExists(path) && !isFolder) load(path);
}

void Session::open() {
    if (!mayDiscard()) return;
    OPENFILENAME request = fileRequest(window_, folder_, fileExtension(path_));
    request.title = "Open";
    if (GetOpenFileName(request)) load(request.file);
}

bool Session::save() {
    return path_.empty() ? saveAs() : saveTo(path_);
}

bool Session::saveAs() {
    OPENFILENAME request = fileRequest(window_, folder_, fileExtension(path_));
    request.title = "Save As";
    request.file = fileName(path_);
    return GetSaveFileName(request) && saveTo(request.file);
}

bool Session::mayDiscard() {
    if (!editor_.document()->isModified()) return true;
    const int answer =
        MessageBox(window_, "Save your changes to " + name() + "?", kTitle, MB_YESNOCANCEL | MB_ICONQUESTION);
    // Yes counts only when the save succeeds: cancelling the Save As dialog of an untitled
    // document gives false, and the caller keeps the document.
    return answer == IDNO || (answer == IDYES && save());
}

bool Session::load(const std::string& path) {
    const std::optional<std::string> bytes = readFile(path);
    if (!bytes) return complain("Error opening file", path);
    // Decoded into a local, so that an invalid file leaves the editor and the path as they were.
    writefile::Document document;
    if (decode(*bytes, document) != writefile::Fault::None) return complain("Invalid Write file", path);
    editor_.load(document);
    setPath(path);
    return true;
}

bool Session::saveTo(const std::string& path) {
    const std::optional<std::string> bytes = encode(editor_.contents());
    if (!bytes || !replaceFile(path, *bytes)) return complain("Error writing to file", path);
    // Reached only once the file is written. After a failure the document still counts as modified
    // and keeps its old path, so mayDiscard goes on asking.
    editor_.document()->setModified(false);
    setPath(path);
    savedPath() = fullPath(path);
    return true;
}

void Session::setPath(const std::string& path) {
    path_ = path;
    // An empty path leaves the folder alone, so an untitled document still starts its dialogs in
    // the folder set before.
    if (!path.empty()) folder_ = parentFolder(fullPath(path));
    SetWindowText(window_, std::string(kTitle) + " - " + name());
}

std::string Session::name() const {
    return path_.empty() ? "(Untitled)" : textFromPath(fileName(path_));
}

// The false it returns lets load and saveTo report the failure and give up in one statement.
bool Session::complain(std::string_view text, const std::string& path) const {
    MessageBox(window_, std::string(text) + '\n' + textFromPath(path), kTitle, MB_ICONEXCLAMATION);
    return false;
}

void Session::chooseFont() {
    writefile::CharFormat format = editor_.characters();
    CHOOSEFONT request{.owner = window_,
                       .title = "Font",
                       .font = {.lfWeight = format.bold ? FW_BOLD : FW_NORMAL,
                                .lfItalic = format.italic,
                                .lfUnderline = format.underline,
                                .lfPitchAndFamily = format.font.family,
                                .lfFaceName = format.font.face},
                       .points = format.halfPoints / 2,
                       .effects = false};
    if (!ChooseFont(request)) return;
    const LOGFONT& font = request.font;
    // Weights above normal count as bold, since the document stores just bold or not. `raised` is
    // carried over from the old format because the dialog has no field for it.
    editor_.setTypeface({{font.lfFaceName, font.lfPitchAndFamily},
                         2 * request.points,
                         font.lfWeight > FW_NORMAL,
                         font.lfItalic,
                         font.lfUnderline,
                         format.raised});
}

void Session::chooseIndent() {
    LengthsForm form{"Indent", {{"&Left", editor_.paragraph().leftIndent}}};
    form.objection = [&](const std::vector<Length>& typed) {
        // With a text width of 9000 twips and a least room of 720, an indent up to 8280 passes.
        return typed[0].twips + kLeastRoom > editor_.section().textWidth ? "That leaves no room for the text." : "";
    };
    if (askLengths(window_, form))
        editor_.changeParagraphs(
            [&](writefile::ParagraphFormat& format) { format.leftIndent = form.lengths[0].twips; });
}

void Session::chooseTabStops() {
    std::vector<writefile::TabStop> stops = editor_.paragraph().tabs;
    // Gives the form kMaxTabStops fields, whatever number of stops the paragraph has; those
    // without a position show blank.
    stops.resize(writefile::kMaxTabStops);
    LengthsForm form{.title = "Tab Stops", .blankForZero = true};
    for (const writefile::TabStop& stop : stops)
        form.lengths.push_back({format("Stop %zu", form.lengths.size() + 1), stop.position});
    form.objection = [&](const std::vector<Length>& typed) {
        const bool beyond = std::ranges::max(typed, {}, &Length::twips).twips > editor_.section().textWidth;
        return beyond ? "A tab stop lies beyond the right margin." : "";
    };
    if (!askLengths(window_, form)) return;
    // Relies on stops and form.lengths still being in the same order, so clearing and sorting come
    // after. Positions typed as 3, blank and 1 end up as 1 and 3; a field left blank or set to 0
    // removes its stop.
    for (std::size_t i = 0; i < stops.size(); ++i) stops[i].position = form.lengths[i].twips;
    std::erase_if(stops, [](const writefile::TabStop& stop) { return stop.position == 0; });
    std::ranges::sort(stops, {}, &writefile::TabStop::position);
    editor_.changeParagraphs([&](writefile::ParagraphFormat& format) { format.tabs = stops; });
}

void Session::chooseMargins() {
    // Indexes the typed lengths, so the order has to be that of the form below.
    enum Side { Left, Right, Top, Bottom };
    writefile::Section page = editor_.section();
    LengthsForm form{"Margins",
                     {{"&Left", page.leftMargin},
                      {"&Right", page.pageWidth - page.leftMargin - page.textWidth},
                      {"&Top", page.topMargin},
                      {"&Bottom", page.pageLength - page.topMargin - page.textHeight}}};
    // Besides checking, this writes the typed margins into `page`. The dialog calls it on each OK
    // whose fields can be read, just before it accepts them, so after a true answer `page` holds
    // the accepted values; a refused attempt is overwritten by the next. On a page 12240 wide, a
    // left margin of 1800 and a right one of 1440 leave 9000 for the text.
    form.objection = [&](const std::vector<Length>& typed) {
        page.leftMargin = typed[Left].twips;
        page.topMargin = typed[Top].twips;
        page.textWidth = page.pageWidth - page.leftMargin - typed[Right].twips;
        page.textHeight = page.pageLength - page.topMargin - typed[Bottom].twips;
        return std::min(page.textWidth, page.textHeight) < kLeastRoom ? "That leaves no room for the text." : "";
    };
    if (askLengths(window_, form)) setMargins(*editor_.document(), page);
}

}  // namespace wordproc
