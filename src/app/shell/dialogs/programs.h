// Starting outside programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dentry/form.h"

namespace app {

// A key of the application's settings that names a program or a device.
struct ProgramSetting {
    std::string_view key;
    std::string_view otherwise;

    std::string value() const;
};
constexpr ProgramSetting kEditorSetting{"editor", "notepad.EXE"};
constexpr ProgramSetting kF11Setting{"F11", "CONTROL.EXE"};
constexpr ProgramSetting kF12Setting{"F12", "TOLBVAR.EXE"};
constexpr ProgramSetting kModemSetting{"Modem", "COM1"};
constexpr ProgramSetting kDialTypeSetting{"DialType", "ATDT"};
constexpr ProgramSetting kDialDelaySetting{"Delay", "30"};

// `command` is a program and its options; each argument is handed over as it stands. Tells the user of a failure.
bool RunProgram(std::string_view command, const std::vector<std::string>& arguments = {});

std::string GetEditorProgram();
bool RunFunctionKeyProgram(platform::UINT key);
void ShowCalculator();

// Runs a modal dialog that may leave a command line in its owner's stored id::Name, and then starts that.
enum class Module;
void openDialogThenProgram(Module module, int dialog, dentry::Form owner);

}  // namespace app
