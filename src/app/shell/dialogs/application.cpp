/*
 * Keeps the single Application object and hands out its parts: the books, the frame, the user and
 * the module handles. Dialogs are opened and found through the framework, with the frame standing
 * in for a missing owner. To choose a key, a ledger is mapped to its finder, and the text typed
 * goes in and the key comes out through the shared partialKey.
 */
#include "app/shell/dialogs/application.h"

#include "app/res/texts/common.h"
#include "kit/records/effects.h"
#include "platform/base/settings.h"
#include "platform/window/window.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// Built on first use. Held by pointer so that resetApplication can put a fresh object in its
// place.
std::unique_ptr<Application>& instance() {
    static auto running = std::make_unique<Application>();
    return running;
}

// The order of the tests matters. A customer or supplier payment has a side too, but is passed
// over by the first test and so falls to the cash or bank ledger that the money moves through.
// What touches no bank is nominal.
LedgerType ledgerOfTransaction(TransactionType type) {
    const TransactionEffect& effect = effectOf(type);
    if (effect.side && effect.settlement != Settlement::Payment) return traitsOf(*effect.side).ledger;
    if (effect.bankIn == BankIn::PettyCash) return LedgerType::Cash;
    return effect.bankIn == BankIn::None ? LedgerType::Nominal : LedgerType::Bank;
}

}  // namespace

Application& application() {
    return *instance();
}

// References got earlier from application(), books() or LoggedOnUser(), and pointers from
// moduleHandle(), are dangling after this.
void resetApplication() {
    instance() = std::make_unique<Application>();
}

Books& books() {
    return application().books;
}

HWND frame() {
    return application().frame;
}

User& LoggedOnUser() {
    return application().user;
}

HINSTANCE* moduleHandle(Module module) {
    return &application().modules[static_cast<std::size_t>(module)];
}

DialogResult openDialog(Module module, int dialog, HWND owner) {
    return dentry::ADDENTRY(moduleHandle(module), owner ? owner : frame(), dialog, frame());
}

// The framework can answer with a reserved value that is no real window. It becomes an empty
// handle, so callers need just one test.
Form findDialog(int dialog) {
    const HWND window = dentry::GETDLGHANDLE(dialog, frame());
    return window == dentry::kReservedWindow ? HWND() : window;
}

std::optional<DialogPlace> finderOf(LedgerType ledger) {
    switch (ledger) {
        case LedgerType::Customers: return DialogPlace{Module::Sal, dlg::CustomerFinder};
        case LedgerType::Suppliers: return DialogPlace{Module::Pur, dlg::SupplierFinder};
        case LedgerType::Nominal: return DialogPlace{Module::Nom, dlg::NominalFinder};
        case LedgerType::Products: return DialogPlace{Module::Stk, dlg::ProductFinder};
        case LedgerType::Bank: return DialogPlace{Module::Bank, dlg::BankFinder};
        case LedgerType::Invoices: return DialogPlace{Module::Inv, dlg::InvoiceFinder};
        case LedgerType::Reports: return DialogPlace{Module::Rep, dlg::VariableFinder};
        default: return std::nullopt;
    }
}

std::optional<std::string> chooseFromFinder(HWND owner, LedgerType ledger, std::string_view typed) {
    const auto finder = finderOf(ledger);
    // Set before the finder opens, as it starts from partialKey and writes the chosen key over it.
    application().editText = application().partialKey = std::string(typed);
    if (!finder || openDialog(finder->module, finder->dialog, owner) != DialogResult::Accepted) return std::nullopt;
    return application().partialKey;
}

// Types from 1 to kTransactionTypeCount are transaction types, and others are ledgers. Both kinds
// of invoice become Invoices, the one invoice ledger that finderOf knows.
LedgerType NormaliseDialogType(HWND dialog) {
    const int type = dentry::GETDLGTYPE(dialog);
    if (type >= 1 && type <= kTransactionTypeCount) return ledgerOfTransaction(static_cast<TransactionType>(type));
    const auto ledger = static_cast<LedgerType>(type);
    const bool isInvoice = ledger == LedgerType::ProductInvoices || ledger == LedgerType::ServiceInvoices;
    return isInvoice ? LedgerType::Invoices : ledger;
}

bool debugSwitchOn() {
    return GetProfileInt("ZOL", "debug", 0) != 0;
}

void RefreshMainCaption() {
    // A host program's window keeps its own title.
    if (application().hosted) return;
    const std::string name = books().company.name.str();
    const std::string title = msg::ApplicationTitle.text;
    // A name that is empty or begins with a space counts as none, and the title stands alone. The
    // test for empty must come first, since front() needs a character.
    SetWindowText(frame(), name.empty() || name.front() == ' ' ? title : title + " - " + name);
}

}  // namespace app
