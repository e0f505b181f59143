// Makes the hint-card file from the cards in the dialogs' descriptions: compile_cards FILE MODULE...

#include <cstdio>

#include "app/res/menu.h"
#include "dentry/builder/hints.h"
#include "platform/base/files.h"
#include "platform/base/modules.h"

using namespace platform;

// Loads the modules named on the command line, merges the toolbar's cards with those decoded from
// the hint resources, and writes them to FILE in one step, returning 1 on failure.
int main(int count, char** arguments) {
    using namespace dentry;
    if (count < 2) {
        std::fputs("Usage: compile_cards FILE MODULE...\n", stderr);
        return 1;
    }
    // Starts at 2 because argument 1 is the target. A module that fails to load ends the run
    // before anything is written.
    for (int index = 2; index < count; ++index) {
        if (LoadLibrary(arguments[index])) continue;
        std::fprintf(stderr, "Cannot load %s\n", arguments[index]);
        return 1;
    }

    HintCards cards{{kToolbarCards, app::res::toolbarCards()}};
    const HINSTANCE hints = publishModule(builder::kHintsModule);
    for (const std::string& dialog : resourceNames(hints, builder::kHintsResource)) {
        cards.merge(decodeHintCards(*FindResource(hints, dialog, builder::kHintsResource)));
    }
    if (replaceFile(arguments[1], encodeHintCards(cards))) return 0;
    std::fprintf(stderr, "Cannot write %s\n", arguments[1]);
    return 1;
}
