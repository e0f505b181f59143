// Compiled into every module of dialogs: publishes what the module's other sources have described.

#include "dentry/builder/publish.h"
#include "platform/base/modules.h"

namespace {

const platform::Publication kDialogs(MODULE_NAME, [](platform::HINSTANCE module) {
    for (const auto describe : dentry::builder::describedDialogs()) publishDialog(module, describe());
});

}  // namespace
