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

// Stores the layout and the output in the company record, for this job and the next.
void rememberLayoutChoice(Form dialog, std::string_view layout);

// Handles Browse, Edit, New, Delete and closing, and answers as a command handler does.
int layoutCommand(const Event& event, Msg deleteCaption);

}  // namespace app::letters
