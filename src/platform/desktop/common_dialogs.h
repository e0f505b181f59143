// The desktop's file, font, colour and print dialogs. Each gives false when the user cancels.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/types.h"
#include "platform/draw/fonts.h"
#include "platform/printer/printers.h"

namespace platform {

// A labelled box of text under the file list, such as the description of a backup.
struct FileNote {
    std::string label;
    std::string text;
    int limit = 0;  // the most characters that can be typed; 0 for no limit

    // When set, the box is read-only and shows what this gives for the path of the highlighted or typed file.
    std::function<FileNote(const std::string& path)> describe;
};

// The folder must always exist; a save asks before it overwrites.
struct OPENFILENAME {
    HWND owner;
    std::string title;
    std::string filter;   // "Report File (*.RPT)|*.RPT|All Files (*.*)|*.*|"; patterns ignore case
    int filterIndex = 1;  // in and out, from 1
    std::string file;     // in: the name proposed; out: the full path
    std::string initialFolder;
    // Added to a name without an extension; when it is set, the chosen filter's own extension goes first.
    std::string defaultExtension;
    bool mustExist = true;        // for opening only
    bool lockedToFolder = false;  // the user cannot leave `initialFolder`
    std::optional<FileNote> note;
};

[[nodiscard]] bool GetOpenFileName(OPENFILENAME& request);
[[nodiscard]] bool GetSaveFileName(OPENFILENAME& request);

struct CHOOSEFONT {
    HWND owner;
    std::string title;
    LOGFONT font;     // in and out; going in its height is ignored, coming out it is that for the screen
    int points = 10;  // in and out
    COLORREF colour = 0;
    bool effects = true;  // offers strikeout and a colour, which not every document can keep
    int minPoints = 4;
    int maxPoints = 127;
};

[[nodiscard]] bool ChooseFont(CHOOSEFONT& request);

[[nodiscard]] bool ChooseColor(HWND owner, COLORREF& colour);

struct PRINTDLG {
    HWND owner;
    DEVNAMES printer;  // one that no longer exists gives way to the default printer
    DEVMODE settings;
    bool setupOnly = false;  // Print Setup: the printer and paper, without pages or copies
    bool pageRange = false;  // only the pages from `fromPage` to `toPage`
    int fromPage = 1;
    int toPage = 1;
    int maxPage = 9999;
};

[[nodiscard]] bool PrintDlg(PRINTDLG& request);

}  // namespace platform
