// Starting outside programs, and listing our own in the desktop's menu.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

constexpr int kExecFileNotFound = 2;
constexpr int kExecPathNotFound = 3;
constexpr int kExecNotAProgram = 11;
constexpr int kExecStarted = 32;  // every smaller result is an error

// Starts a program and does not wait for it. No shell is involved.
//
// `command` is a program and its options, split at blanks outside double quotes; each of `arguments` follows as it
// stands. "CALC.EXE", "NOTEPAD.EXE" and "CONTROL.EXE" stand for the desktop's calculator, text editor and settings.
// Any other bare name is looked for, ignoring case and ".EXE", beside our own program and then on the search path.
int WinExec(std::string_view command, std::span<const std::string> arguments = {});

// As WinExec, and once the program has ended, `ended` is called on this program's message loop with the last line
// that the program wrote to its standard output, if any.
int WinExecThen(std::string_view command, std::span<const std::string> arguments,
                std::function<void(const std::string& lastLine)> ended);

// What this desktop has for "NOTEPAD.EXE" and "CONTROL.EXE": the user's own editor ($VISUAL, then $EDITOR) or the
// first such program that is installed, else the first that could be. The name of any other program, as it stands.
std::string desktopProgramFor(std::string_view windowsName);

// Brings forward a window of another program that has this title, ignoring case. False when there is none, or the
// display does not let one program raise another's window.
bool raiseOtherWindow(std::string_view title);

// Whether Shift is held now, even while another program, such as the window manager, has the keyboard.
bool isShiftHeldOnDisplay();

// An entry of the desktop's menu that starts our own program.
struct DesktopEntry {
    std::string group;
    std::string title;
    std::string argument;  // the company's folder
};

// Replaces the entry with the same argument, if there is one.
bool addDesktopEntry(const DesktopEntry& entry);

// Removes the entry with that argument, if there is one. False when it is there still.
bool removeDesktopEntry(std::string_view argument);

}  // namespace platform
