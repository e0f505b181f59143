// How a feature hands its functions to the shell. At the end of its source file it defines
//
//     const Handlers kHandlers{{Fn::BANKTRANSFER_INIT, BANKTRANSFER_INIT}, {Fn::GETBANKITEM, GETBANKITEM}};
//     const CommandHandler kBackup{cmd::Backup, backUp};  // for a menu command that opens no dialog by itself
#pragma once

#include <initializer_list>

#include "app/res/functions.h"
#include "dentry/callbacks.h"

namespace app {

struct Handlers {
    struct Row {
        Fn number;
        dentry::Function function;
    };

    Handlers(std::initializer_list<Row> rows);
};

// Runs once the command's rights, its password and the open windows have been checked.
using CommandFunction = void (*)(platform::HWND window, int command);

struct CommandHandler {
    CommandHandler(int command, CommandFunction function);
};

// Nothing when no feature has handed one in.
dentry::Function handlerOf(Fn number);
CommandFunction commandHandlerOf(int command);

}  // namespace app
