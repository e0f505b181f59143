// Letters and labels for suppliers.
#include "app/res/twins/letters.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// All three dialogs here come from shared builders, told apart by number, title and ledger, so a
// change of layout belongs in the builder.
Dialog letters() {
    return lettersDialog(dlg::SupplierLetters, "Supplier Letters", records::LedgerType::Suppliers);
}

Dialog labels() {
    return labelsDialog(dlg::SupplierLabels, "Supplier Labels", records::LedgerType::Suppliers);
}

Dialog facsimile() {
    return facsimileDialog(dlg::SupplierFacsimile, "Supplier Facsimile", records::LedgerType::Suppliers);
}

const Describe kDialogs{letters, labels, facsimile};

}  // namespace
}  // namespace app::res
