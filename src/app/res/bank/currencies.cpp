// The dialogs that keep the currencies.
#include "app/res/ids/code_lists.h"
#include "app/res/twins/code_list.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// Fills in two shared templates, codeList for the list and codeEntry for the window that edits one
// entry. Both use the same two ids, but the country code gets 8 in the list and 2 when edited.
Dialog currencies() {
    return codeList(dlg::Currencies, "Currencies",
                    {{"Country", text(id::Country, kCodeNameLength)}, {"EC Code", text(id::CountryCode, 8)}})
        .card("The currencies and countries of your customers, suppliers and banks.");
}

Dialog currencyEdit() {
    return codeEntry(
        dlg::CurrencyEdit, "Edit Currency",
        {{"&Country", text(id::Country, kCodeNameLength)},
         {"&EC Code", text(id::CountryCode, 2).width(4).card("The country's code on the EC sales list.")}});
}

const Describe kDialogs{currencies, currencyEdit};

}  // namespace
}  // namespace app::res
