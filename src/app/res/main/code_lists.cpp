// The dialogs that keep the tax codes and the departments.
#include "app/res/ids/code_lists.h"
#include "app/res/twins/code_list.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// The columns carry the same four ids as the fields of taxCodeEdit, but the last two are texts
// here and check boxes there. Only one row can be selected, so the edit button has a single code
// to work on.
Dialog taxCodes() {
    const Item list = listView(id::List, Fn::GETTAXITEM,
                               {{"Code", integer(id::TaxCodeNumber, 6)},
                                {"Rate", amount(id::TaxRate).width(10)},
                                {"    In use", text(id::TaxInUse, 10)},
                                {"    Euro", text(id::TaxEuropean, 10).grows()}});
    return Dialog(dlg::TaxCodes, "VAT Code Setup")
        .name("settaxcode")
        .handlers(Fn::SETTAXCODE_INIT, Fn::SETTAXCODE_COMMAND)
        .card("T1 is the standard rate, T4, T7 and T8 are for EC trade, and T9 lies outside the VAT return.")
        .add(withHiddenList(list.single().lines(14)))
        .buttons({editButton()}, {ok(), cancel()});
}

// Only the rate and the two flags can be changed; the code itself is merely shown. OK does not
// store anything for good yet: that waits until the list of taxCodes is confirmed.
Dialog taxCodeEdit() {
    return Dialog(dlg::TaxCodeEdit, "Tax Code Setup")
        .name("deftaxcode")
        .handlers(Fn::DEFTAXCODE_INIT, Fn::DEFTAXCODE_COMMAND)
        .card("The change is stored when you confirm the list.")
        .form({{"Code :", shown(id::TaxCodeNumber, 4)}, {"&Rate  :", amount(id::TaxRate).width(8).limit(8), "%"}})
        .add(checkBox(id::TaxInUse, "&Tax Code in use").card("Only codes in use count for the VAT return."))
        .add(checkBox(id::TaxEuropean, "&European Transactions").card("For trade with other EC countries."))
        .buttons({ok(), cancel()});
}

// The layout comes from codeList; only the name and the card are set here.
Dialog departments() {
    return codeList(dlg::Departments, "Departments")
        .name("commonlist")
        .card("The departments by which transactions can be analysed.");
}

Dialog departmentEdit() {
    return codeEntry(dlg::DepartmentEdit, "Edit Department").name("commonedit");
}

// The functions above are local to this file and are used nowhere else in it, so a new dialog has
// to be added here to be reachable.
const Describe kDialogs{taxCodes, taxCodeEdit, departments, departmentEdit};

}  // namespace
}  // namespace app::res
