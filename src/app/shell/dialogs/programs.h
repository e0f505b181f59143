// Starting outside programs.
#pragma once

#include <functional>

#include <string>
#include <string_view>
#include <vector>

#include "dentry/form.h"

namespace app {

// A key of the application's settings that names a program or a device.
struct ProgramSetting {
    std::string_view key;
    std::string_view otherwise;
    std::string (*thisComputers)() = nullptr;  // the default, when it is what this computer has
    std::string_view label = "";               // where the user changes it

    std::string value() const;
};
std::string desktopEditor();
std::string desktopSettings();
std::string serialDevice();
constexpr ProgramSetting kEditorSetting{"editor", "notepad.EXE", desktopEditor, "Editor"};
constexpr ProgramSetting kF11Setting{"F11", "CONTROL.EXE", desktopSettings, "F11"};
constexpr ProgramSetting kF12Setting{"F12", "TOLBVAR.EXE", nullptr, "F12"};
constexpr ProgramSetting kModemSetting{"Modem", "COM1", serialDevice};
constexpr ProgramSetting kDialTypeSetting{"DialType", "ATDT"};
constexpr ProgramSetting kDialDelaySetting{"Delay", "30"};

// `command` is a program and its options; each argument is handed over as it stands. Tells the user of a failure,
// and names the setting to change when the program came from one.
bool RunProgram(std::string_view command, const std::vector<std::string>& arguments = {},
                const ProgramSetting* from = nullptr);
// And once the program has ended, hands `ended` the last line that it wrote.
bool RunProgramThen(std::string_view command, const std::vector<std::string>& arguments,
                    std::function<void(const std::string& lastLine)> ended);

std::string GetEditorProgram();
bool RunFunctionKeyProgram(platform::UINT key);
void ShowCalculator();

// Runs a modal dialog that may leave a command line in its owner's stored id::Name, and then starts that.
enum class Module;
void openDialogThenProgram(Module module, int dialog, dentry::Form owner);

}  // namespace app
