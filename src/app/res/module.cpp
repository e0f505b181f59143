// Compiled into every module of dialogs: publishes what the module's other sources have described.

#include "dentry/builder/hints.h"
#include "dentry/builder/publish.h"
#include "platform/base/modules.h"

namespace {

using namespace dentry::builder;

const platform::Publication kDialogs(MODULE_NAME, [](platform::HINSTANCE module) {
    for (const auto describe : describedDialogs()) publishDialog(module, describe());
});

const platform::Publication kHints(kHintsModule, [](platform::HINSTANCE module) {
    for (const auto describe : describedDialogs()) publishHints(module, describe());
});

}  // namespace
