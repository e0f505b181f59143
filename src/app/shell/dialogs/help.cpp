// The commands of the Help menu, the first of which F1 gives too.

#include "platform/desktop/help.h"

#include "app/res/ids/commands.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/handlers.h"
#include "dentry/dialogs.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

void ShowHelp(HWND /*window*/, int command) {
    switch (command) {
        case cmd::HelpIndex: return showHelpOnDialog(dentry::GETACTIVESCREENNO(frame()));
        case cmd::HelpSearch: return showHelpSearch();
        case cmd::HelpOnHelp: return showHelp(help::kHelpOnHelp);
    }
}

const CommandHandler kHelp[] = {{cmd::HelpIndex, ShowHelp}, {cmd::HelpSearch, ShowHelp}, {cmd::HelpOnHelp, ShowHelp}};

}  // namespace
}  // namespace app
