// TOLBVAR [FILE]: the layout editor's program.
#include "layout/editor/editor.h"
#include "platform/window/message_box.h"

int main(int count, char** arguments) {
    platform::startWindowSystem();
    if (editor::LOADWRITEFILE(count > 1 ? arguments[1] : "", platform::SW_SHOWNORMAL)) return 0;
    platform::MessageBox({}, "The list of layout variables is missing.\nInstall the program again.", "Layout Editor",
                         platform::MB_ICONSTOP);
    return 1;
}
