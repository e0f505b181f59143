/*
 * Starts other programs and tells the user when one does not start. RunProgram and RunProgramThen
 * pass the result code to one helper, which turns a failure into a message with the command line.
 * Command names can come from the settings, each with a default of its own.
 */
#include "app/shell/dialogs/programs.h"

#include "app/res/texts/frame.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/serial_port.h"
#include "platform/window/input.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

constexpr std::string_view kCalculatorTitle = "Calculator";

// Only for codes below kExecStarted; those without a message of their own get the general one.
Msg startFailure(int code) {
    switch (code) {
        case 0: return msg::ProgramOutOfMemory;
        case kExecFileNotFound: return msg::ProgramFileNotFound;
        case kExecPathNotFound: return msg::ProgramPathNotFound;
        case kExecNotAProgram: return msg::ProgramNotAProgram;
        default: return msg::ProgramFailedToStart;
    }
}

const CommandHandler kCalculator{cmd::Calculator, [](HWND, int) { ShowCalculator(); }};

}  // namespace

std::string desktopEditor() {
    return desktopProgramFor(kEditorSetting.otherwise);
}

std::string desktopSettings() {
    return desktopProgramFor(kF11Setting.otherwise);
}

std::string serialDevice() {
    return firstSerialDevice();
}

// An entry in the settings file wins. The default is worked out in either case, from the computer
// when the setting has a function for that, otherwise from its fixed text: F12 has none and falls
// back to TOLBVAR.EXE.
std::string ProgramSetting::value() const {
    return GetPrivateProfileString(kSettingsSection, key, thisComputers ? thisComputers() : std::string(otherwise));
}

namespace {

bool started(int result, std::string_view command, const std::vector<std::string>& arguments,
             const ProgramSetting* from) {
    if (result >= kExecStarted) return true;
    std::string line(command);
    // For the message only: "X" with the arguments "a" and "b" is shown as "X a b".
    for (const std::string& argument : arguments) line += " " + textFromPath(argument);
    if (from) line += formatted(msg::ChangeProgramSetting, std::string(from->label).c_str());
    ErrorBox(startFailure(result), line);
    return false;
}

}  // namespace

bool RunProgram(std::string_view command, const std::vector<std::string>& arguments, const ProgramSetting* from) {
    return started(WinExec(command, arguments), command, arguments, from);
}

bool RunProgramThen(std::string_view command, const std::vector<std::string>& arguments,
                    std::function<void(const std::string& lastLine)> ended) {
    return started(WinExecThen(command, arguments, std::move(ended)), command, arguments, nullptr);
}

std::string GetEditorProgram() {
    return kEditorSetting.value();
}

// Any key other than F11 is taken as F12, so callers must pass only these two.
bool RunFunctionKeyProgram(UINT key) {
    const ProgramSetting& setting = key == VK_F11 ? kF11Setting : kF12Setting;
    return RunProgram(setting.value(), {}, &setting);
}

// The calculator that is open already is brought forward rather than started again.
void ShowCalculator() {
    if (!raiseOtherWindow(kCalculatorTitle)) RunProgram("CALC.EXE");
}

void openDialogThenProgram(Module module, int dialog, Form owner) {
    // Emptied first, so that a command left from earlier is not started when the dialog leaves
    // none.
    owner.store(id::Name, "");
    openDialog(module, dialog, owner);
    // The owner may have been destroyed while the modal dialog ran, and its text can then no
    // longer be read.
    if (!IsWindow(owner)) return;
    const std::string command = owner.text(id::Name);
    owner.store(id::Name, "");
    if (!command.empty()) RunProgram(command);
}

}  // namespace app
