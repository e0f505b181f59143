// What the dialogs that print a layout have in common: choosing, editing and deleting it, and choosing the output.
#pragma once

#include <optional>
#include <string>

#include "app/shell/dialogs/application.h"

namespace app::letters {

// Shows the layout that the dialog printed last, or else its standard one, and the company's choice of output.
void showLayoutChoice(Form dialog);

// The name in the dialog, or the one chosen from the list when there is none. Nothing when the user cancels, and,
// after a warning, when the name could lead out of the LETTER folder.
std::optional<std::string> chosenLayout(Form dialog);

// The output that the dialog chose for this job. With the layout, it is stored in the company record for the next,
// unless it is there already.
records::OutputDefaults rememberLayoutChoice(Form dialog, std::string_view layout);

// Handles Browse, Edit, New, Delete and closing, and answers as a command handler does.
int layoutCommand(const Event& event, Msg deleteCaption);

}  // namespace app::letters
