/*
 * Saves dialog choices by altering the settings inside changeSettings and handing its outcome to
 * showOutcome.
 */
#include "app/ledgers/dialogs/saved_choices.h"

#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/user_settings.h"
#include "dentry/fields.h"

namespace app {

void SAVEHISTORY(Form dialog, const std::function<void()>& alsoChange) {
    dentry::SAVEDIALOG(dialog);
    showOutcome(dialog, changeSettings([&] {
                    keepCriteriaRecords();
                    alsoChange();
                }));
}

void SAVEPRINTHISTORY(HWND owner) {
    // Copied before changeSettings runs, so that the assignment inside it restores the output
    // chosen at the time of the call, whatever the record holds by then.
    const OutputDefaults chosen = books().company.output;
    showOutcome(owner, changeSettings([&] { books().company.output = chosen; }));
}

}  // namespace app
