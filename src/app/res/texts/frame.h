// The texts of the start-up, the frame and its commands, and of the shell's services.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

constexpr Msg CloseWindowsFirst{14,
                                "This option can not be run with any other windows open\nIf you wish to proceed first "
                                "use the Close All menu option"};
constexpr Msg OptionNotAvailable{116, "Sorry This Option is not available yet"};
constexpr Msg OptionNotPermitted{9001, "Your access rights do not include this option"};
constexpr Msg QuitQuestion{429, "Do you wish to quit the Program"};
constexpr Msg BackupQuestion{3130, "Do you wish to Backup your Data"};
constexpr Msg ConnectingToServer{6723, "Connecting to Server..."};

constexpr Msg UnknownField{94, "MakeRecPtr() - illegal return"};
constexpr Msg UnknownFieldDetail{2853, "nFieldID = '%d'"};
constexpr Msg UnknownFunction{95, "MakeFunctionPtr() - illegal return"};
constexpr Msg UnknownFunctionDetail{2934, "nFunctionNo = '%d'"};
constexpr Msg NotALedgerWindow{83, "Should not be calling GetMListBoxInfo()"};

constexpr Msg RecurringNotDue{3139, "Recurring entry cannot be posted\nuntil this date is reached"};

constexpr Msg OverwriteContents{91, "Overwrite contents"};
constexpr Msg NotABareName{9005, "A file name cannot contain a folder"};
constexpr Msg ChangeProgramSetting{
    9006, "\n\nChoose another program for %s under Defaults > Company Preferences, then Defaults, Programs."};
constexpr Msg FileExistsCaption{2929, "File Already Exists"};

}  // namespace app::msg
