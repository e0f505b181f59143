// Starting outside programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dentry/form.h"

namespace app {

// `command` is a program and its options; each argument is handed over as it stands. Tells the user of a failure.
bool RunProgram(std::string_view command, const std::vector<std::string>& arguments = {});

std::string GetEditorProgram();
bool RunFunctionKeyProgram(platform::UINT key);
void ShowCalculator();

// Runs a modal dialog that may leave a command line in its owner's stored id::Name, and then starts that.
enum class Module;
void openDialogThenProgram(Module module, int dialog, dentry::Form owner);

}  // namespace app
