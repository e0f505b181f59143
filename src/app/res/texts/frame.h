// The texts of the start-up, the frame and its commands, and of the shell's services.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

// Carries the wording for starting and leaving the program, for commands that are refused, and for
// outside programs that fail to start. Several entries work in twos, one giving the complaint and
// the next a detail or caption to go with it.
constexpr Msg CloseWindowsFirst{14,
                                "This option can not be run with any other windows open\nIf you wish to proceed first "
                                "use the Close All menu option"};
constexpr Msg OptionNotAvailable{116, "Sorry This Option is not available yet"};
constexpr Msg OptionNotPermitted{9001, "Your access rights do not include this option"};
constexpr Msg QuitQuestion{429, "Do you wish to quit the Program"};
constexpr Msg BackupQuestion{3130, "Do you wish to Backup your Data"};
constexpr Msg ConnectingToServer{6723, "Connecting to Server..."};

// The function is named inside the text, where the compiler cannot notice if it is renamed.
// UnknownFieldDetail adds the field's number, such as nFieldID = '12'.
constexpr Msg UnknownField{94, "MakeRecPtr() - illegal return"};
constexpr Msg UnknownFieldDetail{2853, "nFieldID = '%d'"};
constexpr Msg UnknownFunction{95, "MakeFunctionPtr() - illegal return"};
constexpr Msg UnknownFunctionDetail{2934, "nFunctionNo = '%d'"};
constexpr Msg NotALedgerWindow{83, "Should not be calling GetMListBoxInfo()"};

constexpr Msg RecurringNotDue{3139, "Recurring entry cannot be posted\nuntil this date is reached"};

constexpr Msg OverwriteContents{91, "Overwrite contents"};
constexpr Msg NotABareName{9005, "A file name cannot contain a folder"};
// Starts with two line breaks because it is added to the end of another text, such as "File not
// found". The string names the program whose setting is to be changed.
constexpr Msg ChangeProgramSetting{
    9006, "\n\nChoose another program for %s under Defaults > Company Preferences, then Defaults, Programs."};
constexpr Msg FileExistsCaption{2929, "File Already Exists"};

// Why an outside program did not start.
constexpr Msg ProgramOutOfMemory{1400, "Out Of Memory"};
constexpr Msg ProgramFileNotFound{1401, "File not found"};
constexpr Msg ProgramPathNotFound{1402, "Path not found"};
constexpr Msg ProgramNotAProgram{1406, "Invalid .EXE file (non-Windows.EXE or error in .EXE image"};
constexpr Msg ProgramFailedToStart{1413, "Unknown Execution Error"};

}  // namespace app::msg
