// The entry points by which the framework finds the application's handlers, fields and finders.
#include "app/res/texts/frame.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/record_fields.h"
#include "dentry/widgets/pictures.h"
#include "platform/base/modules.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// Number 0 stands for no function and passes in silence. For any other number without a handler
// the user is warned, and the empty function is still returned, so the caller must cope with it.
dentry::Function MAKEFUNCTIONPTR(int number) {
    const dentry::Function function = handlerOf(static_cast<Fn>(number));
    if (number != 0 && std::holds_alternative<std::monostate>(function)) {
        WarningBox({}, msg::UnknownFunction, formatted(msg::UnknownFunctionDetail, number));
    }
    return function;
}

void* makeRecordPointer(HWND dialog, int field) {
    return MAKERECPTR(dialog, static_cast<Field>(field));
}

// Gives null for a type without a finder, and then leaves `dialogNumber` as it was.
HINSTANCE* GETPOPUPDLGNO(int popupType, int& dialogNumber) {
    const auto finder = finderOf(static_cast<LedgerType>(popupType));
    if (!finder) return nullptr;
    dialogNumber = finder->dialog;
    return moduleHandle(finder->module);
}

// Returned by reference, so what the framework writes lands in the application's own state.
std::string& GETPARTIALKEY() {
    return application().partialKey;
}

std::string& GETEDITTEXT() {
    return application().editText;
}

int paintWhiteRectangle(const Event& event) {
    return dentry::SKETCHWHITERECTANGLE(event.dialog, event.id());
}

const Handlers kHandlers{{Fn::SKETCHWHITERECTANGLE, paintWhiteRectangle}};

// The names are plain strings: renaming a function here does not change the name it is published
// under.
void publishCallbacks(HINSTANCE module) {
    publishEntryPoint(module, "MakeFunctionPtr", MAKEFUNCTIONPTR);
    publishEntryPoint(module, "MakeRecPtr", makeRecordPointer);
    publishEntryPoint(module, "GetPopupDlgNo", GETPOPUPDLGNO);
    publishEntryPoint(module, "GetPartialKey", GETPARTIALKEY);
    publishEntryPoint(module, "GetEditText", GETEDITTEXT);
}

// Uses the same module name that STARTUP passes to publishModule.
const Publication kCallbacks{kModuleName, publishCallbacks};

}  // namespace
}  // namespace app
