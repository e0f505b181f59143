// One open document: its file, and the commands that work on it.
#pragma once

#include <string>

#include "platform/base/types.h"
#include "platform/wordproc/page_editor.h"

namespace wordproc {

// Where a document of this program was saved last, kept for its caller.
std::string& savedPath();

class Session {
public:
    Session(platform::HWND window, PageEditor& editor) : window_(window), editor_(editor) {}

    PageEditor& editor() const { return editor_; }

    void startWith(const std::string& path);
    void open();
    bool save();
    bool saveAs();

    // Offers to save any changes. False when the user would rather go on editing, or they could not be saved.
    bool mayDiscard();

    void chooseFont();
    void chooseIndent();
    void chooseTabStops();
    void chooseMargins();

private:
    bool load(const std::string& path);
    bool saveTo(const std::string& path);
    void setPath(const std::string& path);
    std::string name() const;
    bool complain(std::string_view text, const std::string& path) const;

    platform::HWND window_;
    PageEditor& editor_;
    std::string path_;  // empty until the document has a file
    std::string folder_;
};

}  // namespace wordproc
