// Choosing the companies of a group, and the window that shows them being added up.

#include "app/period/rules/consolidation.h"

#include "app/res/ids/period.h"
#include "app/res/texts/company.h"
#include "app/res/texts/period.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/text_list.h"
#include "dentry/list/list_view.h"
#include "kit/utils/dates.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

using namespace platform;
using namespace records;

namespace app::period {
namespace {

using dentry::ListView;

struct Companies {
    // List items count from 1 and this vector from 0, so item 3 is `folders[2]`. It is kept in the
    // chooser's state, where the status window looks it up.
    std::vector<std::string> folders;  // in the order of the list's items
};

int CONSOLIDATION_INIT(const Event& event) {
    const Form dialog = event.dialog;
    auto& folders = dialog.state<Companies>().folders = FillCompanyList(dialog, MissingCompanies::LeftOut);
    ListView(dialog, id::List).selectAll(false);
    // Nothing is selected at the start, so OK stays disabled until CONSOLIDATION_COMMAND counts a
    // selection.
    dialog.enable(id::Ok, false);
    if (!folders.empty()) return 1;

    // The message belongs to the owner, because this dialog is about to be cancelled.
    showBox(dialog.owner(), msg::NoOtherCompanies.text, msg::ConsolidationCaption);
    dialog.cancel();
    return 0;
}

int CONSOLIDATION_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    const ListView list(dialog, id::List);
    // The cases that change the selection, or report a change, break out to the line that sets OK
    // afresh; the others return and leave the button alone.
    switch (event.id()) {
        case id::SwapSelection: list.invertSelection(); break;
        case id::ClearSelection: list.selectAll(false); break;
        case id::List: break;
        case id::Ok:
            // The status window does the work while this dialog stays open behind it. This dialog
            // closes if that window was accepted; otherwise the selection is still there for
            // another try.
            if (AskYesNoById(dialog, msg::ConfirmConsolidation, msg::WarningCaption) &&
                openDialog(Module::Main, dlg::ConsolidationStatus, dialog) == DialogResult::Accepted)
                dialog.accept();
            return 1;
        default:
            if (isCancel(event.id())) dialog.cancel();
            return 1;
    }
    dialog.enable(id::Ok, list.selectedCount() > 0);
    return 1;
}

int CONSOLSTATUS_INIT(const Event& event) {
    // The work is started by a posted command, so that this handler can return and the window be
    // set up before the long run begins.
    event.dialog.postCommand(id::period::StartConsolidating);
    return 1;
}

int CONSOLSTATUS_COMMAND(const Event& event) {
    if (event.id() != id::period::StartConsolidating) return 1;
    const Form status = event.dialog;
    const Form chooser = status.owner();

    std::vector<std::string> chosen;
    // The owner is the chooser, still open with its list and state. With items 1 and 3 selected,
    // `folders[0]` and `folders[2]` are taken.
    for (const dentry::ListItem item : ListView(chooser, id::List).selectedItems())
        chosen.push_back(chooser.state<Companies>().folders[item - 1]);

    const auto show = [&](Msg title, std::string_view account) {
        status.setTitle(title.text);
        status.setCaption(id::Status, std::string(msg::NominalAccountLine.text).append(" ").append(account));
        // The consolidation runs inside one message, so the window is painted here at once and
        // does not wait for the message loop.
        UpdateWindow(status);
    };
    const WaitCursor wait;
    showOutcome(status, consolidate(books(), chosen, utils::GETSYSTEMDATE(), show)) ? status.accept() : status.cancel();
    return 1;
}

const Handlers kHandlers{
    {Fn::CONSOLIDATION_INIT, CONSOLIDATION_INIT},
    {Fn::CONSOLIDATION_COMMAND, CONSOLIDATION_COMMAND},
    {Fn::CONSOLSTATUS_INIT, CONSOLSTATUS_INIT},
    {Fn::CONSOLSTATUS_COMMAND, CONSOLSTATUS_COMMAND},
};

}  // namespace
}  // namespace app::period
