// The report file that a view is showing, and the commands that open and save it.
#pragma once

#include "platform/base/types.h"
#include "print/format/character_grid.h"

namespace print {

// A temporary report is deleted when it is no longer shown; one that the user opened never is.
class ShownReport {
public:
    explicit ShownReport(std::string_view path);
    ShownReport(const ShownReport&) = delete;
    ShownReport& operator=(const ShownReport&) = delete;
    ~ShownReport();

    Status read() { return file_.open(path_); }
    ReportFile& file() { return file_; }
    const ReportFile& file() const { return file_; }

    // Asks for another report and takes it in place of this one. Failures are shown. Cancelled means that nothing
    // has changed, and any other failure that the view should close.
    Result openAnother(platform::HWND owner, std::string_view application);

    // Copies the file to the path in its header. False, with nothing done, when the user must be asked for a name
    // instead: a path from an opened file cannot be trusted, and a bare name has no folder.
    [[nodiscard]] bool saveUnderOwnName(platform::HWND owner) const;

private:
    void discard() const;

    std::string path_;
    ReportFile file_;
    bool openedByUser_ = false;
};

// The grid of the screen's fixed font.
CharacterCell screenCell();

}  // namespace print
