/*
 * Keeps two tables, by function number and by menu command, which static objects in the features'
 * source files fill and the shell looks up.
 */
#include "app/shell/dialogs/handlers.h"

#include <cassert>
#include <map>

using namespace platform;

namespace app {
namespace {

// Filled while the module is loaded, and only read from then on.
struct Tables {
    std::map<Fn, dentry::Function> functions;
    std::map<int, CommandFunction> commands;
};

// Made on first use, because static objects in different source files are constructed in no fixed
// order.
Tables& tables() {
    static Tables handedIn;
    return handedIn;
}

}  // namespace

Handlers::Handlers(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        // The emplace stays outside the assert, which vanishes under NDEBUG.
        [[maybe_unused]] const bool isFirst = tables().functions.emplace(row.number, row.function).second;
        assert(isFirst && "two features have handed in the same function number");
    }
}

CommandHandler::CommandHandler(int command, CommandFunction function) {
    tables().commands[command] = function;
}

dentry::Function handlerOf(Fn number) {
    const auto found = tables().functions.find(number);
    return found == tables().functions.end() ? dentry::Function() : found->second;
}

CommandFunction commandHandlerOf(int command) {
    const auto found = tables().commands.find(command);
    return found == tables().commands.end() ? nullptr : found->second;
}

}  // namespace app
