// Where tests stand in for the desktop: a function set here answers instead of the dialog or program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/common_dialogs.h"

namespace platform {

struct DesktopSeam {
    // Also asked for the PDF printer's file. The answer's `file` is completed as a typed name would be.
    std::function<bool(OPENFILENAME&)> file;
    std::function<bool(CHOOSEFONT&)> font;
    std::function<bool(COLORREF&)> colour;
    std::function<bool(PRINTDLG&)> print;
    // Given the program, as it was named, and its arguments; gives WinExec's result.
    std::function<int(const std::vector<std::string>&)> run;
    // What a program started by `run` and waited for says last, when it ends at once.
    std::string programSaid;
    // Given the title of another program's window to bring forward; gives whether there was one.
    std::function<bool(std::string_view)> raise;
};

// `desktopSeam() = {}` brings the desktop back.
DesktopSeam& desktopSeam();

}  // namespace platform
