// TOLBVAR [FILE]: the layout editor's program. On leaving, it writes the path that it last saved to, if any, on its
// standard output, so that the window that started it can take a layout saved under a new name.
#include <cstdio>

#include "layout/editor/editor.h"
#include "platform/window/message_box.h"
#include "platform/wordproc/word_processor.h"

int main(int count, char** arguments) {
    platform::startWindowSystem();
    if (editor::LOADWRITEFILE(count > 1 ? arguments[1] : "", platform::SW_SHOWNORMAL)) {
        if (!wordproc::lastSavedPath().empty()) std::printf("%s\n", wordproc::lastSavedPath().c_str());
        return 0;
    }
    platform::MessageBox({}, "The list of layout variables is missing.\nInstall the program again.", "Layout Editor",
                         platform::MB_ICONSTOP);
    return 1;
}
